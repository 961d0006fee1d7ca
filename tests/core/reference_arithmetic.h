// The accumulator arithmetic worked the slow way, part by part with carries
// between the parts, and the machine's own multiplication of 34 steps of
// shift and add: the reference the orders' arithmetic must agree with bit
// for bit.
#pragma once

#include "core/machine_state.h"

namespace edsac::test {

// The lowest part a width covers; -1 for none.
constexpr int LowestPart(OrderWidth width) {
    switch (width) {
        case OrderWidth::Short: return 0;
        case OrderWidth::Long: return 1;
        case OrderWidth::Full: return 3;
    }
    return -1;
}

// v has as many parts as the width covers (1, 2 or 4); parts the width does
// not cover are left alone. What leaves the top is discarded.
inline void AddParts(std::int32_t* acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t carry = 0;
    const int lowest = LowestPart(width);
    for (int p = lowest; p >= 1; --p) {
        const std::int32_t s = acc[p] + v[p] + carry;
        carry = (s >> 18) & 1;
        acc[p] = s & kMask18;
    }
    if (lowest >= 0) acc[0] = (acc[0] + v[0] + carry) & kMask17;
}

inline void SubtractParts(std::int32_t* acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t borrow = 0;
    const int lowest = LowestPart(width);
    for (int p = lowest; p >= 1; --p) {
        const std::int32_t d = acc[p] - v[p] - borrow;
        borrow = d < 0 ? 1 : 0;
        acc[p] = d & kMask18;
    }
    if (lowest >= 0) acc[0] = (acc[0] - v[0] - borrow) & kMask17;
}

// One place, arithmetic: the sign digit stays and is copied downwards; the
// digit leaving the bottom is lost.
inline void ShiftRight(OrderWidth width, std::int32_t* v) {
    for (int p = LowestPart(width); p >= 1; --p) v[p] = (v[p] >> 1) | ((v[p - 1] & 1) ? kSandwichDigit : 0);
    if (LowestPart(width) >= 0) v[0] = (v[0] >> 1) | (v[0] & kSignDigit);
}

// One place: the digit leaving the sign position is lost.
inline void ShiftLeft(OrderWidth width, std::int32_t* v) {
    const int lowest = LowestPart(width);
    if (lowest < 0) return;
    // Each part takes its neighbour's top digit before the neighbour moves.
    v[0] = ((v[0] << 1) & kMask17) | ((lowest >= 1 && (v[1] & kSandwichDigit)) ? 1 : 0);
    for (int p = 1; p <= lowest; ++p)
        v[p] = ((v[p] << 1) & kMask18) | ((p < lowest && (v[p + 1] & kSandwichDigit)) ? 1 : 0);
}

// acc += x * y (subtract when `subtract`): the multiplicand shifted down
// into the accumulator's alignment, then one step per multiplier digit,
// and the multiplier's sign digit taken off at the end.
inline void ReferenceMultiply(Quad& acc, const Pair& x, const Pair& y, bool subtract) {
    Quad w{x[0], x[1], 0, 0};
    Pair m = y;
    for (int i = 0; i < 34; ++i) ShiftRight(OrderWidth::Full, w.data());
    for (int i = 0; i < 34; ++i) {
        if (m[1] & 1) {
            if (subtract)
                SubtractParts(acc.data(), OrderWidth::Full, w.data());
            else
                AddParts(acc.data(), OrderWidth::Full, w.data());
        }
        ShiftRight(OrderWidth::Long, m.data());
        ShiftLeft(OrderWidth::Full, w.data());
    }
    if (m[0] & kSignDigit) {
        if (subtract)
            AddParts(acc.data(), OrderWidth::Long, w.data());
        else
            SubtractParts(acc.data(), OrderWidth::Long, w.data());
    }
}

}  // namespace edsac::test
