#include "display/clock_label.h"

#include "display/clock_time.h"
#include "display/geometry_values.h"

namespace edsac {

namespace {

// Point sizes 6, 7, 8, 8, 9 at 83, 100, 133, 150, 200: the rule fits three
// of the five factors, 83 and 133 are set apart.
int LabelPointSize(int scaleFactor) {
    switch (scaleFactor) {
        case 83: return 6;
        case 133: return 8;
        default: return (scaleFactor - 100) / 35 + 7;
    }
}

// Offsets -1, 0, 3, 5, 11 at the five factors (division towards zero).
int LabelLeftOffset(int scaleFactor) { return ((scaleFactor - 100) * 4) / 35; }

}  // namespace

ClockLabel ComputeClockLabel(std::int32_t simTime, int scaleFactor, bool digitalClock) {
    const ClockTime time = SplitSimTime(simTime);
    ClockLabel label;
    label.visible = time.hours >= 1 || digitalClock;
    label.text = QString::asprintf("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    label.left = Scaled(scaleFactor, 537) + LabelLeftOffset(scaleFactor);
    label.top = Scaled(scaleFactor, 240);
    label.pointSize = LabelPointSize(scaleFactor);
    return label;
}

}  // namespace edsac
