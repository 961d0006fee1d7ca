// What the editor shows of a tape line's load: the address beside the line
// (like an assembler listing's), and the hint that reads its words.
#pragma once

#include <span>
#include <string>

#include "tape_check/tape_check.h"

namespace edsac {

// "64"; inside a block begun by G K, the address relative to θ as well,
// "67 θ+3"; a line that gave several words, its first and last cell,
// "64–66" (or "64…" when they are not one run); empty for a line that gave
// none. UTF-8.
std::string LineLabel(std::span<const LoadedWord> words);

// One word: where it went, the order as the machine holds it and what it
// does, and its values as a number, on three lines:
//   "Loads 67 (θ+3): A 64 F"
//   "add the short number in 64 to the accumulator"
//   "as a number: -16256 = -0.248047"
std::string WordHint(const LoadedWord& word, int initialOrders);

// The hints of a line's words, a blank line between them.
std::string LineHint(std::span<const LoadedWord> words, int initialOrders);

}  // namespace edsac
