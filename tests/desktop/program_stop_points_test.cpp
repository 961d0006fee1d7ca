// Stop points per program: a Start with another program puts the machine's
// breakpoints and watches away for the program that leaves and gives the
// newcomer its own; the same program keeps them.
#include "session/program_stop_points.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "desktop/desktop_controller.h"
#include "options/user_options.h"

namespace edsac {
namespace {

TEST(ProgramStopPoints, EachProgramGetsBackItsOwn) {
    struct Step {
        const char* what;
        ProgramId leaving, coming;
        std::vector<int> setBefore;  // breakpoints the user sets before the change
        std::vector<int> after;      // the machine's breakpoints after it
    };
    const Step steps[] = {
        {"set before the first load: they go with it", 0, 1, {10}, {10}},
        {"the same program again keeps them", 1, 1, {20}, {10, 20}},
        {"another program starts with none", 1, 2, {}, {}},
        {"which sets its own", 2, 2, {30}, {30}},
        {"the first comes back with its own", 2, 1, {}, {10, 20}},
        {"and the second's are kept for it", 1, 2, {}, {30}},
        {"a third has none", 2, 3, {}, {}},
    };
    StopPoints machine;
    UserStopPoints marks(machine);
    ProgramStopPoints kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (int a : s.setBefore) machine.SetBreakpoint(a, true);
        kept.ProgramChanged(marks, s.leaving, s.coming);
        EXPECT_EQ(machine.Breakpoints(), s.after);
    }
}

TEST(ProgramStopPoints, WatchesAndTurnedOffMarksTravelWithBreakpointsAndAClosedProgramsAreForgotten) {
    StopPoints machine;
    UserStopPoints marks(machine);
    ProgramStopPoints kept;
    marks.Set(86, UserStopPoints::kWatch, true);
    marks.Set(68, UserStopPoints::kBreakpoint, true);
    marks.Set(70, UserStopPoints::kBreakpoint, true);
    marks.SetEnabled(70, UserStopPoints::kBreakpoint, false);
    kept.ProgramChanged(marks, 1, 2);
    EXPECT_FALSE(machine.Any());
    EXPECT_TRUE(marks.List().empty());
    // A program without stop points takes no room.
    kept.ProgramChanged(marks, 2, 1);
    EXPECT_EQ(machine.Watches(), std::vector<int>{86});
    EXPECT_EQ(machine.Breakpoints(), std::vector<int>{68});
    EXPECT_TRUE(marks.Has(70, UserStopPoints::kBreakpoint));
    EXPECT_FALSE(marks.Enabled(70, UserStopPoints::kBreakpoint));
    EXPECT_EQ(kept.KeptCount(), 0u);

    // A program whose only mark is turned off still keeps it.
    marks.Clear();
    marks.Set(70, UserStopPoints::kBreakpoint, true);
    marks.SetEnabled(70, UserStopPoints::kBreakpoint, false);
    kept.ProgramChanged(marks, 1, 2);
    EXPECT_EQ(kept.KeptCount(), 1u);
    kept.ProgramChanged(marks, 2, 1);
    EXPECT_TRUE(marks.Has(70, UserStopPoints::kBreakpoint));

    kept.ProgramChanged(marks, 1, 2);
    EXPECT_EQ(kept.KeptCount(), 1u);
    kept.Forget(1);
    kept.ProgramChanged(marks, 2, 1);
    EXPECT_FALSE(machine.Any());
    EXPECT_TRUE(marks.List().empty());
}

// Prints the character in cell 68, passes cell 65, stops at 66.
constexpr char kPrintThenStop[] = "T64K GK O4@ XF ZF XF PF EZPF";

// Two editors with the same text: two programs to the console.
class TwoPrograms final : public ProgramSource {
public:
    ProgramId CurrentProgram() override { return current; }
    std::string CurrentProgramText() override { return kPrintThenStop; }
    ProgramId current = 1;
};

struct Rig {
    Rig() : settings(PreferenceDefaults()), controller(settings) {
        controller.RunTimer()->stop();
        controller.PowerOn();
        controller.SetProgramSource(&source);
        controller.SetProgram(QStringLiteral("print"));
    }
    // Start with `program` current and run to the stop: where it stopped.
    StopReason Run(ProgramId program) {
        source.current = program;
        controller.ConsoleCommand(&Console::Start);
        Edsac& m = controller.Machine();
        for (int i = 0; i < 1000 && m.console.Loading(); ++i) controller.LoaderTick();
        for (int tick = 0; tick < 1000 && m.state.Running; ++tick) controller.RunLoopTick();
        controller.RunTimer()->stop();
        return m.machine.LastStop();
    }
    UserOptions settings;
    TwoPrograms source;
    DesktopController controller;
};

TEST(ProgramStopPoints, AStartWithAnotherProgramDoesNotStopAtTheFirstProgramsBreakpoint) {
    Rig rig;
    rig.controller.Machine().machine.Points().SetBreakpoint(65, true);
    struct Case {
        ProgramId program;
        StopReason stop;
    };
    const Case runs[] = {
        {1, StopReason::Breakpoint},  // set for it before its first Start
        {1, StopReason::Breakpoint},  // the same program keeps it
        {2, StopReason::StopOrder},   // the same address in another program
        {1, StopReason::Breakpoint},  // back again
    };
    for (const Case& c : runs) {
        SCOPED_TRACE(testing::Message() << "program " << c.program);
        EXPECT_EQ(rig.Run(c.program), c.stop);
    }
    EXPECT_EQ(rig.controller.Machine().state.SequenceControlTank, 65);
}

}  // namespace
}  // namespace edsac

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
