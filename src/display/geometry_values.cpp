#include "display/geometry_values.h"

namespace edsac {

int ValidScaleFactor(int scaleFactor) {
    for (int s : kScaleFactors)
        if (s == scaleFactor) return s;
    return 100;
}

namespace {
int DotPitchFor(int scaleFactor) {
    switch (scaleFactor) {
        case 83: return 5;
        case 133: return 8;
        case 150: return 9;
        case 200: return 12;
        default: return 6;
    }
}
}  // namespace

GeometryValues ComputeGeometry(int scaleFactor) {
    const int sf = ValidScaleFactor(scaleFactor);
    auto s = [sf](int k) { return Scaled(sf, k); };
    GeometryValues g;
    g.ScaleFactor = sf;
    g.DotPitch = DotPitchFor(sf);
    g.LongTankRowPitch = s(11);
    g.LongTankRightX = s(244);
    g.LongTankBaseY = s(221);
    g.RegisterSegmentWidth = s(108);
    g.SctRightX = s(73);
    g.SctY = s(297);
    g.OrderTankRightX = s(223);
    g.OrderTankY = s(297);
    g.MultiplierRightX = s(223);
    g.MultiplierY = s(321);
    g.MultiplicandRightX = s(223);
    g.MultiplicandY = s(345);
    g.AccumulatorRightX = s(439);
    g.AccumulatorY = s(369);
    g.ClockCentreX = s(555);
    g.ClockCentreY = s(231);
    g.ClockFaceRadius = s(25);
    g.ClockMinuteHandLength = s(16);
    g.ClockSecondHandLength = s(24);
    return g;
}

}  // namespace edsac
