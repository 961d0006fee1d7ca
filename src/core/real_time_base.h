// Pairs a moment of the wall clock with a moment of simulated time, so that
// the run loop can keep SimTime in step with the wall clock.
#pragma once

#include <cstdint>

#include "core/wall_clock.h"

namespace edsac {

class RealTimeBase {
public:
    explicit RealTimeBase(WallClock& clock) : clock_(clock) {}

    // WallClockBase = now; SimTimeBase = simTime.
    void Reset(std::int32_t simTime);
    // Waits until the wall clock has caught up with simTime; a clock that
    // went backwards (midnight, or set back) resets the base first.
    void WaitUntilCaughtUp(std::int32_t simTime);
    // The SimTime the machine would have if it ran exactly in real time.
    std::int32_t WallSimTime();

    std::int64_t WallClockBase() const { return wallClockBase_; }
    // The wall clock's time of day, for pacing that is not real time.
    std::int64_t NowMs() { return clock_.TimeOfDayMs(); }

private:
    WallClock& clock_;
    std::int64_t wallClockBase_ = 0;
    std::int32_t simTimeBase_ = 0;
};

}  // namespace edsac
