// The time of day, injectable so that tests drive real-time pacing
// deterministically.
#pragma once

#include <cstdint>

namespace edsac {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since local midnight.
    virtual std::int64_t TimeOfDayMs() = 0;
    // Waits about `ms` milliseconds without handling any other event.
    virtual void SleepMs(std::int64_t ms) = 0;
};

// The real local time of day.
WallClock& SystemWallClock();

}  // namespace edsac
