// The desktop and edsac-run say the same thing in the same words: for
// each kind of stop, the controller's stop sentence is the last line
// edsac-run writes, and "Who wrote this?" at the end of the run is
// --last-writer's line, both taken from the one debugging session.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <sstream>
#include <string>
#include <vector>

#include "../support/text_program.h"
#include "cli/headless_run.h"
#include "desktop/desktop_controller.h"
#include "options/user_options.h"

namespace edsac {
namespace {

// Counts down from 4, writing the counter in 77 by the order at 67; the Z
// at 76 ends it.
constexpr char kCountdown[] =
    "T64K\nGK\nT16@\nA13@\nS14@\nT13@\nO15@\nA13@\nT18@\nA6@\nA17@\nT6@\nA13@\nE0@\nZF\n"
    "P2F\nPD\nQF\nPF\nP1F\nEZPF\n";

struct Desk {
    explicit Desk(const std::string& tape) : settings(PreferenceDefaults()), controller(settings), program(tape) {
        settings.Set(&Settings::RealTime, false);
        settings.Set(&Settings::Sound, false);
        controller.RunTimer()->stop();
        controller.PowerOn();
        controller.SetProgramSource(&program);
        controller.SetProgram(QStringLiteral("t"));
    }
    void Run() {
        controller.ConsoleCommand(&Console::Start);
        for (int i = 0; i < 10000 && controller.Machine().console.Loading(); ++i) controller.LoaderTick();
        for (int i = 0; i < 10000 && controller.Machine().state.Running; ++i) controller.RunLoopTick();
        controller.RunTimer()->stop();
    }
    UserOptions settings;
    DesktopController controller;
    test::TextProgram program;
};

// edsac-run's standard error for the tape on standard input.
std::vector<std::string> RunLines(const std::string& tape, std::vector<std::string> args) {
    args.push_back("-");
    std::istringstream in(tape);
    std::ostringstream out, err;
    HeadlessRun(args, in, out, err);
    std::vector<std::string> lines;
    std::istringstream text(err.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(SameSentences, EveryStopIsToldInTheSameWordsByBothFrontEnds) {
    struct Case {
        const char* what;
        std::string tape;
        std::vector<std::string> args;
        void (*set)(DebugSession&);
    };
    const Case cases[] = {
        {"a Z", kCountdown, {}, [](DebugSession&) {}},
        {"a breakpoint",
         kCountdown,
         {"--break", "67"},
         [](DebugSession& s) { s.SetStopPoint(67, UserStopPoints::kBreakpoint, true); }},
        {"a watch",
         kCountdown,
         {"--watch", "77"},
         [](DebugSession& s) { s.SetStopPoint(77, UserStopPoints::kWatch, true); }},
        {"a tape line's breakpoint",
         kCountdown,
         {"--break-line", "-:6"},
         [](DebugSession& s) { s.SetLineBreakpoint(1, 5, true); }},
        {"a letter that names no order", "T64K\nGK\nT0F\nPF\nEZPF\n", {}, [](DebugSession&) {}},
        {"the end of the tape", "T64K\nGK\nT0F\nI5F\nZF\nEZPF\n", {}, [](DebugSession&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk(c.tape);
        c.set(desk.controller.Session());
        desk.Run();
        const std::vector<std::string> lines = RunLines(c.tape, c.args);
        ASSERT_FALSE(lines.empty());
        EXPECT_FALSE(desk.controller.StopMessage().isEmpty());
        EXPECT_EQ(desk.controller.StopMessage().toStdString(), lines.back());
    }
}

TEST(SameSentences, WhoWroteThisIsLastWritersLine) {
    Desk desk(kCountdown);
    desk.Run();
    const std::vector<std::string> lines = RunLines(kCountdown, {"--history", "--last-writer", "77,900"});
    ASSERT_GE(lines.size(), 3u);
    ASSERT_TRUE(desk.controller.Session().WhoWrote(77));
    EXPECT_EQ(desk.controller.StopMessage().toStdString(), lines[lines.size() - 2]);
    EXPECT_FALSE(desk.controller.Session().WhoWrote(900));
    EXPECT_EQ(desk.controller.Notice().toStdString(), lines.back());
}

}  // namespace
}  // namespace edsac

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
