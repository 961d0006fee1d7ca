/*
 * Cuts a typed command line into words and reads the numbers in them. The number readers build on
 * each other, ParseAddressRange on ParseAddress and that on ParseCount, and answer with an empty
 * optional instead of a message, which leaves the caller to word the error.
 */
#include "debugger/debug_arguments.h"

#include <algorithm>
#include <charconv>

namespace edsac {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Commas only between groups of three digits, the first group of one to three.
bool WellGrouped(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return true;
    if (comma == 0 || comma > 3) return false;
    // From the first comma on, each fourth character must be a comma with three characters after
    // it: "1,234" passes, "1,23" and "1,2345" fail. ParseCount checks the digits.
    for (std::size_t at = comma; at < text.size(); at += 4)
        if (text[at] != ',' || at + 4 > text.size()) return false;
    return true;
}

}  // namespace

CommandWords SplitCommand(std::string_view line) {
    line = Trimmed(line);
    const auto space = std::find_if(line.begin(), line.end(), IsSpace);
    const auto split = static_cast<std::size_t>(space - line.begin());
    return {std::string(line.substr(0, split)), std::string(Trimmed(line.substr(split)))};
}

std::string TextAfterWord(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    const auto space = std::find_if(text.begin(), text.end(), IsSpace);
    text.remove_prefix(static_cast<std::size_t>(space - text.begin()));
    // Only one space goes: "12  T 5 F" gives " T 5 F".
    if (!text.empty()) text.remove_prefix(1);
    return std::string(text);
}

std::optional<std::uint64_t> ParseCount(std::string_view text) {
    if (text.empty() || !WellGrouped(text)) return std::nullopt;
    std::string digits;
    for (const char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
    }
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports a number past 64 bits through ec, so it is refused and not wrapped.
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseAddress(std::string_view text) {
    // "1,000" is a count but not an address.
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    const auto n = ParseCount(text);
    if (!n || *n > 1023) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<AddressRange> ParseAddressRange(std::string_view text) {
    const std::size_t dots = text.find("..");
    const auto first = ParseAddress(text.substr(0, dots));
    if (!first) return std::nullopt;
    if (dots == std::string_view::npos) return AddressRange{*first, *first};
    const auto last = ParseAddress(text.substr(dots + 2));
    if (!last) return std::nullopt;
    // "70..64" gives 64 to 70; "64.." has already failed, as ParseCount refuses an empty text.
    return AddressRange{std::min(*first, *last), std::max(*first, *last)};
}

}  // namespace edsac
