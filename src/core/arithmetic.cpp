#include "core/arithmetic.h"

namespace edsac {

namespace {

constexpr int kAccumulatorBits = 71;
constexpr unsigned __int128 kAccumulatorMask = (static_cast<unsigned __int128>(1) << kAccumulatorBits) - 1;

int LowestPart(OrderWidth width) {
    switch (width) {
        case OrderWidth::Short: return 0;
        case OrderWidth::Long: return 1;
        case OrderWidth::Full: return 3;
    }
    return -1;
}

}  // namespace

void AddToAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t carry = 0;
    for (int p = LowestPart(width); p >= 1; --p) {
        const std::int32_t s = acc[p] + v[p] + carry;
        carry = (s & 0x40000) ? 1 : 0;
        acc[p] = s & kMask18;
    }
    if (LowestPart(width) >= 0) acc[0] = (acc[0] + v[0] + carry) & kMask17;
}

void SubtractFromAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    std::int32_t borrow = 0;
    for (int p = LowestPart(width); p >= 1; --p) {
        const std::int32_t d = acc[p] - v[p] - borrow;
        borrow = d < 0 ? 1 : 0;
        acc[p] = d & kMask18;
    }
    if (LowestPart(width) >= 0) acc[0] = (acc[0] - v[0] - borrow) & kMask17;
}

void ShiftRight(OrderWidth width, std::int32_t* v) {
    for (int p = LowestPart(width); p >= 1; --p)
        v[p] = (v[p] >> 1) | ((v[p - 1] & 1) ? kSandwichDigit : 0);
    if (LowestPart(width) >= 0) v[0] = (v[0] >> 1) | (v[0] & kSignDigit);
}

void ShiftLeft(OrderWidth width, std::int32_t* v) {
    const int lowest = LowestPart(width);
    if (lowest < 0) return;
    v[0] = ((v[0] << 1) & kMask17) | ((lowest >= 1 && (v[1] & kSandwichDigit)) ? 1 : 0);
    for (int p = 1; p <= lowest; ++p)
        v[p] = ((v[p] << 1) & kMask18) | ((p < lowest && (v[p + 1] & kSandwichDigit)) ? 1 : 0);
}

__int128 AccumulatorValue(const Quad& acc) {
    unsigned __int128 u = static_cast<unsigned __int128>(acc[0]) << 54;
    u |= static_cast<unsigned __int128>(acc[1]) << 36;
    u |= static_cast<unsigned __int128>(acc[2]) << 18;
    u |= static_cast<unsigned __int128>(acc[3]);
    // Sign-extend from bit 70.
    if (u >> (kAccumulatorBits - 1)) u |= ~kAccumulatorMask;
    return static_cast<__int128>(u);
}

Quad AccumulatorFromValue(__int128 value) {
    const unsigned __int128 u = static_cast<unsigned __int128>(value) & kAccumulatorMask;
    return {static_cast<std::int32_t>(u >> 54) & kMask17, static_cast<std::int32_t>(u >> 36) & kMask18,
            static_cast<std::int32_t>(u >> 18) & kMask18, static_cast<std::int32_t>(u) & kMask18};
}

void ShiftAccumulatorRight(Quad& acc, int places) {
    acc = AccumulatorFromValue(AccumulatorValue(acc) >> places);
}

void ShiftAccumulatorLeft(Quad& acc, int places) {
    const unsigned __int128 u = static_cast<unsigned __int128>(AccumulatorValue(acc)) << places;
    acc = AccumulatorFromValue(static_cast<__int128>(u & kAccumulatorMask));
}

namespace {
// A 35-bit register value (top 17 + low 18 bits) as a signed integer.
std::int64_t PairValue(const Pair& p) {
    std::int64_t v = (static_cast<std::int64_t>(p[0]) << 18) | p[1];
    if (p[0] & kSignDigit) v -= static_cast<std::int64_t>(1) << 35;
    return v;
}
}  // namespace

void MultiplyIntoAccumulator(Quad& acc, const Pair& x, const Pair& y, bool subtract) {
    // x and y are fractions of 34 binary places; their product has 68, and
    // the accumulator's 70, so the product lands two places up. Working in
    // one wide integer gives bit for bit what the machine's 34 steps of
    // shift-and-add give, at a fraction of the cost.
    const __int128 product = static_cast<__int128>(PairValue(x)) * PairValue(y) * 4;
    const __int128 a = AccumulatorValue(acc);
    acc = AccumulatorFromValue(subtract ? a - product : a + product);
}

}  // namespace edsac
