#include "cli/headless_machine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../support/recording_host.h"

namespace edsac {
namespace {

// The machine edsac-run builds keeps time by the clock it is handed: the
// initial orders' loading in real time is paced by it, and so is the run.
TEST(HeadlessMachine, KeepsTimeByTheClockItIsGiven) {
    for (const bool realTime : {true, false}) {
        SCOPED_TRACE(realTime ? "real time" : "full speed");
        RunOptions o;
        o.realTime = realTime;
        RunInputs inputs;
        inputs.tapes = {"T64K GK ZF EZPF"};
        std::ostringstream err;
        TraceBuffer messages(err);
        test::FakeClock clock;
        const std::int64_t start = clock.now;

        HeadlessMachine machine(o, std::move(inputs), messages, clock);

        EXPECT_FALSE(machine.Machine().console.Loading());
        if (realTime) {
            const int interval = machine.Machine().console.LoaderIntervalMs();
            ASSERT_GT(interval, 0);
            EXPECT_GT(clock.sleptMs, 0);
            EXPECT_EQ(clock.sleptMs % interval, 0);
        } else {
            EXPECT_EQ(clock.sleptMs, 0);
        }
        EXPECT_EQ(clock.now, start + clock.sleptMs);
        EXPECT_EQ(machine.Machine().realTimeBase.NowMs(), clock.now);
    }
}

}  // namespace
}  // namespace edsac
