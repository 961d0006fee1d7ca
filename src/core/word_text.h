// A store word or register read as people read it: as an order, as an
// integer and as a fraction. The machine window's hints, the store view and
// edsac-run's listing and trace all show words in these texts, so that an
// order reads the same wherever it is shown.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

// The length letters: "S"/"L" under initial orders 1, "F"/"D" under any other.
char ShortLengthLetter(int initialOrders);
char LongLengthLetter(int initialOrders);

// Letter, address and length of an order word, such as "A 5 F", or "A 5 S"
// under initial orders 1: the one way an order is written as text.
std::string OrderText(std::int32_t word, int initialOrders);

// The 17-bit part of `word` as a two's complement integer, -65536..65535.
std::string IntegerText(std::int32_t word);

// The decimals a view of the store shows: of a short word, of a long one,
// and of the accumulator.
inline constexpr int kShortFractionDigits = 6;
inline constexpr int kLongFractionDigits = 11;
inline constexpr int kAccumulatorFractionDigits = 21;

// A value of one to four parts (the lower parts it lacks passed as 0) read as
// a fraction with the binary point just right of the sign digit, rounded to
// `digits` decimals: "0.500000", "-0.250000". A magnitude that rounds to one
// reads "1.000000" or "-1.000000", with as many zeros as digits.
std::string FractionText(std::int32_t p0, std::int32_t p1, std::int32_t p2, std::int32_t p3, int digits);

}  // namespace edsac
