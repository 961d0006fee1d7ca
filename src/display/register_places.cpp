/*
 * Works out where each register part's digits stand, first from the layout's numbers and then by
 * shifting each register onto its bar. PlaceRegisters fills in all the parts and then calls
 * CentreOnBar once per register, which changes only rightX.
 */
#include "display/register_places.h"

#include <algorithm>
#include <initializer_list>

#include "display/dot_shape.h"
#include "display/register_bars.h"

namespace edsac {

namespace {

// Moves the parts of one register so that the pixels its 1-digits cover are
// centred on the bar's wholly black pixels, to the nearest whole pixel.
void CentreOnBar(RegisterPlaces& places, std::initializer_list<RegisterPart> parts, const RegisterBar& bar,
                 const GeometryValues& g) {
    const DotShape& shape = DotShapeFor(g.ScaleFactor);
    int shapeLeft = 0, shapeRight = 0;
    for (int p = 0; p < shape.count; ++p) {
        // Both extremes start at 0, so the span always includes the dot's centre column.
        shapeLeft = std::min(shapeLeft, shape.pixels[p].dx);
        shapeRight = std::max(shapeRight, shape.pixels[p].dx);
    }
    // The list must not be empty, as its first part seeds the search for the row's ends.
    int first = places[*parts.begin()].rightX, last = first;
    for (RegisterPart part : parts) {
        const RegisterPlace& place = places[part];
        first = std::min(first, place.rightX - (place.digits - 1) * g.DotPitch);
        last = std::max(last, place.rightX);
    }
    // Twice the centres, so that half pixels stay whole numbers.
    const int rowCentre2 = (first + shapeLeft) + (last + shapeRight + 1);
    // Both sums use one past the last pixel as the end. A row covering pixels 20..69 gives 20 + 70
    // = 90; the sequence control bar at scale 100 gives 12 + 80 = 92, so the shift is 1. An odd
    // difference is rounded towards zero, leaving the row half a pixel off.
    const int barCentre2 = BarFirstPixel(bar, g.ScaleFactor) + BarEndPixel(bar, g.ScaleFactor);
    const int shift = (barCentre2 - rowCentre2) / 2;
    for (RegisterPart part : parts) places[part].rightX += shift;
}

}  // namespace

RegisterPlaces PlaceRegisters(const GeometryValues& g) {
    const int segment = g.RegisterSegmentWidth;
    RegisterPlaces places;
    places[kSequenceControlPart] = {g.SctRightX, g.SctY, 10};
    places[kOrderTankPart] = {g.OrderTankRightX, g.OrderTankY, 17};
    // A part 0 has 17 digits, the parts right of it 18.
    places[kAccumulatorPart0] = {g.AccumulatorRightX - 3 * segment, g.AccumulatorY, 17};
    places[kAccumulatorPart1] = {g.AccumulatorRightX - 2 * segment, g.AccumulatorY, 18};
    places[kAccumulatorPart2] = {g.AccumulatorRightX - segment, g.AccumulatorY, 18};
    places[kAccumulatorPart3] = {g.AccumulatorRightX, g.AccumulatorY, 18};
    places[kMultiplierPart0] = {g.MultiplierRightX - segment, g.MultiplierY, 17};
    places[kMultiplierPart1] = {g.MultiplierRightX, g.MultiplierY, 18};
    places[kMultiplicandPart0] = {g.MultiplicandRightX - segment, g.MultiplicandY, 17};
    places[kMultiplicandPart1] = {g.MultiplicandRightX, g.MultiplicandY, 18};

    CentreOnBar(places, {kSequenceControlPart}, kSequenceControlBar, g);
    CentreOnBar(places, {kOrderTankPart}, kOrderTankBar, g);
    CentreOnBar(places, {kAccumulatorPart0, kAccumulatorPart1, kAccumulatorPart2, kAccumulatorPart3}, kAccumulatorBar,
                g);
    CentreOnBar(places, {kMultiplierPart0, kMultiplierPart1}, kMultiplierBar, g);
    CentreOnBar(places, {kMultiplicandPart0, kMultiplicandPart1}, kMultiplicandBar, g);
    return places;
}

}  // namespace edsac
