// The simulated time as the store view and the history bar write it:
// hours, minutes, seconds and the ten-thousandths the machine counts in.
#pragma once

#include <QString>
#include <cstdint>

#include "display/clock_time.h"

namespace edsac {

inline QString SimTimeText(std::int32_t simTime) {
    const ClockTime t = SplitSimTime(simTime);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(t.hours)
        .arg(t.minutes, 2, 10, QLatin1Char('0'))
        .arg(t.seconds, 2, 10, QLatin1Char('0'))
        .arg(simTime % kSimTimeUnitsPerSecond, 4, 10, QLatin1Char('0'));
}

}  // namespace edsac
