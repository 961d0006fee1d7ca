/*
 * Reads a store image line by line into address and value pairs, kept in the order given. Each
 * line loses its comment, is split into words, and has both numbers parsed and then checked for
 * range and for a repeated address. The first bad line ends the parse with an error and no cells,
 * so a caller never gets part of an image.
 */
#include "cli/store_image.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string_view>

namespace edsac {

namespace {

// The words are views into the caller's text, not copies, so they hold only as long as that text
// does.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t from = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > from) words.push_back(line.substr(from, i - from));
    }
    return words;
}

enum class Number { Ok, NotDecimal, OutOfRange };

// The end pointer is tested first: from_chars reads past all the digits even when the number
// overflows, so "12x" is NotDecimal while a run of thirty nines is OutOfRange. A leading minus is
// accepted and left to the range checks; a leading plus is not.
Number ParseDecimal(std::string_view word, long long& value) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ptr != word.data() + word.size() || ec == std::errc::invalid_argument) return Number::NotDecimal;
    return ec == std::errc::result_out_of_range ? Number::OutOfRange : Number::Ok;
}

// The end of the line starting at `from` and the start of the next: a line
// ends at CR LF, LF or a lone CR, as on a tape.
std::pair<std::size_t, std::size_t> LineEnd(const std::string& text, std::size_t from) {
    const std::size_t end = text.find_first_of("\r\n", from);
    // The next start is put one past the size to end the caller's loop, which still runs when from
    // equals the size. An empty text is thus read as one blank line.
    if (end == std::string::npos) return {text.size(), text.size() + 1};
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return {end, end + 2};
    return {end, end + 1};
}

}  // namespace

StoreImage ParseStoreImage(const std::string& text, const std::string& fileName) {
    StoreImage image;
    std::array<int, 1024> givenOn{};  // the line that gave each address, 0 for none
    std::size_t from = 0;
    for (int lineNumber = 1; from <= text.size(); ++lineNumber) {
        const auto [end, next] = LineEnd(text, from);
        std::string_view line(text.data() + from, end - from);
        from = next;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        // Dropping the cells gathered so far keeps a failed image empty.
        auto fail = [&](const std::string& what) {
            image.cells.clear();
            image.error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
            return image;
        };
        long long address = 0;
        long long value = 0;
        if (words.size() != 2) return fail("expected two decimal numbers, ADDRESS VALUE");
        for (const auto& [word, number] : {std::pair{words[0], &address}, std::pair{words[1], &value}}) {
            const Number parsed = ParseDecimal(word, *number);
            if (parsed == Number::NotDecimal) return fail("expected two decimal numbers, ADDRESS VALUE");
            if (parsed == Number::OutOfRange) return fail("number " + std::string(word) + " is out of range");
        }
        // This check has to come before givenOn is indexed, as the array has just 1024 entries.
        if (address < 0 || address > 1023) return fail("address " + std::string(words[0]) + " is not in 0..1023");
        if (value < 0 || value > 262143) return fail("value " + std::string(words[1]) + " is not in 0..262143");
        // Only an even cell carries a sandwich digit; an odd cell has no
        // eighteenth digit to hold one.
        if ((address & 1) && value > 131071)
            return fail("odd address " + std::string(words[0]) + " cannot hold a value above 131071");
        // Lines count from 1, so 0 is free to mean that the address has not been given yet.
        if (const int earlier = givenOn[address])
            return fail("address " + std::string(words[0]) + " already given on line " + std::to_string(earlier));
        givenOn[address] = lineNumber;
        image.cells.emplace_back(static_cast<int>(address), static_cast<std::int32_t>(value));
    }
    return image;
}

}  // namespace edsac
