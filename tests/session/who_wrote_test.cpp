// "Who wrote this?" through the session: the last write before the order
// the machine stands at, the one before it when asked again, and, back in
// time with none before, the first write after it, said as such; the
// user's line breakpoints, which a replay of the load binds, play no part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "countdown_tape.h"
#include "session_rig.h"

namespace edsac {
namespace {

using namespace test;

// The order counts just after each write of the counter in a fresh run.
std::vector<std::uint64_t> CounterWrites() {
    SessionRig fresh(kCountdown);
    fresh.session.SetStopPoint(kCounter, UserStopPoints::kWatch, true);
    fresh.StartAndRun();
    std::vector<std::uint64_t> writes;
    while (fresh.M().machine.LastStop() == StopReason::Watch) {
        writes.push_back(fresh.Now());
        fresh.Reset();
    }
    return writes;
}

TEST(WhoWrote, EachAskWalksBackThroughTheWritesAndBackInTimeFindsTheNextOne) {
    const std::vector<std::uint64_t> writes = CounterWrites();
    ASSERT_EQ(writes.size(), 5u);
    for (const bool lineBreakpoint : {false, true}) {
        SCOPED_TRACE(lineBreakpoint ? "with a line breakpoint set" : "no stop points");
        SessionRig rig(kCountdown);
        rig.StartAndRun();
        const std::uint64_t end = rig.Now();
        // On a line the loop does not pass after the writes: it must not be
        // taken for a write, nor stop the search.
        if (lineBreakpoint) rig.session.SetLineBreakpoint(1, 2, true);
        for (auto w = writes.rbegin(); w != writes.rend(); ++w) {
            ASSERT_TRUE(rig.session.WhoWrote(kCounter));
            EXPECT_EQ(rig.Now(), *w);
            EXPECT_EQ(rig.heard.LastStop(), "Cell 77 was written at order " + std::to_string(*w) +
                                                " by the order at 67: T 77 F (tape line 6)");
            EXPECT_TRUE(rig.session.Changes().Cell(kCounter)) << "the write is marked";
        }
        // Asked again at the first write: the load wrote it before that.
        ASSERT_TRUE(rig.session.WhoWrote(kCounter));
        EXPECT_NE(rig.heard.LastStop().find("(loading tape line 16)"), std::string::npos) << rig.heard.LastStop();
        const std::uint64_t loaded = rig.Now();
        EXPECT_FALSE(rig.session.WhoWrote(kCounter));
        EXPECT_EQ(rig.heard.LastNotice(), "No earlier order in the history wrote cell 77");
        EXPECT_EQ(rig.Now(), loaded) << "an answer of none moves nothing";

        // Back before the load wrote it: the answer lies in the future the
        // history keeps, and is said to be later.
        ASSERT_TRUE(rig.session.GoTo(rig.session.First() + 1));
        const std::uint64_t asked = rig.Now();
        ASSERT_TRUE(rig.session.WhoWrote(kCounter));
        EXPECT_EQ(rig.Now(), loaded);
        EXPECT_EQ(
            rig.heard.LastStop().rfind("No order before order " + std::to_string(asked) +
                                           " wrote cell 77; it was written later, at order " + std::to_string(loaded),
                                       0),
            0u)
            << rig.heard.LastStop();
        EXPECT_EQ(rig.session.Last(), end) << "the future is kept";
    }
}

TEST(WhoWrote, ACellNothingWroteIsSaidSoAndTheMachineStays) {
    SessionRig rig(kCountdown);
    rig.StartAndRun();
    const std::uint64_t end = rig.Now();
    EXPECT_FALSE(rig.session.WhoWrote(900));
    EXPECT_EQ(rig.heard.LastNotice(), "No order in the history wrote cell 900");
    EXPECT_EQ(rig.Now(), end);
    EXPECT_EQ(rig.session.LastWriterText(900), "No order in the history wrote cell 900");
    ASSERT_TRUE(rig.session.StepBack());
    EXPECT_FALSE(rig.session.WhoWrote(900)) << "back in time, nothing later either";
    EXPECT_EQ(rig.heard.LastNotice(), "No order in the history wrote cell 900");
}

}  // namespace
}  // namespace edsac
