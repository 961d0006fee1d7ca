/*
 * Turns the text typed for a store cell into a 17-bit word, or into a sentence that tells why it
 * cannot be read. ReadWordEntry trims the text and lets its first characters choose the reader: a
 * number goes through ReadNumber to ReadInteger or, with a decimal point, to ReadFraction, and the
 * rest goes to ReadOrder. Each reader ends in Word or Fail, so a result carries either a word or
 * an error. The readers look at the first character at once, so an empty entry must be turned away
 * before them.
 */
#include "core/word_entry.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "core/machine_state.h"
#include "core/word_text.h"
#include "peripherals/tape_code.h"

namespace edsac {

namespace {

constexpr long kLowestInteger = -65536;
constexpr long kHighestInteger = 65535;
constexpr double kUnit = 65536.0;  // 2^16: one in the fraction's last digit is 2^-16

WordEntry Fail(std::string error) { return {false, 0, std::move(error)}; }
// The mask turns a negative value into 17-bit two's complement: -3 becomes 131069.
WordEntry Word(std::int32_t word) { return {true, word & kMask17, {}}; }

// A message quotes no more of an entry than shows which one it means: an
// entry may be pasted text of any length.
constexpr std::size_t kShownCharacters = 20;

// The entry's first characters (of UTF-8, never cut within one), with an
// ellipsis when there is more.
std::string Shown(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80;
        // The count is compared before it is raised, so the test first holds at the 21st
        // character; the text is cut at that character's first byte and 20 whole ones stay.
        if (starts && characters++ == kShownCharacters) return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number looks like one from its first character on: a sign, a digit, or
// a point followed by a digit. "." alone, or "." before a letter, is the
// order letter of code 16.
bool LooksLikeNumber(std::string_view text) {
    const char c = text.front();
    if (c == '+' || c == '-' || IsDigit(c)) return true;
    // So ".5" is read as a fraction, while ". 5 F" goes on to ReadOrder.
    return c == '.' && text.size() > 1 && IsDigit(text[1]);
}

WordEntry ReadInteger(std::string_view text, bool negative, std::string_view digits) {
    long value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return Fail("Cannot read " + Quoted(text) + " as a number");
        value = value * 10 + (c - '0');
        // 65536 itself must pass, since it is good after a minus sign. Stopping beyond it keeps
        // the value below 655370 however many digits follow, and "70000x" is told as out of range,
        // its last character never looked at.
        if (value > kHighestInteger + 1) break;  // far enough to know it is too big
    }
    if (negative) value = -value;
    if (value < kLowestInteger || value > kHighestInteger)
        return Fail("The integer " + Shown(text) + " is out of range: a word holds -65536 to 65535");
    return Word(static_cast<std::int32_t>(value));
}

WordEntry ReadFraction(std::string_view text, bool negative, std::string_view digits) {
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view part = digits.substr(point + 1);
    // "5." and ".5" are both numbers, but "-." has no digit on either side. A second point, as in
    // "1.2.3", is left in the part and fails the digit test there.
    if (whole.empty() && part.empty()) return Fail("Cannot read " + Quoted(text) + " as a number");
    double value = 0;
    for (char c : whole) {
        if (!IsDigit(c)) return Fail("Cannot read " + Quoted(text) + " as a number");
        value = value * 10 + (c - '0');
    }
    double scale = 1;
    for (char c : part) {
        if (!IsDigit(c)) return Fail("Cannot read " + Quoted(text) + " as a number");
        scale /= 10;
        value += (c - '0') * scale;
    }
    if (negative) value = -value;
    // The range is tested after rounding, and before the cast, which has no defined result for a
    // double too large for the integer. 0.25 gives 16384; 0.999999 gives about 65535.93, which
    // rounds to 65536 and is refused.
    const double units = std::nearbyint(value * kUnit);
    if (units < -kUnit || units >= kUnit)
        return Fail("The fraction " + Shown(text) + " is out of range: a word holds -1 up to 1");
    return Word(static_cast<std::int32_t>(units));
}

WordEntry ReadNumber(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return Fail("Cannot read " + Quoted(text) + " as a number");
    if (digits.find('.') != std::string_view::npos) return ReadFraction(text, negative, digits);
    return ReadInteger(text, negative, digits);
}

// The function code of an order letter, or -1.
int FunctionOf(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const char* at = std::strchr(kLiteralCodeTable, upper);
    // strchr also finds the terminating null when asked for it, so a null character must be ruled
    // out or it would get a code past the table's last letter.
    return upper != '\0' && at ? static_cast<int>(at - kLiteralCodeTable) : -1;
}

WordEntry ReadOrder(std::string_view text, int initialOrders) {
    const char shortLetter = ShortLengthLetter(initialOrders);
    const char longLetter = LongLengthLetter(initialOrders);
    const std::string lengths = std::string("the length letter ") + shortLetter + " or " + longLetter;
    const std::string example = std::string(" (such as A 5 ") + shortLetter + ")";

    const int function = FunctionOf(text.front());
    if (function < 0) return Fail("Cannot read " + Quoted(text) + ": an order begins with its letter" + example);
    std::size_t i = 1;
    auto skipSpaces = [&] {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    skipSpaces();
    // With no digits the address stays 0, so "A F" reads as A 0 F.
    long address = 0;
    const std::size_t digitsFrom = i;
    while (i < text.size() && IsDigit(text[i])) {
        address = address * 10 + (text[i] - '0');
        if (address > kStoreSize) address = kStoreSize;  // too big already; keeps it from overflowing
        ++i;
    }
    if (address >= kStoreSize)
        return Fail("The address in " + Quoted(text) + " is past the end of the store: addresses run 0 to 1023");
    skipSpaces();
    if (i == text.size()) return Fail("Cannot read " + Quoted(text) + ": the order needs " + lengths + example);
    const char length = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (length != shortLetter && length != longLetter) {
        // When i has not moved no digit was read, so the message can still offer an address.
        const std::string what = i == digitsFrom ? "after the letter comes an address or " : "after the address comes ";
        return Fail("Cannot read " + Quoted(text) + ": " + what + lengths + example);
    }
    ++i;
    skipSpaces();
    if (i != text.size())
        return Fail("Cannot read " + Quoted(text) + ": nothing may follow the length letter" + example);
    return Word(MakeOrder(function, static_cast<int>(address), length == longLetter));
}

}  // namespace

WordEntry ReadWordEntry(std::string_view text, int initialOrders) {
    const std::string_view entry = Trimmed(text);
    if (entry.empty()) return Fail("Type an order (such as A 5 F) or a number (such as -3 or 0.25)");
    if (LooksLikeNumber(entry)) return ReadNumber(entry);
    return ReadOrder(entry, initialOrders);
}

}  // namespace edsac
