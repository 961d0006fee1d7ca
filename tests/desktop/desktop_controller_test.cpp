// The desktop controller alone, with no window: a program loaded, run and
// stopped at a breakpoint, its message told once and withdrawn once the
// machine runs on; every kind of stop announced once; the paper synced
// before the message; and the program's caption and presence as the
// controller keeps them.
#include "desktop/desktop_controller.h"
#include "../support/text_program.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "options/user_options.h"

namespace edsac {
namespace {

// Prints the character in cell 68, passes cell 65, stops at 66.
constexpr char kPrintThenStop[] = "T64K GK O4@ XF ZF XF PF EZPF";
// Its breakpoint at 65, as told; Initial Orders 2 jumped to 64 from 22.
const std::string kAtBreakpoint = "Breakpoint at 65: X 0 F; jumped from 22 (E 64 F)";

using test::TextProgram;

// What the controller told, in order.
struct Recorder {
    explicit Recorder(DesktopController& c) {
        QObject::connect(&c, &DesktopController::stopPointReached,
                         [this](const QString& m) { events.push_back("stop: " + m.toStdString()); });
        QObject::connect(&c, &DesktopController::stopAnnounced,
                         [this](const QString& m) { events.push_back("announced: " + m.toStdString()); });
        QObject::connect(&c, &DesktopController::stopMessageWithdrawn,
                         [this](const QString& m) { events.push_back("withdrawn: " + m.toStdString()); });
        QObject::connect(&c, &DesktopController::paperChanged, [this] { events.push_back("paper"); });
        QObject::connect(&c, &DesktopController::runStateChanged,
                         [this](bool running) { events.push_back(running ? "running" : "stopped"); });
        QObject::connect(&c, &DesktopController::errorRaised,
                         [this](const QString& m) { events.push_back("error: " + m.toStdString()); });
        QObject::connect(&c, &DesktopController::programChanged, [this] { ++programChanges; });
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    // The events that begin with `kind`.
    int CountKind(const std::string& kind) const {
        int n = 0;
        for (const std::string& e : events) n += e.rfind(kind, 0) == 0;
        return n;
    }
    std::vector<std::string> events;
    int programChanges = 0;
};

struct ControllerRig {
    ControllerRig() : settings(PreferenceDefaults()), controller(settings), recorder(controller) {
        // The test turns the timers' handles itself.
        controller.RunTimer()->stop();
        controller.PowerOn();
    }
    void Load(const char* text) {
        program = std::make_unique<TextProgram>(text);
        controller.SetProgramSource(program.get());
        controller.SetProgram(QStringLiteral("print"));
    }
    void RunUntilStopped() {
        Edsac& m = controller.Machine();
        for (int i = 0; i < 1000 && m.console.Loading(); ++i) controller.LoaderTick();
        for (int tick = 0; tick < 1000 && m.state.Running; ++tick) controller.RunLoopTick();
        controller.RunTimer()->stop();
    }
    UserOptions settings;
    DesktopController controller;
    Recorder recorder;
    std::unique_ptr<TextProgram> program;
};

TEST(DesktopController, BreakpointStopIsToldOnceAfterThePaperAndWithdrawnWhenTheMachineRunsOn) {
    for (const bool fullSpeed : {false, true}) {
        SCOPED_TRACE(fullSpeed ? "full speed" : "ordinary speed");
        ControllerRig rig;
        rig.settings.Set(&Settings::FullSpeed, fullSpeed);
        rig.Load(kPrintThenStop);
        rig.controller.Machine().machine.Points().SetBreakpoint(65, true);
        rig.controller.ConsoleCommand(&Console::Start);
        rig.RunUntilStopped();

        Edsac& m = rig.controller.Machine();
        ASSERT_FALSE(m.state.Running);
        EXPECT_EQ(m.state.SequenceControlTank, 65);
        EXPECT_EQ(rig.recorder.Count("stop: " + kAtBreakpoint), 1);
        EXPECT_EQ(rig.controller.StopMessage().toStdString(), kAtBreakpoint);
        EXPECT_EQ(rig.recorder.Count("announced: " + kAtBreakpoint), 1);
        EXPECT_FALSE(m.teleprinter.OutputText().empty());
        // The pane, synced on "paper", shows the character printed before
        // the stop when the message arrives.
        const auto& e = rig.recorder.events;
        const auto stop = std::find(e.begin(), e.end(), "stop: " + kAtBreakpoint);
        EXPECT_NE(std::find(e.begin(), stop, "paper"), stop);
        EXPECT_EQ(rig.recorder.Count("running"), 1);
        EXPECT_EQ(rig.recorder.Count("stopped"), 1);

        // More ticks of a stopped machine tell nothing again.
        for (int tick = 0; tick < 5; ++tick) rig.controller.RunLoopTick();
        EXPECT_EQ(rig.recorder.Count("stop: " + kAtBreakpoint), 1);

        // Go on from the stop: the message is withdrawn once, the machine
        // runs to its own stop, told in its turn, and nothing more is told
        // about breakpoints.
        rig.controller.Machine().machine.Points().SetBreakpoint(65, false);
        rig.controller.ConsoleCommand(&Console::Reset);
        rig.RunUntilStopped();
        EXPECT_EQ(m.machine.LastStop(), StopReason::StopOrder);
        EXPECT_EQ(rig.recorder.Count("withdrawn: " + kAtBreakpoint), 1);
        EXPECT_EQ(rig.recorder.Count("stop: " + kAtBreakpoint), 1);
        EXPECT_EQ(rig.controller.StopMessage().toStdString(), "Stopped at 66: Z 0 F; jumped from 22 (E 64 F)");
        EXPECT_EQ(rig.recorder.CountKind("announced: "), 2);
        EXPECT_EQ(rig.recorder.Count("running"), 2);
        EXPECT_EQ(rig.recorder.Count("stopped"), 2);
        EXPECT_EQ(rig.recorder.Count("error: Please load a program "), 0);
    }
}

// Each kind of stop, as the user comes to it: announced once, in its
// sentence, after the tick or the command that made it; a breakpoint and a
// watch also as a stop point; the boxes of a tape stop as before.
TEST(DesktopController, EveryStopIsAnnouncedOnce) {
    enum class How { Run, StopButton, SingleEP };
    struct Case {
        const char* name;
        const char* tape;
        How how;
        int breakpoint, watch;
        std::string sentence;
        bool stopPoint;
        int errors;  // boxes
    };
    const std::string fromLoader = "; jumped from 22 (E 64 F)";
    const Case cases[] = {
        {"Z", "T64K GK ZF EZPF", How::Run, -1, -1, "Stopped at 64: Z 0 F" + fromLoader, false, 0},
        {"no order", "T64K GK PF EZPF", How::Run, -1, -1, "Stopped at 64: P 0 F names no order" + fromLoader, false, 0},
        {"end of tape", "T64K GK ZF", How::Run, -1, -1,
         "Stopped at 34: I 40 D reached the end of the tape; jumped from 26 (E 34 F)", false, 1},
        {"illegal character", "T64K GK ZF $", How::Run, -1, -1,
         "Stopped at 34: I 40 D read an illegal character; jumped from 26 (E 34 F)", false, 1},
        {"breakpoint", "T64K GK ZF EZPF", How::Run, 64, -1, "Breakpoint at 64: Z 0 F" + fromLoader, true, 0},
        {"watch", "T64K GK T70F ZF EZPF", How::Run, -1, 70, "Cell 70 written by the order at 64: T 70 F" + fromLoader,
         true, 0},
        {"Stop pressed", "T64K GK E64F EZPF", How::StopButton, -1, -1,
         "Stop pressed; next order at 64: E 64 F; jumped from 64 (E 64 F)", false, 0},
        {"Single E.P.", "T64K GK ZF A70F ZF EZPF", How::SingleEP, -1, -1,
         "Single E.P.; next order at 66: Z 0 F" + fromLoader, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRig rig;
        rig.Load(c.tape);
        Edsac& m = rig.controller.Machine();
        if (c.breakpoint >= 0) m.machine.Points().SetBreakpoint(c.breakpoint, true);
        if (c.watch >= 0) m.machine.Points().SetWatch(c.watch, true);
        rig.controller.ConsoleCommand(&Console::Start);
        if (c.how == How::StopButton) {
            for (int i = 0; i < 1000 && m.console.Loading(); ++i) rig.controller.LoaderTick();
            rig.controller.RunLoopTick();
            ASSERT_TRUE(m.state.Running);
            rig.controller.ConsoleCommand(&Console::Stop);
        }
        rig.RunUntilStopped();
        if (c.how == How::SingleEP) {
            ASSERT_EQ(m.machine.LastStop(), StopReason::StopOrder);
            rig.recorder.events.clear();
            rig.controller.ConsoleCommand(&Console::SingleEP);
        }
        for (int tick = 0; tick < 5; ++tick) rig.controller.RunLoopTick();
        ASSERT_FALSE(m.state.Running);
        EXPECT_EQ(rig.recorder.CountKind("announced: "), 1);
        EXPECT_EQ(rig.recorder.Count("announced: " + c.sentence), 1);
        EXPECT_EQ(rig.recorder.Count("stop: " + c.sentence), c.stopPoint ? 1 : 0);
        EXPECT_EQ(rig.recorder.CountKind("stop: "), c.stopPoint ? 1 : 0);
        EXPECT_EQ(rig.recorder.CountKind("error: "), c.errors);
        EXPECT_EQ(rig.controller.StopMessage().toStdString(), c.sentence);
    }
}

// The sentence stands until the stop is over: a run, a load or Clear
// withdraws it; a step puts its own in its place.
TEST(DesktopController, AStopMessageGoesWithTheStop) {
    struct Case {
        const char* name;
        void (Console::*command)();
        bool announced;  // the command makes a stop of its own
    };
    const Case cases[] = {
        {"Reset", &Console::Reset, false},
        {"Start", &Console::Start, false},
        {"Clear", &Console::Clear, false},
        {"Single E.P.", &Console::SingleEP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRig rig;
        rig.Load("T64K GK ZF A70F ZF EZPF");
        rig.controller.ConsoleCommand(&Console::Start);
        rig.RunUntilStopped();
        const std::string sentence = "Stopped at 64: Z 0 F; jumped from 22 (E 64 F)";
        ASSERT_EQ(rig.controller.StopMessage().toStdString(), sentence);
        rig.controller.ConsoleCommand(c.command);
        EXPECT_EQ(rig.recorder.Count("withdrawn: " + sentence), 1);
        EXPECT_EQ(rig.recorder.CountKind("announced: "), c.announced ? 2 : 1);
        EXPECT_EQ(rig.controller.StopMessage().isEmpty(), !c.announced);
    }
}

TEST(DesktopController, ProgramCaptionAndPresenceAreItsOwnAndStartFollowsThem) {
    ControllerRig rig;
    EXPECT_FALSE(rig.controller.ProgramPresent());
    rig.program = std::make_unique<TextProgram>(kPrintThenStop);
    rig.controller.SetProgramSource(rig.program.get());

    // Without a program Start refuses, whatever the source holds.
    rig.controller.ConsoleCommand(&Console::Start);
    EXPECT_EQ(rig.recorder.Count("error: Please load a program "), 1);
    EXPECT_FALSE(rig.controller.Machine().console.Loading());

    struct Case {
        const char* caption;
        bool present;
    };
    // An empty caption is a program still (a short file name), and so is
    // one that reads like the label of none.
    const Case cases[] = {{"print", true}, {"", true}, {"No Program", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const int before = rig.recorder.programChanges;
        rig.controller.SetProgram(QString::fromLatin1(c.caption));
        EXPECT_EQ(rig.controller.ProgramPresent(), c.present);
        EXPECT_EQ(rig.controller.ProgramCaption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(rig.recorder.programChanges, before + 1);
    }
    rig.controller.SetNoProgram();
    EXPECT_FALSE(rig.controller.ProgramPresent());
    EXPECT_TRUE(rig.controller.ProgramCaption().isEmpty());

    rig.controller.SetProgram(QStringLiteral("print"));
    rig.controller.ConsoleCommand(&Console::Start);
    EXPECT_TRUE(rig.controller.Machine().console.Loading());
    EXPECT_TRUE(rig.controller.LoaderTimer()->isActive());
    EXPECT_EQ(rig.recorder.Count("error: Please load a program "), 1);
}

// A change made anywhere through the owner of the options reaches the
// windows as one signal naming the option; the session's own changes too.
TEST(DesktopController, AnOptionChangedThroughItsOwnerIsSignalledWithItsField) {
    ControllerRig rig;
    std::vector<std::string> told;
    QObject::connect(&rig.controller, &DesktopController::optionChanged,
                     [&told](const OptionField& field) { told.push_back(std::string(OptionRowOf(field).key)); });
    rig.settings.Set(&Settings::Hints, !rig.settings.Values().Hints);
    rig.controller.Session().SetInitialOrders(rig.settings.Values().InitialOrders == 1 ? 2 : 1);
    rig.controller.Session().SetRealTime(!rig.settings.Values().RealTime);
    rig.settings.Set(&Settings::FontSize, rig.settings.Values().FontSize);  // no change
    EXPECT_EQ(told, (std::vector<std::string>{"Hints", "InitialOrders", "RealTime"}));
}

}  // namespace
}  // namespace edsac

int main(int argc, char** argv) {
    // Timers need an application; no window is ever made.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
