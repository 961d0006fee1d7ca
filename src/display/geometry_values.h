// Scaled positions and lengths the monitor displays, the clock and the hints
// draw and measure with, recomputed for each scale factor. Plain integers:
// the display code, which runs after every order, does no scaling itself.
#pragma once

#include "display/window_scale.h"

namespace edsac {

// ScaleFactor x k / 100, truncated.
constexpr int Scaled(int scaleFactor, int k) { return scaleFactor * k / 100; }

// The members' initial values are the values at 100 per cent, the k that
// ComputeGeometry scales.
struct GeometryValues {
    int ScaleFactor = 100;
    int DotPitch = WindowScaleFor(100).dotPitch;
    int LongTankRowPitch = 11;
    int LongTankRightX = 244;
    int LongTankBaseY = 221;
    int RegisterSegmentWidth = 108;
    int SctRightX = 73;
    int SctY = 297;
    int OrderTankRightX = 223;
    int OrderTankY = 297;
    int MultiplierRightX = 223;
    int MultiplierY = 321;
    int MultiplicandRightX = 223;
    int MultiplicandY = 345;
    int AccumulatorRightX = 439;
    int AccumulatorY = 369;
    int ClockCentreX = 555;
    int ClockCentreY = 231;
    int ClockFaceRadius = 25;
    int ClockMinuteHandLength = 16;
    int ClockSecondHandLength = 24;
};

// A scale factor not in the table is read as the default.
GeometryValues ComputeGeometry(int scaleFactor);

}  // namespace edsac
