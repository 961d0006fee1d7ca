// The --listing text: the store after the run, a line per cell, each word
// read the ways the machine window's store hints read it. Fixed columns, two
// spaces apart, all right-aligned but the order, no trailing spaces:
//   address (4)  order (8)  integer (6)  fraction (9)  [long fraction (14)]
// for example
//      8  A 5 F     -16374  -0.249847
//      9  U 6 F      28684   0.437683   0.43768978177
#pragma once

#include <string>

namespace edsac {

struct MachineState;

// Address, order, integer and fraction (6 digits) of the cell; an odd cell,
// the top half of a long word, adds the fraction of the pair (11 digits).
std::string ListingLine(const MachineState& m, int address, int initialOrders);
// Lines for the cells 0..1023, each ending with a line end.
std::string StoreListing(const MachineState& m, int initialOrders);

}  // namespace edsac
