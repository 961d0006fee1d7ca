// The controller's side of debugging at the tape: a breakpoint set on a
// line before the tape is loaded binds and stops the run; the running line
// follows the stop and the step and goes while the machine runs; a line's
// breakpoint taken off at one of its cells, or moved, is the line's; the
// profile counts a loop whose counts are known by hand, and with the switch
// off nothing is attached.

#include <gtest/gtest.h>

#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "../support/text_program.h"
#include "desktop/desktop_controller.h"
#include "options/user_options.h"

namespace edsac {
namespace {

// Counts 6 down by 2 until it goes below zero: the S and E orders of the
// loop are obeyed 4 times (6, 4, 2, 0 are not below zero), the rest once.
constexpr char kLoop[] =
    "T 64 K\n"                     // 0
    "G K\n"                        // 1
    "T 0 F\n"                      // 2: 64, clears the accumulator
    "A 6 @\n"                      // 3: 65, accumulator = 6
    "S 7 @\n"                      // 4: 66, the loop: minus 2
    "E 2 @\n"                      // 5: 67, back to 66 while not below zero
    "Z F\n"                        // 6: 68
    "P F\n"                        // 7: 69
    "P 3 F\n"                      // 8: 70, 6
    "P 1 F\n"                      // 9: 71, 2
    "E Z P F";                     // 10
constexpr ProgramId kProgram = 1;  // TextProgram's

struct TraceRig {
    TraceRig() : settings(PreferenceDefaults()), controller(settings), program(kLoop) {
        controller.RunTimer()->stop();
        controller.PowerOn();
        controller.SetProgramSource(&program);
        controller.SetProgram(QStringLiteral("loop"));
    }
    Edsac& M() { return controller.Machine(); }
    DebugSession& Tape() { return controller.Session(); }
    void Console(void (Console::*command)()) { controller.ConsoleCommand(command); }
    void RunUntilStopped() {
        for (int i = 0; i < 1000 && M().console.Loading(); ++i) controller.LoaderTick();
        for (int tick = 0; tick < 1000 && M().state.Running; ++tick) controller.RunLoopTick();
        controller.RunTimer()->stop();
    }
    int RunningLine() const { return controller.Session().RunningLineNow().span.line; }

    UserOptions settings;
    DesktopController controller;
    test::TextProgram program;
};

TEST(TapeTrace, ALineBreakpointSetBeforeLoadingBindsStopsAndTheRunningLineFollows) {
    TraceRig rig;
    int runningNews = 0;
    QObject::connect(&rig.controller, &DesktopController::runningLineChanged, [&] { ++runningNews; });
    rig.Tape().SetLineBreakpoint(kProgram, 4, true);
    EXPECT_TRUE(rig.M().machine.Points().LineBreakpoints().empty()) << "nothing loaded: nothing bound yet";

    rig.Console(&Console::Start);
    rig.RunUntilStopped();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.M().machine.LastHit().address, 66);
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), std::vector<int>{66});
    EXPECT_EQ(rig.RunningLine(), 4);
    EXPECT_EQ(rig.Tape().RunningLineNow().span.tape, kProgram);
    EXPECT_EQ(rig.Tape().RunningLineNow().span.first, 0);
    EXPECT_EQ(rig.Tape().RunningLineNow().span.last, 4);
    EXPECT_FALSE(rig.Tape().RunningLineNow().changed);
    EXPECT_EQ(QString::fromStdString(rig.Tape().CellLineText(66)), QStringLiteral("line 5"))
        << "no namer: no tape name";
    EXPECT_TRUE(QString::fromStdString(rig.Tape().CellLineText(100)).isEmpty());

    // A step moves the line to the order after; going on stops at the
    // breakpoint again, having shown no line while running.
    rig.Console(&Console::SingleEP);
    EXPECT_EQ(rig.RunningLine(), 5);
    rig.Console(&Console::Reset);
    EXPECT_TRUE(rig.M().state.Running);
    EXPECT_FALSE(rig.Tape().RunningLineNow().Valid()) << "running: no line";
    rig.RunUntilStopped();
    EXPECT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.RunningLine(), 4);
    EXPECT_GE(runningNews, 4);

    // A word the program changes is told as changed, with the word it holds.
    rig.M().state.Store[66] = rig.M().state.Store[65];
    rig.controller.Session().StoreEdited();
    EXPECT_TRUE(rig.Tape().RunningLineNow().changed);
    EXPECT_EQ(rig.Tape().RunningLineNow().word, rig.M().state.Store[65]);

    // Clear forgets the load: no line.
    rig.Console(&Console::Clear);
    EXPECT_FALSE(rig.Tape().RunningLineNow().Valid());
}

