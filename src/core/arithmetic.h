// Accumulator arithmetic: additions with carries between the parts, one-place
// shifts of multi-part values, and the product of two 35-bit fractions.
#pragma once

#include "core/machine_state.h"

namespace edsac {

// v has as many parts as the width covers (1, 2 or 4); parts the width does
// not cover are left alone.
void AddToAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v);
void SubtractFromAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v);
void ShiftRight(OrderWidth width, std::int32_t* v);
void ShiftLeft(OrderWidth width, std::int32_t* v);

// Shifts the whole accumulator by `places` (arithmetic to the right,
// truncating; modular to the left), as that many one-place shifts would.
void ShiftAccumulatorRight(Quad& acc, int places);
void ShiftAccumulatorLeft(Quad& acc, int places);

// acc += x * y (subtract when `subtract`), the exact product of two 35-bit
// two's-complement fractions aligned with the accumulator's binary point.
void MultiplyIntoAccumulator(Quad& acc, const Pair& x, const Pair& y, bool subtract);

// The 71-bit accumulator as a signed integer and back (for tests and tools).
__int128 AccumulatorValue(const Quad& acc);
Quad AccumulatorFromValue(__int128 value);

}  // namespace edsac
