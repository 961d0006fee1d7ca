#include "core/power_on.h"

#include <gtest/gtest.h>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

// A machine left as a run leaves it: every part that switching on resets
// holds something else first.
TEST(PowerOn, LeavesTheMachineAsFreshlySwitchedOn) {
    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
    m.Store.fill(0x2abcd);
    m.SequenceControlTank = 17;
    m.OrderAddress = 16;
    m.OrderTank = 53248;
    m.LastOutputCode = 9;
    m.Accumulator = {1, 2, 3, 4};
    m.Multiplier = {5, 6};
    m.Multiplicand = {7, 8};
    m.RoundingConstant = {};
    m.SimTime = 123'456;
    m.Running = true;
    m.Halted = true;
    m.Resumable = true;
    e.machine.SetLastStop(StopReason::Watch);
    e.teleprinter.SetShift(TeleprinterShift::Figures);
    e.console.ResetRealTimeBase();  // paired with 123456 at the clock's noon
    clock.now += 60'000;

    PowerOn(e);

    for (int a = 0; a < kStoreSize; ++a) ASSERT_EQ(m.Store[a], 0) << a;
    EXPECT_EQ(m.SequenceControlTank, 0);
    EXPECT_EQ(m.OrderAddress, 0);
    EXPECT_EQ(m.OrderTank, 0);
    EXPECT_EQ(m.LastOutputCode, 0);
    EXPECT_EQ(m.Accumulator, (Quad{0, 0, 0, 0}));
    EXPECT_EQ(m.Multiplier, (Pair{0, 0}));
    EXPECT_EQ(m.Multiplicand, (Pair{0, 0}));
    EXPECT_EQ(m.RoundingConstant, (Quad{0, 0, kSandwichDigit, 0})) << "the Y order's half of the last digit";
    EXPECT_EQ(m.SimTime, 0);
    EXPECT_FALSE(m.Running);
    EXPECT_FALSE(m.Halted);
    EXPECT_FALSE(m.Resumable);
    EXPECT_EQ(e.machine.LastStop(), StopReason::None);
    EXPECT_EQ(e.teleprinter.Shift(), TeleprinterShift::Letters);
    EXPECT_EQ(host.stopLamp, (std::vector<bool>{false}));
    // Real time counts from the moment of switching on with the clock at 0.
    EXPECT_EQ(e.realTimeBase.WallClockBase(), clock.now);
    EXPECT_EQ(e.realTimeBase.WallSimTime(), 0);
}

}  // namespace
}  // namespace edsac
