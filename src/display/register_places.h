// Where the short-tank displays draw the register parts' digits. The
// layout's numbers place bit 0 of each part; each register's row of dots is
// then moved sideways as a whole, by whole pixels, so that it sits centred
// on its black bar at every scale, however the scaled numbers and the dot
// shapes round.
#pragma once

#include <array>

#include "display/geometry_values.h"

namespace edsac {

// The register parts of the short-tank displays, in the order in which they
// are refreshed; also the index into RegisterPlaces and DrawnRegisters.
enum RegisterPart : int {
    kSequenceControlPart,  // OrderAddress: where the last order came from
    kOrderTankPart,
    kAccumulatorPart0,
    kAccumulatorPart1,
    kAccumulatorPart2,
    kAccumulatorPart3,
    kMultiplierPart0,
    kMultiplierPart1,
    kMultiplicandPart0,
    kMultiplicandPart1,
    kRegisterPartCount
};

struct RegisterPlace {
    int rightX = 0;  // x of bit 0; bit k stands DotPitch x k further left
    int y = 0;
    int digits = 0;
};

using RegisterPlaces = std::array<RegisterPlace, kRegisterPartCount>;

RegisterPlaces PlaceRegisters(const GeometryValues& geometry);

}  // namespace edsac
