// The words of a debugger command as typed: the command's name and what
// follows it, and the numbers its arguments name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace edsac {

// The first word, and the rest of the line after the spaces that follow
// it, with the spaces at either end of the line gone.
struct CommandWords {
    std::string name;
    std::string rest;
};
CommandWords SplitCommand(std::string_view line);

// What follows the first word of `text` and the one space after it, the
// spaces after that kept: the text of a tape line typed after its number.
std::string TextAfterWord(std::string_view text);

// A whole number with no sign: digits, which may be grouped in threes by
// commas as the sentences print counts ("1,234"). None for anything else
// or a number too large.
std::optional<std::uint64_t> ParseCount(std::string_view text);

// A store address, 0..1023.
std::optional<int> ParseAddress(std::string_view text);

// "64" or "64..70": the first and last address, in increasing order.
struct AddressRange {
    int first = 0;
    int last = 0;
};
std::optional<AddressRange> ParseAddressRange(std::string_view text);

}  // namespace edsac
