// The two fixed programs that Start places at the bottom of the store, one
// word per tick of the loading timer; obeying them reads a program tape.
#pragma once

#include <cstdint>

namespace edsac {

inline constexpr std::int32_t kEndMark = 999;
inline constexpr int kInitialOrders1Length = 31;
inline constexpr int kInitialOrders2Length = 41;

// The table a setting selects: 1 selects Initial Orders 1, anything else 2.
int InitialOrdersTable(std::int32_t setting);
int InitialOrdersLength(int table);
// The word at `index` of the table; the end mark at and past the table's end.
std::int32_t InitialOrderWord(int table, int index);

}  // namespace edsac
