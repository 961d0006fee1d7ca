// What a word of a tape means to the machine, in a few words: the order it
// is ("add the short number in 64 to the accumulator"), and its values as a
// number, for the editor's hints.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

// What the order does; for a code that names no order, the stop it makes.
std::string OrderMeaning(std::int32_t word);

// Whether the function code names an order.
bool NamesAnOrder(std::int32_t word);

// The places R and L shift by: one more than the 0 digits below the lowest
// 1 of the order word.
int ShiftPlaces(std::int32_t word);

}  // namespace edsac
