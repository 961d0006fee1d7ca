#include "core/real_time_base.h"

namespace edsac {

void RealTimeBase::Reset(std::int32_t simTime) {
    wallClockBase_ = clock_.TimeOfDayMs();
    simTimeBase_ = simTime;
}

std::int32_t RealTimeBase::WallSimTime() {
    return static_cast<std::int32_t>(simTimeBase_ + (clock_.TimeOfDayMs() - wallClockBase_) * 10);
}

void RealTimeBase::WaitUntilCaughtUp(std::int32_t simTime) {
    for (;;) {
        const std::int64_t now = clock_.TimeOfDayMs();
        // Midnight passed, or the clock was set back: count afresh from here.
        if (now < wallClockBase_) Reset(simTime);
        const std::int64_t wallSimTime = simTimeBase_ + (now - wallClockBase_) * 10;
        if (wallSimTime >= simTime) return;
        // Sleeping until the target is as good as spinning: nothing else
        // runs on this thread meanwhile. Units of 0.1 ms, rounded up to ms.
        clock_.SleepMs((simTime - wallSimTime + 9) / 10);
    }
}

}  // namespace edsac
