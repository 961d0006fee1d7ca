// Accumulator arithmetic: additions with carries between the parts, one-place
// shifts of multi-part values, and the product of two 35-bit fractions.
// Defined here, inline, because every arithmetic order runs through them.
#pragma once

#include "core/machine_state.h"

namespace edsac {

// The 71-bit accumulator fits a 128-bit integer, a compiler extension.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

namespace detail {

constexpr int kAccumulatorBits = 71;
constexpr UInt128 kAccumulatorMask = (static_cast<UInt128>(1) << kAccumulatorBits) - 1;

// The lowest part a width covers; -1 for none.
constexpr int LowestPart(OrderWidth width) {
    switch (width) {
        case OrderWidth::Short: return 0;
        case OrderWidth::Long: return 1;
        case OrderWidth::Full: return 3;
    }
    return -1;
}

// A 35-bit register value (top 17 + low 18 bits) as a signed integer.
inline std::int64_t PairValue(const Pair& p) {
    const auto bits = (static_cast<std::uint64_t>(p[0]) << 18) | static_cast<std::uint64_t>(p[1]);
    return static_cast<std::int64_t>(bits << 29) >> 29;  // sign-extend from digit 34
}

// The accumulator's 71 digits, not sign-extended.
inline UInt128 AccumulatorBits(const Quad& acc) {
    return (static_cast<UInt128>(acc[0]) << 54) |
           static_cast<UInt128>((static_cast<std::uint64_t>(acc[1]) << 36) |
                                          (static_cast<std::uint64_t>(acc[2]) << 18) |
                                          static_cast<std::uint64_t>(acc[3]));
}

}  // namespace detail

// v has as many parts as the width covers (1, 2 or 4); parts the width does
// not cover are left alone. What leaves the top is discarded.
inline void AddToAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t carry = 0;
    const int lowest = detail::LowestPart(width);
    for (int p = lowest; p >= 1; --p) {
        const std::int32_t s = acc[p] + v[p] + carry;
        carry = (s >> 18) & 1;
        acc[p] = s & kMask18;
    }
    if (lowest >= 0) acc[0] = (acc[0] + v[0] + carry) & kMask17;
}

inline void SubtractFromAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t borrow = 0;
    const int lowest = detail::LowestPart(width);
    for (int p = lowest; p >= 1; --p) {
        const std::int32_t d = acc[p] - v[p] - borrow;
        borrow = d < 0 ? 1 : 0;
        acc[p] = d & kMask18;
    }
    if (lowest >= 0) acc[0] = (acc[0] - v[0] - borrow) & kMask17;
}

// One place, arithmetic: the sign digit stays and is copied downwards; the
// digit leaving the bottom is lost.
void ShiftRight(OrderWidth width, std::int32_t* v);
// One place: the digit leaving the sign position is lost.
void ShiftLeft(OrderWidth width, std::int32_t* v);

// The 71-bit accumulator as a signed integer and back.
inline Int128 AccumulatorValue(const Quad& acc) {
    UInt128 u = detail::AccumulatorBits(acc);
    if (acc[0] & kSignDigit) u |= ~detail::kAccumulatorMask;  // sign-extend from digit 70
    return static_cast<Int128>(u);
}

inline Quad AccumulatorFromValue(Int128 value) {
    const auto u = static_cast<UInt128>(value);
    const auto low = static_cast<std::uint64_t>(u);
    return {static_cast<std::int32_t>(static_cast<std::uint64_t>(u >> 54) & kMask17),
            static_cast<std::int32_t>((low >> 36) & kMask18), static_cast<std::int32_t>((low >> 18) & kMask18),
            static_cast<std::int32_t>(low & kMask18)};
}

// Shifts the whole accumulator by `places` (arithmetic to the right,
// truncating; modular to the left), as that many one-place shifts would.
inline void ShiftAccumulatorRight(Quad& acc, int places) { acc = AccumulatorFromValue(AccumulatorValue(acc) >> places); }

inline void ShiftAccumulatorLeft(Quad& acc, int places) {
    acc = AccumulatorFromValue(static_cast<Int128>(static_cast<UInt128>(AccumulatorValue(acc)) << places));
}

// acc += x * y (subtract when `subtract`), the exact product of two 35-bit
// two's-complement fractions aligned with the accumulator's binary point.
// x and y have 34 binary places, their product 68 and the accumulator 70, so
// the product lands two places up. One wide multiplication gives bit for
// bit what the machine's 34 steps of shift and add give.
inline void MultiplyIntoAccumulator(Quad& acc, const Pair& x, const Pair& y, bool subtract) {
    // Sums modulo 2^71 need no sign extension: only the low 71 digits of
    // the result are kept. They are worked in two 64-bit halves, the low 54
    // digits (parts 1 to 3) and the top 17 (part 0), so that no 128-bit
    // value has to pass through memory.
    constexpr std::uint64_t kLow54 = (std::uint64_t{1} << 54) - 1;
    const auto product =
        static_cast<UInt128>(static_cast<Int128>(detail::PairValue(x)) * detail::PairValue(y)) << 2;
    const auto productLow = static_cast<std::uint64_t>(product) & kLow54;
    const auto productHigh = static_cast<std::uint64_t>(product >> 54);
    const std::uint64_t low = (static_cast<std::uint64_t>(acc[1]) << 36) |
                              (static_cast<std::uint64_t>(acc[2]) << 18) | static_cast<std::uint64_t>(acc[3]);
    std::uint64_t sum;
    std::uint64_t high = static_cast<std::uint64_t>(acc[0]);
    if (subtract) {
        sum = low - productLow;
        high = high - productHigh - (sum >> 63);  // a borrow wraps the 64 bits round
    } else {
        sum = low + productLow;
        high = high + productHigh + (sum >> 54);
    }
    acc = {static_cast<std::int32_t>(high & kMask17), static_cast<std::int32_t>((sum >> 36) & kMask18),
           static_cast<std::int32_t>((sum >> 18) & kMask18), static_cast<std::int32_t>(sum & kMask18)};
}

}  // namespace edsac
