/*
 * Shifts v one place, carrying digits between parts down to the width's lowest; a negative lowest
 * part leaves v unchanged.
 */
#include "core/arithmetic.h"

namespace edsac {

void ShiftRight(OrderWidth width, std::int32_t* v) {
    // Lowest part first, so v[p - 1] still holds the digit it hands down.
    for (int p = detail::LowestPart(width); p >= 1; --p)
        v[p] = (v[p] >> 1) | ((v[p - 1] & 1) ? kSandwichDigit : 0);
    // Keeping the sign digit keeps a negative value negative.
    if (detail::LowestPart(width) >= 0) v[0] = (v[0] >> 1) | (v[0] & kSignDigit);
}

void ShiftLeft(OrderWidth width, std::int32_t* v) {
    const int lowest = detail::LowestPart(width);
    if (lowest < 0) return;
    // Each part takes its neighbour's top digit before the neighbour moves.
    v[0] = ((v[0] << 1) & kMask17) | ((lowest >= 1 && (v[1] & kSandwichDigit)) ? 1 : 0);
    for (int p = 1; p <= lowest; ++p)
        v[p] = ((v[p] << 1) & kMask18) | ((p < lowest && (v[p + 1] & kSandwichDigit)) ? 1 : 0);
}

}  // namespace edsac
