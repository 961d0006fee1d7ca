// The user's breakpoints and watches over the machine's table: marks
// turned off are kept out of the machine's way, and Run to Here's one-shot
// stop is the machine's alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "session/user_stop_points.h"

namespace edsac {
namespace {

using Kind = UserStopPoints::Kind;
constexpr Kind kBreak = UserStopPoints::kBreakpoint;
constexpr Kind kWatch = UserStopPoints::kWatch;

TEST(UserStopPoints, AMarkTurnedOffIsKeptButNotInTheMachine) {
    StopPoints machine;
    UserStopPoints marks(machine);
    marks.Set(68, kBreak, true);
    marks.Set(86, kWatch, true);
    marks.SetEnabled(68, kBreak, false);
    marks.SetEnabled(86, kWatch, false);
    EXPECT_FALSE(machine.Any()) << "nothing in force";
    EXPECT_TRUE(marks.Has(68, kBreak));
    EXPECT_TRUE(marks.Has(86, kWatch));
    EXPECT_EQ(marks.Flags(68), UserStopPoints::kBreakpointOff);
    EXPECT_EQ(marks.Flags(86), UserStopPoints::kWatchOff);
    // Turning on what is not there sets nothing.
    marks.SetEnabled(70, kBreak, true);
    EXPECT_FALSE(marks.Has(70, kBreak));

    marks.SetEnabled(68, kBreak, true);
    EXPECT_TRUE(machine.Breakpoint(68));
    EXPECT_EQ(marks.Flags(68), UserStopPoints::kBreakpoint);
    // Taking a mark away takes it away whether it is off or on.
    marks.Toggle(86, kWatch);
    EXPECT_FALSE(marks.Has(86, kWatch));
    marks.Toggle(68, kBreak);
    EXPECT_FALSE(marks.Has(68, kBreak));
    EXPECT_FALSE(machine.Any());
}

TEST(UserStopPoints, TheOneShotStopIsNeverTheUsers) {
    StopPoints machine;
    UserStopPoints marks(machine);
    marks.Set(68, kBreak, true);
    marks.SetEnabled(68, kBreak, false);
    marks.SetOneShot(68);
    EXPECT_TRUE(machine.Breakpoint(68)) << "the machine stops there";
    EXPECT_EQ(marks.Flags(68), UserStopPoints::kBreakpointOff) << "the user's mark is still off";
    // Clearing the user's marks leaves a Run to Here under way.
    marks.Clear();
    EXPECT_TRUE(machine.Breakpoint(68));
    EXPECT_TRUE(marks.List().empty());
    marks.DropOneShot();
    EXPECT_FALSE(machine.Any());

    // Where the user has a breakpoint in force, the one-shot adds nothing
    // and dropping it takes nothing away.
    marks.Set(70, kBreak, true);
    marks.SetOneShot(70);
    marks.DropOneShot();
    EXPECT_TRUE(machine.Breakpoint(70));
    // A breakpoint the user sets where the one-shot is becomes the user's.
    marks.SetOneShot(72);
    marks.Set(72, kBreak, true);
    marks.DropOneShot();
    EXPECT_TRUE(machine.Breakpoint(72));
    EXPECT_TRUE(marks.Enabled(72, kBreak));
}

TEST(UserStopPoints, CountsAndListsBothKinds) {
    struct Case {
        std::vector<int> breakpoints, watches, off;  // `off`: breakpoints turned off
        const char* count;
    };
    const Case cases[] = {
        {{}, {}, {}, "No breakpoints or watches"},
        {{5}, {}, {}, "1 breakpoint"},
        {{}, {5, 6}, {}, "2 watches"},
        {{5, 9, 7}, {6}, {}, "3 breakpoints, 1 watch"},
        {{5, 9, 7}, {6}, {9}, "3 breakpoints (1 off), 1 watch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        StopPoints machine;
        UserStopPoints marks(machine);
        for (int a : c.breakpoints) marks.Set(a, kBreak, true);
        for (int a : c.watches) marks.Set(a, kWatch, true);
        for (int a : c.off) marks.SetEnabled(a, kBreak, false);
        EXPECT_EQ(marks.CountText(), c.count);
        const std::vector<UserStopPoints::Entry> list = marks.List();
        ASSERT_EQ(list.size(), c.breakpoints.size() + c.watches.size());
        for (std::size_t i = 1; i < list.size(); ++i) {
            const bool ordered =
                list[i - 1].kind == list[i].kind ? list[i - 1].address < list[i].address : list[i - 1].kind == kBreak;
            EXPECT_TRUE(ordered) << "breakpoints first, each kind by address";
        }
        for (const UserStopPoints::Entry& e : list)
            EXPECT_EQ(e.enabled, std::find(c.off.begin(), c.off.end(), e.address) == c.off.end() || e.kind != kBreak);
    }
}

}  // namespace
}  // namespace edsac
