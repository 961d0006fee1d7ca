// The word inspection hints: the status-bar texts that read the store word or
// register under the pointer as an order, an integer and a decimal fraction,
// and the rule that finds which long-tank word the pointer is over. Plain
// text: the machine window puts it into the main window's status bar.
#pragma once

#include <string>

#include "core/machine_state.h"
#include "core/word_text.h"
#include "display/geometry_values.h"

namespace edsac {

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
