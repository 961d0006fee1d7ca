// The one table of the user's options: for each field of Settings its place
// in the preferences file, its value before the file is read and its value
// when the file does not hold it. The reader, the writer and Settings' own
// initial values all take them from here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "options/settings.h"

namespace edsac {

// The alternatives line up: a bool field takes bool values, and so on.
using OptionField = std::variant<bool Settings::*, std::int32_t Settings::*, std::string Settings::*>;
using OptionValue = std::variant<bool, std::int32_t, std::string_view>;

struct OptionRow {
    OptionField field;
    std::string_view section;
    std::string_view key;
    OptionValue initial;     // before any preferences are read
    OptionValue preference;  // when the file does not hold it, or holds a value no control can show
    // For integers whose controls offer only some values; null accepts any.
    bool (*accepts)(std::int32_t) = nullptr;
};

// Every option once, in the order they are written to the file.
std::span<const OptionRow> OptionTable();

// Sets the row's field to value, which must be of the field's type.
void SetOption(Settings& settings, const OptionRow& row, const OptionValue& value);

}  // namespace edsac
