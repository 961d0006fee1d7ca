// Accumulator arithmetic, as the orders do it. Defined here, inline,
// because every arithmetic order runs through it.
//
// The orders work on the accumulator in two registers: the top part (17
// digits) and the three lower parts as one 54-digit number. Most orders
// touch only the top part; a multiplication adds its product to both
// halves without taking the four parts apart and putting them back.
// MachineState keeps the four parts; Widen and Narrow go between the two.
#pragma once

#include "core/machine_state.h"

namespace edsac {

// The 71-bit accumulator fits a 128-bit integer, a compiler extension.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// The accumulator's three lower parts.
inline constexpr std::uint64_t kLow54 = (std::uint64_t{1} << 54) - 1;

struct WideAccumulator {
    std::uint64_t high;  // part 0
    std::uint64_t low;   // parts 1 to 3
    bool operator==(const WideAccumulator&) const = default;
};

inline WideAccumulator Widen(const Quad& a) {
    return {static_cast<std::uint64_t>(a[0]), (static_cast<std::uint64_t>(a[1]) << 36) |
                                                  (static_cast<std::uint64_t>(a[2]) << 18) |
                                                  static_cast<std::uint64_t>(a[3])};
}

inline Quad Narrow(WideAccumulator a) {
    return {static_cast<std::int32_t>(a.high), static_cast<std::int32_t>((a.low >> 36) & kMask18),
            static_cast<std::int32_t>((a.low >> 18) & kMask18), static_cast<std::int32_t>(a.low & kMask18)};
}

// A 35-bit register value (top 17 + low 18 digits) as a signed integer.
inline std::int64_t PairValue(const Pair& p) {
    const auto bits = (static_cast<std::uint64_t>(p[0]) << 18) | static_cast<std::uint64_t>(p[1]);
    return static_cast<std::int64_t>(bits << 29) >> 29;  // sign-extend from digit 34
}

// Adds (or subtracts) a short or long operand, read as ReadStore reads it,
// to the accumulator's top 17 or 35 digits; the digits below are left
// alone, and what leaves the top is discarded.
template <bool kSubtract>
[[gnu::always_inline]] inline void AddOperand(WideAccumulator& acc, OrderWidth width, const Pair& v) {
    std::uint64_t high = acc.high;
    if (width == OrderWidth::Long) {
        const std::uint64_t part1 = static_cast<std::uint64_t>(v[1]) << 36;
        if (kSubtract) {
            acc.low -= part1;
            high -= acc.low >> 63;  // the borrow wrapped the 64 bits round
        } else {
            acc.low += part1;
            high += acc.low >> 54;
        }
        acc.low &= kLow54;
    }
    high = kSubtract ? high - static_cast<std::uint64_t>(v[0]) : high + static_cast<std::uint64_t>(v[0]);
    acc.high = high & kMask17;
}

// Adds a whole 71-digit value (the rounding constant).
inline void AddWhole(WideAccumulator& acc, WideAccumulator v) {
    const std::uint64_t low = acc.low + v.low;
    acc.high = (acc.high + v.high + (low >> 54)) & kMask17;
    acc.low = low & kLow54;
}

// acc += x * y (subtract with kSubtract), the exact product of two 35-bit
// two's-complement fractions aligned with the accumulator's binary point.
// x and y have 34 binary places, their product 68 and the accumulator 70,
// so the product lands two places up. One wide multiplication gives bit
// for bit what the machine's 34 steps of shift and add give. Sums modulo
// 2^71 need no sign extension: only the low 71 digits are kept.
template <bool kSubtract>
[[gnu::always_inline]] inline void MultiplyInto(WideAccumulator& acc, std::int64_t x, std::int64_t y) {
    // The two places are taken on x, whose 35 digits leave room for them in
    // 64 bits, so that the 128-bit product needs no shift of its own.
    const auto product = static_cast<UInt128>(static_cast<Int128>(x * 4) * y);
    const auto productLow = static_cast<std::uint64_t>(product) & kLow54;
    const auto productHigh = static_cast<std::uint64_t>(product >> 54);
    if constexpr (kSubtract) {
        const std::uint64_t sum = acc.low - productLow;
        acc.high = (acc.high - productHigh - (sum >> 63)) & kMask17;  // a borrow wraps the 64 bits round
        acc.low = sum & kLow54;
    } else {
        const std::uint64_t sum = acc.low + productLow;
        acc.high = (acc.high + productHigh + (sum >> 54)) & kMask17;
        acc.low = sum & kLow54;
    }
}

// The 71-digit accumulator as a signed integer and back.
inline Int128 AccumulatorValue(WideAccumulator acc) {
    const UInt128 bits = (static_cast<UInt128>(acc.high) << 54) | acc.low;
    return static_cast<Int128>(bits << 57) >> 57;  // sign-extend from digit 70
}

inline WideAccumulator AccumulatorFromValue(Int128 value) {
    const auto bits = static_cast<UInt128>(value);
    return {static_cast<std::uint64_t>(bits >> 54) & kMask17, static_cast<std::uint64_t>(bits) & kLow54};
}

// The number of places a shift order moves: one, plus one for every 0 digit
// below the lowest 1 of the order word. The function digits of R and L are
// never zero, so the lowest 1 is always found: only R and L orders may be
// asked about.
constexpr int ShiftPlaces(std::int32_t order) { return 1 + __builtin_ctz(static_cast<unsigned>(order & kMask17)); }

// Shifts the whole accumulator by `places` (arithmetic to the right,
// truncating; modular to the left), as that many one-place shifts would.
inline void ShiftAccumulatorRight(WideAccumulator& acc, int places) {
    acc = AccumulatorFromValue(AccumulatorValue(acc) >> places);
}

inline void ShiftAccumulatorLeft(WideAccumulator& acc, int places) {
    acc = AccumulatorFromValue(static_cast<Int128>(static_cast<UInt128>(AccumulatorValue(acc)) << places));
}

}  // namespace edsac
