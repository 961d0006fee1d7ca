// The one record of the simulated EDSAC and the primitive operations on it.
//
// Word formats (all held as non-negative integers within masks):
//   short word  17 bits, two's complement, bit 16 the sign digit
//   long word   35 bits in the cell pair 2k (low 17 bits + sandwich digit in
//               bit 17) and 2k+1 (high 17 bits)
//   order word  function x 4096 + address x 2 + length (F = 0, D = 1)
//   accumulator 71 bits in four parts: 17 + 18 + 18 + 18
#pragma once

#include <array>
#include <cstdint>

#include "core/order_word.h"

namespace edsac {

class Host;

inline constexpr int kStoreSize = 1024;
inline constexpr std::int32_t kMask17 = 0x1ffff;
inline constexpr std::int32_t kMask18 = 0x3ffff;
inline constexpr std::int32_t kSignDigit = 0x10000;
inline constexpr std::int32_t kSandwichDigit = 0x20000;

enum class OrderWidth : int { Short = 0, Long = 1, Full = 2 };

using Pair = std::array<std::int32_t, 2>;  // part 0 = top 17 bits, part 1 = low 18
using Quad = std::array<std::int32_t, 4>;  // accumulator shape

struct MachineState {
    std::array<std::int32_t, kStoreSize> Store{};
    std::int32_t SequenceControlTank = 0;
    std::int32_t OrderAddress = 0;
    std::int32_t OrderTank = 0;
    std::int32_t OrderFunction = 0;
    std::int32_t OperandAddress = 0;
    std::int32_t OperandLong = 0;
    // The address of the last E or G order whose jump was taken, -1 until
    // one is: since it, the machine has obeyed its orders one after another,
    // so it tells how the machine came to the order it stands at. A
    // register, not a history: one store per jump taken.
    std::int32_t LastJumpFrom = -1;
    Quad Accumulator{};
    Pair Multiplier{};
    Pair Multiplicand{};
    std::int32_t LastOutputCode = 0;
    std::int32_t SimTime = 0;  // units of 0.1 ms
    bool Running = false;
    bool Halted = false;
    bool Resumable = false;
    Quad RoundingConstant{};
};

// Rounding constant set, running cleared, store cleared, registers reset.
void ClearMachine(MachineState& m, Host& host);
void ClearStore(MachineState& m, Host& host);
void ResetRegisters(MachineState& m, Host& host);

// Short: the word at `address` without its sandwich digit. Long: the pair
// whose even address is `address` with bit 0 cleared. Other widths: nothing.
inline void ReadStore(const MachineState& m, OrderWidth width, int address, Pair& destination) {
    if (width == OrderWidth::Short) {
        destination = {m.Store[address] & kMask17, 0};
    } else if (width == OrderWidth::Long) {
        const int even = address & ~1;
        destination = {m.Store[even + 1], m.Store[even]};
    }
}

// Short keeps the cell's sandwich digit; Long sets it from the source's
// part 1. The source is a copy, so it may be the destination's own register.
inline void WriteStore(MachineState& m, OrderWidth width, int address, Pair source) {
    if (width == OrderWidth::Short) {
        m.Store[address] = (m.Store[address] & kSandwichDigit) | source[0];
    } else if (width == OrderWidth::Long) {
        const int even = address & ~1;
        m.Store[even + 1] = source[0];
        m.Store[even] = source[1];
    }
}

}  // namespace edsac
