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

}  // namespace edsac
