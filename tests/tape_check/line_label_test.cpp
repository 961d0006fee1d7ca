/*
 * Checks the short label and the longer hint made from the words a line loads, and the
 * plain-English meaning given to one order. The LoadedWord values are built by hand, in the order
 * address, word, line, first column, last column, θ (-1: none), so no tape is read.
 */
#include "tape_check/line_label.h"

#include <gtest/gtest.h>

#include <vector>

#include "tape_check/order_meaning.h"

namespace edsac {
namespace {

// Packs an order into a 17-bit word: function code from bit 12 up, address from bit 1, length in
// bit 0. Order(28, 64) is 28 * 4096 + 128 = 114816.
constexpr std::int32_t Order(int function, int address, bool isLong = false) {
    return function * 4096 + address * 2 + (isLong ? 1 : 0);
}

TEST(LineLabel, TellsTheAddressTheBlockAndTheRun) {
    const LoadedWord plain{64, 0, 0, 0, 4, -1};
    const LoadedWord inBlock{67, 0, 0, 0, 4, 64};
    const LoadedWord belowBlock{45, 0, 0, 0, 4, 64};
    // The offset is the address less θ: 67 - 64 gives θ+3, while 45 lies below θ and gets none.
    // Neighbouring words show both ends of the run and the first one's offset; a gap, as from 64
    // to 70, shows the first address and an ellipsis.
    const struct {
        std::vector<LoadedWord> words;
        std::string label;
    } cases[] = {
        {{}, ""},
        {{plain}, "64"},
        {{inBlock}, "67 θ+3"},
        {{belowBlock}, "45"},
        {{plain, {65, 0, 0, 6, 9, -1}, {66, 0, 0, 11, 14, -1}}, "64–66"},
        {{inBlock, {68, 0, 0, 6, 9, 64}}, "67–68 θ+3"},
        {{plain, {70, 0, 0, 6, 9, -1}}, "64…"},
    };
    for (const auto& c : cases) EXPECT_EQ(LineLabel(c.words), c.label);
}

TEST(LineLabel, AHintReadsTheWordAsTheMachineHoldsIt) {
    // Bit 16 is the sign: 114816 - 131072 = -16256, and over 65536 that is -0.248047.
    const LoadedWord add{67, Order(28, 64), 2, 0, 4, 64};
    EXPECT_EQ(WordHint(add, 2),
              "Loads 67 (θ+3): A 64 F\n"
              "add the short number in 64 to the accumulator\n"
              "as a number: -16256 = -0.248047");
    EXPECT_EQ(WordHint(add, 1).rfind("Loads 67 (θ+3): A 64 S\n", 0), 0u) << "under Initial Orders 1";

    // 11 is 0 * 4096 + 5 * 2 + 1: letter P, address 5, long.
    const LoadedWord constant{70, 11, 5, 0, 4, -1};
    EXPECT_EQ(WordHint(constant, 2),
              "Loads 70: P 5 D\n"
              "names no order: obeyed, it stops the machine\n"
              "as a number: 11 = 0.000168");
    EXPECT_EQ(LineHint(std::vector<LoadedWord>{constant, constant}, 2),
              WordHint(constant, 2) + "\n\n" + WordHint(constant, 2));
}

// A shift's length is the position of the lowest 1 in the word, plus one. Order(4, 2) has it in
// bit 2, so 3 places; Order(4, 0) has only bit 14, from the function code, so 15; Order(25, 0) has
// bit 12, so 13.
TEST(OrderMeaning, EveryOrderInAFewWords) {
    const struct {
        std::int32_t word;
        const char* meaning;
    } cases[] = {
        {Order(28, 64), "add the short number in 64 to the accumulator"},
        {Order(28, 64, true), "add the long number in 64 to the accumulator"},
        {Order(12, 10), "subtract the short number in 10 from the accumulator"},
        {Order(21, 8), "copy the short number in 8 into the multiplier"},
        {Order(31, 8), "multiply the short number in 8 by the multiplier and add the product to the accumulator"},
        {Order(22, 8, true),
         "multiply the long number in 8 by the multiplier and subtract the product from the accumulator"},
        {Order(30, 8), "add the short number in 8 AND the multiplier (collate) to the accumulator"},
        {Order(5, 100), "store the accumulator as a short number in 100 and clear it"},
        {Order(7, 100, true), "store the accumulator as a long number in 100 and keep it"},
        {Order(3, 70), "jump to 70 if the accumulator is positive or zero"},
        {Order(27, 70), "jump to 70 if the accumulator is negative"},
        {Order(4, 0, true), "shift the accumulator right 1 places"},
        {Order(4, 2), "shift the accumulator right 3 places"},
        {Order(4, 0), "shift the accumulator right 15 places"},
        {Order(25, 0), "shift the accumulator left 13 places"},
        {Order(6, 0), "round the accumulator to 34 binary places"},
        {Order(26, 0), "do nothing"},
        {Order(8, 40), "read the next character of the tape into 40"},
        {Order(9, 36), "print the character whose code is in 36"},
        {Order(17, 31), "store the code of the last character printed in 31"},
        {Order(13, 0), "stop the machine and ring the bell"},
        {Order(0, 5), "names no order: obeyed, it stops the machine"},
        {Order(14, 5), "names no order: obeyed, it stops the machine"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderMeaning(c.word), c.meaning);
        // The expected flag is read off the wording, which ties the two functions together.
        EXPECT_EQ(NamesAnOrder(c.word), std::string(c.meaning).rfind("names no order", 0) != 0);
    }
}

}  // namespace
}  // namespace edsac
