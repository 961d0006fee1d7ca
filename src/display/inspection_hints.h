// The word inspection hints: the status-bar texts that read the store word or
// register under the pointer as an order, an integer and a decimal fraction,
// and the rule that finds which long-tank word the pointer is over. Plain
// text: the machine window puts it into the main window's status bar.
#pragma once

#include <cstdint>
#include <string>

#include "core/machine_state.h"
#include "display/geometry_values.h"

namespace edsac {

// The length letters: "S"/"L" under initial orders 1, "F"/"D" under any other.
char ShortLengthLetter(int initialOrders);
char LongLengthLetter(int initialOrders);

// Letter, address and length of an order word, such as "A 5 F".
std::string OrderText(std::int32_t word, int initialOrders);

// The 17-bit part of `word` as a two's complement integer, -65536..65535.
std::string IntegerText(std::int32_t word);

// A value of one to four parts (the lower parts it lacks passed as 0) read as
// a fraction with the binary point just right of the sign digit, rounded to
// `digits` decimals: "0.500000", "-0.250000". A magnitude that rounds to one
// reads "1.000000" or "-1.000000", with as many zeros as digits.
std::string FractionText(std::int32_t p0, std::int32_t p1, std::int32_t p2, std::int32_t p3, int digits);

// The store address under (x, y) within the long-tank hot-spot, for the
// geometry of the current scale and the tank on the monitor. A pointer above
// the top row counts as the top row, one below the bottom row as the bottom
// row; the left half of a row is its odd word, the right half its even word.
int LongTankWordAt(int x, int y, const GeometryValues& geometry, int selectedLongTank);

// The status texts of the hot-spots, spaced as the status bar shows them.
// `word` is a store address, 0..1023; an odd word also reads the pair it
// tops as a long word.
std::string LongTankWordText(const MachineState& machine, int word, int initialOrders);
std::string SequenceControlText(const MachineState& machine);
std::string OrderTankText(const MachineState& machine, int initialOrders);
std::string MultiplierText(const MachineState& machine);
std::string MultiplicandText(const MachineState& machine);
std::string AccumulatorText(const MachineState& machine);

}  // namespace edsac