TEST(TapeTrace, ALinesBreakpointIsTheLinesWhereverItIsTakenOffOrMoved) {
    TraceRig rig;
    std::vector<ProgramId> news;
    QObject::connect(&rig.controller, &DesktopController::lineBreakpointsChanged,
                     [&](ProgramId p) { news.push_back(p); });
    rig.Tape().SetLineBreakpoint(kProgram, 4, true);
    rig.Tape().SetLineBreakpoint(kProgram, 8, true);  // a number's line binds too: 70
    rig.Console(&Console::Start);
    rig.RunUntilStopped();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), (std::vector<int>{66, 70}));
    EXPECT_EQ(rig.controller.Session().StopPointMarks().Flags(66), UserStopPoints::kLineBreakpoint)
        << "shown among the marks, as the line's and no address breakpoint";
    EXPECT_TRUE(rig.controller.Session().StopPointMarks().List().empty()) << "not the user's address marks";

    // An edit put a line above line 4, which is now line 5: its
    // breakpoint goes with it, and still stops at the cell its text gave
    // (66), not at the cell the load gave line 5 (67), until the next load.
    rig.Tape().MoveLineBreakpoints(kProgram, {{4, 5}, {8, 9}});
    EXPECT_EQ(rig.Tape().LineBreakpointLines(kProgram), (std::vector<int>{5, 9}));
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), (std::vector<int>{66, 70}));
    const std::optional<TapeLine> at66 = rig.Tape().LineBreakpointAt(66);
    ASSERT_TRUE(at66.has_value());
    EXPECT_EQ(at66->line, 5) << "named by the line it is on now";

    // Taken off at a cell: the line goes, and an address with no line's
    // breakpoint is refused.
    EXPECT_FALSE(rig.Tape().TakeOffLineBreakpointAt(67));
    EXPECT_TRUE(rig.Tape().TakeOffLineBreakpointAt(66));
    EXPECT_EQ(rig.Tape().LineBreakpointLines(kProgram), std::vector<int>{9});
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), std::vector<int>{70});

    // Clearing all the breakpoints clears the lines too; and closing the
    // program's window forgets its lines.
    rig.controller.Session().ClearStopPoints();
    EXPECT_TRUE(rig.Tape().LineBreakpointLines(kProgram).empty());
    EXPECT_TRUE(rig.M().machine.LineBreakpoints().empty());
    rig.Tape().SetLineBreakpoint(kProgram, 3, true);
    rig.controller.Session().ProgramClosed(kProgram);
    EXPECT_TRUE(rig.M().machine.LineBreakpoints().empty());
    EXPECT_TRUE(rig.M().machine.Points().LineBreakpoints().empty());
    EXPECT_FALSE(news.empty());
    for (ProgramId p : news) EXPECT_EQ(p, kProgram);
}

TEST(TapeTrace, TheProfileCountsTheLoopByLineAndIsAttachedOnlyWhileSwitchedOn) {
    TraceRig rig;
    rig.Console(&Console::Start);
    rig.RunUntilStopped();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
    EXPECT_EQ(rig.M().machine.ProfileInUse(), nullptr) << "off by default: nothing attached";
    EXPECT_TRUE(rig.Tape().LineCounts(kProgram).empty());

    rig.Tape().SetProfiling(true);
    EXPECT_TRUE(rig.settings.Values().Profile);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        rig.Console(&Console::Start);
        rig.RunUntilStopped();
        ASSERT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
        // Each Start counts afresh: the second run's counts are the first's.
        const std::map<int, std::uint64_t> expected = {{2, 1}, {3, 1}, {4, 4}, {5, 4}, {6, 1}};
        EXPECT_EQ(rig.Tape().LineCounts(kProgram), expected);
        EXPECT_EQ(rig.Tape().Counts().At(66).orders, 4u);
        EXPECT_EQ(rig.Tape().Counts().At(66).time, 4u * OrderDuration(FunctionCode::S));
        EXPECT_TRUE(rig.Tape().LineCounts(kProgram + 1).empty()) << "another tape ran nothing";
    }

    rig.Tape().SetProfiling(false);
    EXPECT_EQ(rig.M().machine.ProfileInUse(), nullptr);
    rig.Console(&Console::Start);
    EXPECT_EQ(rig.M().machine.ProfileInUse(), nullptr) << "Start attaches nothing while the switch is off";
}

}  // namespace
}  // namespace edsac
