#include "display/inspection_hints.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace edsac {

namespace {

// The long-tank hot-spot at 100 per cent: its height, and the width of the
// left half, which holds the odd words.
constexpr int kLongTankSpotHeight = 176;
constexpr int kOddHalfWidth = 110;

constexpr int kLongTankRows = 16;
constexpr int kWordsPerTank = 32;

// A two-part register's text: its head, part 0 as an integer, both parts as
// a fraction.
std::string RegisterReading(const char* head, std::int32_t p0, std::int32_t p1) {
    return std::string(head) + IntegerText(p0) + "    Fraction = " + FractionText(p0, p1, 0, 0, kLongFractionDigits);
}

}  // namespace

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
    std::string text = "      WORD " + n + "   Order = " + OrderText(cell, initialOrders) + "   Integer " + n + s +
                       " = " + IntegerText(cell);
    if (word % 2 == 0) return text + "   Fraction " + n + s + " = " + FractionText(cell, 0, 0, 0, kShortFractionDigits);
    // The odd word is the top half of a long word: its fraction reads the pair.
    return text + "   Fraction " + std::to_string(word - 1) + LongLengthLetter(initialOrders) + " = " +
           FractionText(cell, machine.Store[word - 1], 0, 0, kLongFractionDigits);
}

// The screen shows the address the last order came from; the next order's
// address stands beside it, each named, so that neither is read for the
// other.
std::string SequenceControlText(const MachineState& machine) {
    return "      SEQUENCE CONTROL TANK    Last order = " + std::to_string(machine.OrderAddress) +
           "    Next order = " + std::to_string(machine.SequenceControlTank & (kStoreSize - 1));
}

std::string OrderTankText(const MachineState& machine, int initialOrders) {
    return "      ORDER TANK = " + OrderText(machine.OrderTank, initialOrders);
}

std::string MultiplierText(const MachineState& machine) {
    return RegisterReading("      MULTIPLIER    Integer = ", machine.Multiplier[0], machine.Multiplier[1]);
}

std::string MultiplicandText(const MachineState& machine) {
    return RegisterReading("      MULTIPLICAND    Integer = ", machine.Multiplicand[0], machine.Multiplicand[1]);
}

std::string AccumulatorText(const MachineState& machine) {
    const Quad& a = machine.Accumulator;
    return "       ACCUMULATOR  Integer = " + IntegerText(a[0]) +
           "    Fraction = " + FractionText(a[0], a[1], a[2], a[3], kAccumulatorFractionDigits);
}

}  // namespace edsac
