// The one table of the user's options: for each field of Settings its place
// in the preferences file, its value before the file is read, its value when
// the file does not hold it, the values it may take, and the caption and
// name of the control that shows it. The preferences reader and writer,
// Settings' own initial values, the Options dialog and the main window's
// switches all take them from here.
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

struct IntRange {
    std::int32_t least = 0;
    std::int32_t most = 0;
};

// One value of an option offered as a list. A choice with a control of its
// own (a radio button) names it; an item of a drop-down list has none, and
// one without a caption shows its value in decimal.
struct OptionChoice {
    std::int32_t value = 0;
    std::string_view caption;
    std::string_view control;
};

// What the preferences file may give an integer: anything, a range, or one
// of a list. A value outside them reads as the preference default.
using OptionValues = std::variant<std::monostate, IntRange, std::span<const OptionChoice>>;

struct OptionRow {
    OptionField field;
    std::string_view section;
    std::string_view key;
    OptionValue initial;     // before any preferences are read
    OptionValue preference;  // when the file does not hold it, or holds a value no control can show
    OptionValues values = {};
    // What its control says, in the Options dialog and wherever else it
    // shows (a switch in the main window, a menu tick, a tool tip).
    std::string_view caption = {};
    // The object name of its control in the Options dialog, which the main
    // window's switch of the same option shares; empty for an option the
    // dialog does not show.
    std::string_view control = {};
    // Number boxes: the sizes the dialog lets the user choose, narrower than
    // what the file may hold.
    IntRange offered = {};
};

// Every option once, in the order they are written to the file.
std::span<const OptionRow> OptionTable();

// The row of a field; every field of Settings has one.
const OptionRow& OptionRowOf(OptionField field);

// Whether the row keeps n when the file holds it.
bool Accepts(const OptionRow& row, std::int32_t n);

// The choices of a row offered as a list; empty for any other.
std::span<const OptionChoice> OptionChoices(const OptionRow& row);

// Sets the row's field to value, which must be of the field's type.
void SetOption(Settings& settings, const OptionRow& row, const OptionValue& value);

}  // namespace edsac
