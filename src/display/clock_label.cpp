/*
 * Works out the time label from the simulated time and the scale; text and position are filled in
 * even when the label is hidden.
 */
#include "display/clock_label.h"

#include "display/clock_time.h"
#include "display/geometry_values.h"

namespace edsac {

namespace {

// One rule for every scale, dividing towards zero: -1, 0, 3, 5, 11 pixels.
int LabelLeftOffset(int scaleFactor) { return ((scaleFactor - 100) * 4) / 35; }

}  // namespace

ClockLabel ComputeClockLabel(std::int32_t simTime, int scaleFactor, bool digitalClock) {
    const ClockTime time = SplitSimTime(simTime);
    ClockLabel label;
    label.visible = time.hours >= 1 || digitalClock;
    // A simTime of 36,610,000 is 3661 seconds and reads "01:01:01".
    label.text = QString::asprintf("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    label.left = Scaled(scaleFactor, 537) + LabelLeftOffset(scaleFactor);
    label.top = Scaled(scaleFactor, 240);
    label.pointSize = WindowScaleFor(scaleFactor).clockLabelPointSize;
    return label;
}

}  // namespace edsac
