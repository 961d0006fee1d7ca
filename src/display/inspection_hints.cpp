#include "display/inspection_hints.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/registers.h"

namespace edsac {

namespace {

// The long-tank hot-spot at 100 per cent: its height, and the width of the
// left half, which holds the odd words.
constexpr int kLongTankSpotHeight = 176;
constexpr int kOddHalfWidth = 110;

constexpr int kLongTankRows = 16;
constexpr int kWordsPerTank = 32;

// A two-part register's text: its name, part 0 as an integer, both parts
// as a fraction.
std::string RegisterReading(RegisterId id, const Pair& parts) {
    return "      " + RegisterCapitals(RegisterName(id)) + "    Integer = " + IntegerText(parts[0]) +
           "    Fraction = " + FractionText(parts[0], parts[1], 0, 0, kLongFractionDigits);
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
    return "      " + RegisterCapitals(kSequenceControlName) +
           " TANK    Last order = " + std::to_string(machine.OrderAddress) +
           "    Next order = " + std::to_string(machine.SequenceControlTank & (kStoreSize - 1));
}

std::string OrderTankText(const MachineState& machine, int initialOrders) {
    return "      " + RegisterCapitals(RegisterName(RegisterId::kOrderTank)) + " = " +
           OrderText(machine.OrderTank, initialOrders);
}

std::string MultiplierText(const MachineState& machine) {
    return RegisterReading(RegisterId::kMultiplier, machine.Multiplier);
}

std::string MultiplicandText(const MachineState& machine) {
    return RegisterReading(RegisterId::kMultiplicand, machine.Multiplicand);
}

std::string AccumulatorText(const MachineState& machine) {
    const Quad& a = machine.Accumulator;
    return "       " + RegisterCapitals(RegisterName(RegisterId::kAccumulator)) + "  Integer = " + IntegerText(a[0]) +
           "    Fraction = " + FractionText(a[0], a[1], a[2], a[3], kAccumulatorFractionDigits);
}

}  // namespace edsac
