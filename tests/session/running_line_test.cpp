// The running line through the session: a stop an order made (a Z, a
// letter that names no order, a write to a watched cell) marks that
// order's line; a stop before an order, and a step, mark the next order's;
// nothing is marked while the machine runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "countdown_tape.h"
#include "session_rig.h"

namespace edsac {
namespace {

using namespace test;

// The order at 65 is a P: a letter that names no order.
constexpr char kNoOrder[] =
    "T64K\nGK\n"
    "T0F\n"  // 64
    "PF\n"   // 65
    "EZPF\n";

TEST(RunningLine, AStopMadeByAnOrderMarksThatOrdersLine) {
    struct Case {
        const char* what;
        const char* tape;
        std::function<void(SessionRig&)> before;  // set up, then Start and run
        StopReason stop;
        int address;  // the word marked
        int line;     // its line, from 0
    };
    const Case cases[] = {
        {"a Z", kCountdown, [](SessionRig&) {}, StopReason::StopOrder, kStopOrder, 14},
        {"a letter that names no order", kNoOrder, [](SessionRig&) {}, StopReason::NoOrder, 65, 3},
        {"a watched cell written", kCountdown,
         [](SessionRig& r) { r.session.SetStopPoint(kCounter, UserStopPoints::kWatch, true); }, StopReason::Watch,
         kCounterWriter, 5},
        {"a breakpoint: the order not yet obeyed", kCountdown,
         [](SessionRig& r) { r.session.SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true); },
         StopReason::Breakpoint, kLoopTop, kLoopTopLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionRig rig(c.tape);
        c.before(rig);
        rig.StartAndRun();
        ASSERT_EQ(rig.M().machine.LastStop(), c.stop);
        const RunningLine& running = rig.session.RunningLineNow();
        EXPECT_EQ(running.address, c.address);
        EXPECT_EQ(running.span.line, c.line);
        // Gone back to the stop and forward again: the same mark.
        if (rig.session.StepBack() && rig.session.StepForward()) {
            EXPECT_EQ(rig.session.RunningLineNow().address, c.address);
        }
    }
}

TEST(RunningLine, AStepMarksTheNextOrderAndARunMarksNothing) {
    SessionRig rig(kCountdown);
    rig.session.SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);
    rig.StartAndRun();
    rig.session.SingleEP();
    EXPECT_EQ(rig.session.RunningLineNow().address, kLoopTop + 1);
    EXPECT_EQ(rig.session.RunningLineNow().span.line, kLoopTopLine + 1);
    rig.session.Reset();
    EXPECT_TRUE(rig.session.Running());
    EXPECT_FALSE(rig.session.RunningLineNow().Valid()) << "nothing while it runs";
}

}  // namespace
}  // namespace edsac
