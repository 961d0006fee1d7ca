// The time label beside the clock face: what it says, where it stands and
// whether it shows. A pure function of the simulated time and the options,
// so the window only has to apply the result to its label (white, bold, in
// the window's default font).
#pragma once

#include <cstdint>

#include <QString>

namespace edsac {

struct ClockLabel {
    bool visible = false;
    QString text;  // "hh:mm:ss"
    int left = 0;
    int top = 0;
    int pointSize = 7;
};

// simTime in units of 0.1 ms, never negative. The label shows when
// digitalClock is set and, whatever the option, once an hour has passed.
ClockLabel ComputeClockLabel(std::int32_t simTime, int scaleFactor, bool digitalClock);

}  // namespace edsac
