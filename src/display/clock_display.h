// The clock on the small monitor at the right of the machine picture: a
// face with twelve marks, a white minute hand and a red second hand, drawn
// into the working bitmap from the simulated time. There is no hour hand;
// the hours show only on the time label.
#pragma once

#include "core/machine_state.h"
#include "display/clock_label.h"
#include "display/geometry_values.h"
#include "options/settings.h"

class QImage;

namespace edsac {

class ClockDisplay {
public:
    ClockDisplay(const MachineState& machine, const Settings& settings);

    // The window replaces its bitmap on every layout; without one the clock
    // draws nothing but still reports its label.
    void SetBitmap(QImage* bitmap);
    void SetGeometry(const GeometryValues& geometry);

    // Redraws the face and the hands from SimTime and returns the time label
    // for the window to apply. The window refreshes its commands afterwards.
    ClockLabel RefreshClock();

private:
    const MachineState& machine_;
    const Settings& settings_;
    QImage* bitmap_ = nullptr;
    GeometryValues geometry_;
    int markRadius_ = 30;
};

}  // namespace edsac
