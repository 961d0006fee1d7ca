/*
 * Builds the geometry for one scale by taking the factor and dot pitch from the scale table and
 * scaling the other values from their 100 per cent defaults. A member added to GeometryValues
 * needs a line here, or it keeps its default at every scale.
 */
#include "display/geometry_values.h"

namespace edsac {

GeometryValues ComputeGeometry(int scaleFactor) {
    const WindowScale& scale = WindowScaleFor(scaleFactor);
    // Uses the table row's factor, not the argument, so all values agree with the row found.
    // Fractions are dropped: at 150, 11 becomes 16.
    auto s = [&scale](int k) { return Scaled(scale.factor, k); };
    constexpr GeometryValues k;
    GeometryValues g;
    g.ScaleFactor = scale.factor;
    g.DotPitch = scale.dotPitch;
    g.LongTankRowPitch = s(k.LongTankRowPitch);
    g.LongTankRightX = s(k.LongTankRightX);
    g.LongTankBaseY = s(k.LongTankBaseY);
    g.RegisterSegmentWidth = s(k.RegisterSegmentWidth);
    g.SctRightX = s(k.SctRightX);
    g.SctY = s(k.SctY);
    g.OrderTankRightX = s(k.OrderTankRightX);
    g.OrderTankY = s(k.OrderTankY);
    g.MultiplierRightX = s(k.MultiplierRightX);
    g.MultiplierY = s(k.MultiplierY);
    g.MultiplicandRightX = s(k.MultiplicandRightX);
    g.MultiplicandY = s(k.MultiplicandY);
    g.AccumulatorRightX = s(k.AccumulatorRightX);
    g.AccumulatorY = s(k.AccumulatorY);
    g.ClockCentreX = s(k.ClockCentreX);
    g.ClockCentreY = s(k.ClockCentreY);
    g.ClockFaceRadius = s(k.ClockFaceRadius);
    g.ClockMinuteHandLength = s(k.ClockMinuteHandLength);
    g.ClockSecondHandLength = s(k.ClockSecondHandLength);
    return g;
}

}  // namespace edsac
