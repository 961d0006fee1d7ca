// The desktop controller alone, with no window: a program loaded, run and
// stopped at a breakpoint, its message told once and withdrawn once the
// machine runs on; the paper synced before the message; and the program's
// caption and presence as the controller keeps them.
#include "desktop/desktop_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "options/settings.h"

namespace edsac {
namespace {

// Prints the character in cell 68, passes cell 65, stops at 66.
constexpr char kPrintThenStop[] = "T64K GK O4@ XF ZF XF PF EZPF";

class TextProgram final : public ProgramSource {
public:
    explicit TextProgram(std::string text) : text_(std::move(text)) {}
    ProgramId CurrentProgram() override { return 1; }
    std::string CurrentProgramText() override { return text_; }

private:
    std::string text_;
};

// What the controller told, in order.
struct Recorder {
    explicit Recorder(DesktopController& c) {
        QObject::connect(&c, &DesktopController::stopPointReached,
                         [this](const QString& m) { events.push_back("stop: " + m.toStdString()); });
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
    Settings settings;
    DesktopController controller;
    Recorder recorder;
    std::unique_ptr<TextProgram> program;
};

TEST(DesktopController, BreakpointStopIsToldOnceAfterThePaperAndWithdrawnWhenTheMachineRunsOn) {
    for (const bool fullSpeed : {false, true}) {
        SCOPED_TRACE(fullSpeed ? "full speed" : "ordinary speed");
        ControllerRig rig;
        rig.settings.FullSpeed = fullSpeed;
        rig.Load(kPrintThenStop);
        rig.controller.Machine().machine.Points().SetBreakpoint(65, true);
        rig.controller.ConsoleCommand(&Console::Start);
        rig.RunUntilStopped();

        Edsac& m = rig.controller.Machine();
        ASSERT_FALSE(m.state.Running);
        EXPECT_EQ(m.state.SequenceControlTank, 65);
        EXPECT_EQ(rig.recorder.Count("stop: Breakpoint at 65"), 1);
        EXPECT_EQ(rig.controller.StopMessage().toStdString(), "Breakpoint at 65");
        EXPECT_FALSE(m.teleprinter.OutputText().empty());
        // The pane, synced on "paper", shows the character printed before
        // the stop when the message arrives.
        const auto& e = rig.recorder.events;
        const auto stop = std::find(e.begin(), e.end(), "stop: Breakpoint at 65");
        EXPECT_NE(std::find(e.begin(), stop, "paper"), stop);
        EXPECT_EQ(rig.recorder.Count("running"), 1);
        EXPECT_EQ(rig.recorder.Count("stopped"), 1);

        // More ticks of a stopped machine tell nothing again.
        for (int tick = 0; tick < 5; ++tick) rig.controller.RunLoopTick();
        EXPECT_EQ(rig.recorder.Count("stop: Breakpoint at 65"), 1);

        // Go on from the stop: the message is withdrawn once, the machine
        // runs to its own stop and nothing more is told about breakpoints.
        rig.controller.Machine().machine.Points().SetBreakpoint(65, false);
        rig.controller.ConsoleCommand(&Console::Reset);
        rig.RunUntilStopped();
        EXPECT_EQ(m.machine.LastStop(), StopReason::StopOrder);
        EXPECT_EQ(rig.recorder.Count("withdrawn: Breakpoint at 65"), 1);
        EXPECT_EQ(rig.recorder.Count("stop: Breakpoint at 65"), 1);
        EXPECT_TRUE(rig.controller.StopMessage().isEmpty());
        EXPECT_EQ(rig.recorder.Count("running"), 2);
        EXPECT_EQ(rig.recorder.Count("stopped"), 2);
        EXPECT_EQ(rig.recorder.Count("error: Please load a program "), 0);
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

}  // namespace
}  // namespace edsac

int main(int argc, char** argv) {
    // Timers need an application; no window is ever made.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
