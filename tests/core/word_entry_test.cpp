/*
 * Checks that typed text is read as a 17-bit store word, or refused with a message that tells the
 * user why. Tables of cases pair a text and a choice of initial orders with the word or error
 * expected, and each row goes through ReadWordEntry on its own, with no state carried over. The
 * last test goes the other way: it writes words out with the store view's text functions and reads
 * them back, so reader and writers have to agree.
 */
#include "core/word_entry.h"

#include <gtest/gtest.h>

#include "core/machine_state.h"
#include "core/word_text.h"

namespace edsac {
namespace {

struct Readable {
    const char* text;
    // 1 or 2. It decides the length letters an order may end with: S or L under 1, F or D under 2,
    // for short and long.
    int initialOrders;
    // Negative values are in two's complement over 17 bits, so -3 is 0x20000 - 3 = 0x1fffd. A
    // fraction is scaled by 2^16: 0.25 gives 16384, or 0x4000.
    std::int32_t word;
};

TEST(WordEntry, ReadsOrdersAndNumbers) {
    // A leading point does not settle the kind of entry: ". 7 D" is an order, while ".5" is a
    // fraction.
    const Readable cases[] = {
        {"A 5 F", 2, MakeOrder(FunctionCode::A, 5, false)},
        {"A5F", 2, MakeOrder(FunctionCode::A, 5, false)},
        {"  a 5 f  ", 2, MakeOrder(FunctionCode::A, 5, false)},
        {"T 100 D", 2, MakeOrder(FunctionCode::T, 100, true)},
        {"T 100 L", 1, MakeOrder(FunctionCode::T, 100, true)},
        {"A 5 S", 1, MakeOrder(FunctionCode::A, 5, false)},
        {"ZF", 2, MakeOrder(FunctionCode::Z, 0, false)},
        {"G 1023 F", 2, MakeOrder(FunctionCode::G, 1023, false)},
        {"P 0 F", 2, 0},
        {"# 3 F", 2, MakeOrder(11, 3, false)},
        {". 7 D", 2, MakeOrder(16, 7, true)},
        {"-3", 2, 0x1fffd},
        {"+7", 2, 7},
        {"0", 2, 0},
        {"65535", 2, 0xffff},
        {"-65536", 2, 0x10000},
        {"0.25", 2, 0x4000},
        {"-0.5", 2, 0x18000},
        {".5", 2, 0x8000},
        {"-1.0", 2, 0x10000},
        {"-.75", 2, 0x14000},
        {"0.0000153", 2, 1},  // nearest 2^-16
        {"0.99998", 2, 0xffff},
    };
    for (const Readable& c : cases) {
        SCOPED_TRACE(c.text);
        const WordEntry entry = ReadWordEntry(c.text, c.initialOrders);
        EXPECT_TRUE(entry.ok) << entry.error;
        EXPECT_EQ(entry.word, c.word);
    }
}

struct Unreadable {
    const char* text;
    int initialOrders;
    // A fragment that must occur somewhere in the message, so the rest of the wording can change
    // without breaking the row.
    const char* errorHas;
};

TEST(WordEntry, SaysWhyATextCannotBeRead) {
    // The range of a fraction is judged after rounding to 2^-16: -1.00001 scales to about
    // -65536.66, which rounds to -65537 and is refused. The very long digit strings must be
    // refused as out of range too, not wrap round to a value that fits.
    const Unreadable cases[] = {
        {"", 2, "Type an order"},
        {"   ", 2, "Type an order"},
        {"A 5 F", 1, "length letter S or L"},
        {"A 5 S", 2, "length letter F or D"},
        {"A 1024 F", 2, "addresses run 0 to 1023"},
        {"A 99999999999 F", 2, "addresses run 0 to 1023"},
        {"Q", 2, "needs the length letter F or D"},
        {"A 5", 2, "needs the length letter F or D"},
        {"A 5 F X", 2, "nothing may follow"},
        {"A 5 6 F", 2, "after the address comes the length letter F or D"},
        {"hello", 2, "after the letter comes an address or the length letter"},
        {"% 5 F", 2, "begins with its letter"},
        {"65536", 2, "out of range"},
        {"-65537", 2, "out of range"},
        {"123456789012345678901234567890", 2, "out of range"},
        {"1.0", 2, "out of range"},
        {"0.999995", 2, "out of range"},  // rounds to one
        {"-1.00001", 2, "out of range"},
        {"12a", 2, "as a number"},
        {"1.2.3", 2, "as a number"},
        {"-", 2, "as a number"},
        {"-.", 2, "as a number"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.text);
        const WordEntry entry = ReadWordEntry(c.text, c.initialOrders);
        EXPECT_FALSE(entry.ok);
        EXPECT_NE(entry.error.find(c.errorHas), std::string::npos) << entry.error;
    }
}

// An entry may be pasted text of any length; the message quotes its first
// twenty characters, never cutting one of UTF-8 in two.
TEST(WordEntry, AMessageQuotesOnlyTheStartOfALongEntry) {
    // Twenty characters of two bytes each, 40 bytes in all, so a limit counted in bytes would
    // quote too little and fail.
    const std::string e20 = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "\xc3\xa9";
        return s;
    }();
    struct Case {
        std::string text;
        std::string error;
    };
    // Texts of exactly twenty characters are quoted whole; one more character brings the ellipsis.
    const Case cases[] = {
        {"12345678901234567890", "The integer 12345678901234567890 is out of range: a word holds -65536 to 65535"},
        {"123456789012345678901",
         "The integer 12345678901234567890\u2026 is out of range: a word holds -65536 to 65535"},
        {"0." + std::string(100000, '9'),
         "The fraction 0.999999999999999999\u2026 is out of range: a word holds -1 up to 1"},
        {"7x" + std::string(100000, '7'), "Cannot read \"7x777777777777777777\u2026\" as a number"},
        {e20 + "\xc3\xa9", "Cannot read \"" + e20 + "\u2026\": an order begins with its letter (such as A 5 F)"},
        {e20, "Cannot read \"" + e20 + "\": an order begins with its letter (such as A 5 F)"},
    };
    for (const Case& c : cases) {
        // The trace is cut short because some texts run to 100000 characters.
        SCOPED_TRACE(c.text.substr(0, 30));
        EXPECT_EQ(ReadWordEntry(c.text, 2).error, c.error);
    }
}

// What the store view shows in a cell, typed back into it, is the word
// again: every short word as an integer and as a six-digit fraction, and
// every order word as an order under either initial orders. The digit
// between the function and the address (2^11) is no part of an order: an
// order's text does not show it.
TEST(WordEntry, EveryWordsShownTextsReadBackToIt) {
    constexpr std::int32_t kUnusedOrderDigit = 0x800;
    for (std::int32_t word = 0; word <= kMask17; ++word) {
        for (int io : {1, 2}) {
            // Leaves only the loop over the initial orders; the integer and fraction checks below
            // still run for this word.
            if (word & kUnusedOrderDigit) break;
            const WordEntry order = ReadWordEntry(OrderText(word, io), io);
            ASSERT_TRUE(order.ok) << OrderText(word, io) << ": " << order.error;
            ASSERT_EQ(order.word, word) << OrderText(word, io);
        }
        const WordEntry integer = ReadWordEntry(IntegerText(word), 2);
        ASSERT_TRUE(integer.ok && integer.word == word) << IntegerText(word);
        // Six digits are enough: neighbouring words differ by about 0.0000153, and an error below
        // 0.000001 shifts the scaled value by less than 0.07, so rounding finds the same word.
        const std::string fraction = FractionText(word, 0, 0, 0, 6);
        const WordEntry read = ReadWordEntry(fraction, 2);
        // -1 reads "-1.000000"; every other word below one.
        ASSERT_TRUE(read.ok) << fraction << ": " << read.error;
        ASSERT_EQ(read.word, word) << fraction;
    }
}

}  // namespace
}  // namespace edsac
