#include "display/inspection_hints.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "peripherals/teleprinter.h"

namespace edsac {

namespace {

// The long-tank hot-spot at 100 per cent: its height, and the width of the
// left half, which holds the odd words.
constexpr int kLongTankSpotHeight = 176;
constexpr int kOddHalfWidth = 110;

constexpr int kLongTankRows = 16;
constexpr int kWordsPerTank = 32;

constexpr int kShortDigits = 6;
constexpr int kLongDigits = 11;
constexpr int kAccumulatorDigits = 21;

constexpr double kPart18 = 1.0 / 262144.0;  // 2^-18
constexpr double kPart16 = 1.0 / 65536.0;   // 2^-16

// A two-part register's text: its head, part 0 as an integer, both parts as
// a fraction.
std::string RegisterReading(const char* head, std::int32_t p0, std::int32_t p1) {
    return std::string(head) + IntegerText(p0) + "    Fraction = " + FractionText(p0, p1, 0, 0, kLongDigits);
}

}  // namespace

char ShortLengthLetter(int initialOrders) { return initialOrders == 1 ? 'S' : 'F'; }
char LongLengthLetter(int initialOrders) { return initialOrders == 1 ? 'L' : 'D'; }

std::string OrderText(std::int32_t word, int initialOrders) {
    const int function = (word >> 12) & 31;
    const int address = (word >> 1) & 1023;
    const char length = (word & 1) ? LongLengthLetter(initialOrders) : ShortLengthLetter(initialOrders);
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

int LongTankWordAt(int x, int y, const GeometryValues& geometry, int selectedLongTank) {
    const int pitch = geometry.LongTankRowPitch;
    // The sixteen rows are spread over the spot's whole height, which at
    // most scales is not quite sixteen row pitches.
    const int spread = y * kLongTankRows * pitch / Scaled(geometry.ScaleFactor, kLongTankSpotHeight);
    const int row = std::clamp(kLongTankRows - 1 - spread / pitch, 0, kLongTankRows - 1);
    const int even = kWordsPerTank * selectedLongTank + 2 * row;
    return x <= Scaled(geometry.ScaleFactor, kOddHalfWidth) ? even + 1 : even;
}

std::string LongTankWordText(const MachineState& machine, int word, int initialOrders) {
    const std::int32_t cell = machine.Store[word];
    const std::string n = std::to_string(word);
    const char s = ShortLengthLetter(initialOrders);
    std::string text = "      WORD " + n + "   Order = " + OrderText(cell, initialOrders) + "   Integer " +
                       n + s + " = " + IntegerText(cell);
    if (word % 2 == 0)
        return text + "   Fraction " + n + s + " = " + FractionText(cell, 0, 0, 0, kShortDigits);
    // The odd word is the top half of a long word: its fraction reads the pair.
    return text + "   Fraction " + std::to_string(word - 1) + LongLengthLetter(initialOrders) + " = " +
           FractionText(cell, machine.Store[word - 1], 0, 0, kLongDigits);
}

std::string SequenceControlText(const MachineState& machine) {
    return "      SEQUENCE CONTROL TANK = " + std::to_string(machine.OrderAddress);
}

std::string OrderTankText(const MachineState& machine, int initialOrders) {
    return "      ORDER TANK = " + OrderText(machine.OrderTank, initialOrders);
}

std::string MultiplierText(const MachineState& machine) {
    return RegisterReading("      MULTIPLIER    Integer = ", machine.Multiplier[0], machine.Multiplier[1]);
}

std::string MultiplicandText(const MachineState& machine) {
    return RegisterReading("      MULTIPLICAND    Integer = ", machine.Multiplicand[0],
                           machine.Multiplicand[1]);
}

std::string AccumulatorText(const MachineState& machine) {
    const Quad& a = machine.Accumulator;
    return "       ACCUMULATOR  Integer = " + IntegerText(a[0]) +
           "    Fraction = " + FractionText(a[0], a[1], a[2], a[3], kAccumulatorDigits);
}

}  // namespace edsac
