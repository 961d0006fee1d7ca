// The simulated time as the clock shows it: hours, minutes and seconds.
#pragma once

#include <cstdint>

namespace edsac {

inline constexpr std::int32_t kSimTimeUnitsPerSecond = 10'000;  // 0.1 ms units

struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

constexpr ClockTime SplitSimTime(std::int32_t simTime) {
    constexpr std::int32_t perMinute = 60 * kSimTimeUnitsPerSecond;
    constexpr std::int32_t perHour = 60 * perMinute;
    // The core wraps the time at 24 hours; the mod 60 on the hours only
    // keeps a wild value from printing more than two digits.
    return ClockTime{static_cast<int>((simTime / perHour) % 60), static_cast<int>((simTime / perMinute) % 60),
                     static_cast<int>((simTime / kSimTimeUnitsPerSecond) % 60)};
}

}  // namespace edsac
