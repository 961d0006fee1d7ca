// Run Back through the session: it stops at every earlier stop that the
// breakpoints set now would have made, by address or by tape line, and a
// tape line's breakpoint set after the run finds each pass as an address
// breakpoint on the same cell does.
#include <gtest/gtest.h>

#include <vector>

#include "countdown_tape.h"
#include "session_rig.h"

namespace edsac {
namespace {

using namespace test;

// The order counts at which a fresh run with a breakpoint on the loop's
// top stops, each one in turn.
std::vector<std::uint64_t> FreshStops() {
    SessionRig fresh(kCountdown);
    fresh.session.SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);
    fresh.StartAndRun();
    std::vector<std::uint64_t> stops;
    while (fresh.M().machine.LastStop() == StopReason::Breakpoint) {
        stops.push_back(fresh.Now());
        fresh.Reset();
    }
    return stops;
}

TEST(RunBack, EveryEarlierPassIsFoundByAnAddressOrALineBreakpointSetAfterTheRun) {
    const std::vector<std::uint64_t> stops = FreshStops();
    ASSERT_EQ(stops.size(), 5u) << "the loop's top is obeyed five times: the counter leaves it at -1";
    for (const bool byLine : {false, true})
        for (const std::uint64_t interval : {std::uint64_t{37}, History::kSnapshotInterval}) {
            SCOPED_TRACE(byLine ? "a tape line's breakpoint" : "an address breakpoint");
            SCOPED_TRACE(interval);
            SessionRig rig(kCountdown, interval);
            rig.StartAndRun();
            ASSERT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
            if (byLine)
                ASSERT_EQ(rig.session.SetLineBreakpoint(1, kLoopTopLine, true), std::optional<int>(kLoopTopLine));
            else
                rig.session.SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);
            for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
                ASSERT_TRUE(rig.session.RunBack());
                EXPECT_EQ(rig.Now(), *stop);
                EXPECT_EQ(rig.heard.LastStop().rfind("Run Back to order ", 0), 0u) << rig.heard.LastStop();
                EXPECT_EQ(rig.session.StopRow(), kLoopTop);
                EXPECT_EQ(rig.M().machine.LastHit().address, kLoopTop);
            }
            ASSERT_TRUE(rig.session.RunBack());
            EXPECT_EQ(rig.Now(), rig.session.First()) << "then the start of the history";
        }
}

}  // namespace
}  // namespace edsac
