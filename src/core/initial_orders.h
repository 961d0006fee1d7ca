// The two fixed programs that Start places at the bottom of the store, one
// word per tick of the loading timer; obeying them reads a program tape.
#pragma once

#include <cstdint>

namespace edsac {

inline constexpr std::int32_t kEndMark = 999;
inline constexpr int kInitialOrders1Length = 31;
inline constexpr int kInitialOrders2Length = 41;

// Initial Orders 2's own working cells, past the table: θ, the block start
// that G K and its kind set, lives in 42, and every word of the tape is
// stored by the order they plant in 22. A write into 42 by any other order
// is a control combination setting θ, not a word of the tape.
inline constexpr int kInitialOrders2ThetaCell = 42;
inline constexpr int kInitialOrders2StoringOrder = 22;
static_assert(kInitialOrders2StoringOrder < kInitialOrders2Length && kInitialOrders2ThetaCell > kInitialOrders2Length);

// The table a setting selects: 1 selects Initial Orders 1, anything else 2.
int InitialOrdersTable(std::int32_t setting);
int InitialOrdersLength(int table);
// The word at `index` of the table; the end mark at and past the table's end.
std::int32_t InitialOrderWord(int table, int index);

}  // namespace edsac
