/*
 * Lays the store out as text, a line per cell in address order. StoreListing joins the lines that
 * ListingLine makes, and Column pads each field to its width. A text wider than its column is kept
 * whole and pushes the rest of the line to the right.
 */
#include "cli/store_listing.h"

#include "core/machine_state.h"
#include "core/word_text.h"

namespace edsac {

namespace {

constexpr int kAddressWidth = 4;
constexpr int kOrderWidth = 8;     // "V 1023 D"
constexpr int kIntegerWidth = 6;   // "-65536"
constexpr int kFractionWidth = 9;  // "-0.500000"
constexpr int kLongWidth = 14;     // "-0.50000000000"

void Column(std::string& line, const std::string& text, int width, bool left = false) {
    // The sizes are compared before subtracting because the difference is unsigned and would wrap
    // for a long text.
    const std::size_t pad = text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0;
    if (!left) line.append(pad, ' ');
    line += text;
    if (left) line.append(pad, ' ');
}

}  // namespace

std::string ListingLine(const MachineState& m, int address, int initialOrders) {
    const std::int32_t cell = m.Store[address];
    std::string line;
    Column(line, std::to_string(address), kAddressWidth);
    line += "  ";
    Column(line, OrderText(cell, initialOrders), kOrderWidth, true);
    line += "  ";
    Column(line, IntegerText(cell), kIntegerWidth);
    line += "  ";
    Column(line, FractionText(cell, 0, 0, 0, kShortFractionDigits), kFractionWidth);
    // Cell 9 is paired with cell 8; the odd test also keeps address - 1 from going below 0.
    if (address % 2 == 1) {
        line += "  ";
        Column(line, FractionText(cell, m.Store[address - 1], 0, 0, kLongFractionDigits), kLongWidth);
    }
    return line;
}

std::string StoreListing(const MachineState& m, int initialOrders) {
    std::string text;
    // An even line takes 34 characters with its line end and an odd one 50, so 48 each is enough
    // while the columns fit.
    text.reserve(static_cast<std::size_t>(kStoreSize) * 48);
    for (int address = 0; address < kStoreSize; ++address) {
        text += ListingLine(m, address, initialOrders);
        text += '\n';
    }
    return text;
}

}  // namespace edsac
