#include "core/word_text.h"
#include "core/order_word.h"

#include "core/machine_state.h"
#include "peripherals/tape_code.h"

namespace edsac {

namespace {
constexpr double kPart18 = 1.0 / 262144.0;  // 2^-18
constexpr double kPart16 = 1.0 / 65536.0;   // 2^-16
}  // namespace

char ShortLengthLetter(int initialOrders) { return initialOrders == 1 ? 'S' : 'F'; }
char LongLengthLetter(int initialOrders) { return initialOrders == 1 ? 'L' : 'D'; }

std::string OrderText(std::int32_t word, int initialOrders) {
    const int function = FunctionCodeOf(word);
    const int address = AddressOf(word);
    const char length = IsLongOrder(word) ? LongLengthLetter(initialOrders) : ShortLengthLetter(initialOrders);
    return std::string(1, kLiteralCodeTable[function]) + ' ' + std::to_string(address) + ' ' + length;
}

std::string IntegerText(std::int32_t word) { return std::to_string((word & 0xffff) - (word & kSignDigit)); }

std::string FractionText(std::int32_t p0, std::int32_t p1, std::int32_t p2, std::int32_t p3, int digits) {
    // A negative value is read as the complement of every part. The parts a
    // value lacks come in as 0 and turn into all ones, which stands in for
    // the unit that a two's complement negation adds.
    const bool negative = (p0 & kSignDigit) != 0;
    const std::int32_t flip17 = negative ? kMask17 : 0;
    const std::int32_t flip18 = negative ? kMask18 : 0;
    const double a0 = (p0 ^ flip17) & kMask17;
    const double a1 = (p1 ^ flip18) & kMask18;
    const double a2 = (p2 ^ flip18) & kMask18;
    const double a3 = (p3 ^ flip18) & kMask18;
    double v = (((a3 * kPart18 + a2) * kPart18 + a1) * kPart18 + a0) * kPart16;

    double half = 0.5;
    for (int i = 0; i < digits; ++i) half /= 10;
    v += half;

    // -1, and anything within half a unit of the last digit below one, has
    // no "0." form; read digit by digit it would begin with a digit of ten.
    if (v >= 1.0) return (negative ? "-1." : "1.") + std::string(static_cast<std::size_t>(digits), '0');

    std::string text = negative ? "-0." : "0.";
    for (int i = 0; i < digits; ++i) {
        v *= 10;
        const int k = static_cast<int>(v);
        text += static_cast<char>('0' + k);
        v -= k;
    }
    return text;
}

}  // namespace edsac
