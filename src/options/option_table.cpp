#include "options/option_table.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace edsac {
namespace {

constexpr bool IsInitialOrders(std::int32_t n) { return n == 1 || n == 2; }

constexpr bool IsScaleFactor(std::int32_t n) {
    return n == 83 || n == 100 || n == 133 || n == 150 || n == 200;
}

// No font comes smaller than 1 point, and none of any use beyond 200.
constexpr bool IsFontSize(std::int32_t n) { return n >= 1 && n <= 200; }

// Numbers hold 0 until the preferences are read.
constexpr std::int32_t kNone = 0;

constexpr std::array kTable = {
    OptionRow{&Settings::RealTime, "ToolBarPresets", "RealTime", false, false},
    OptionRow{&Settings::Sound, "ToolBarPresets", "Sound", true, true},
    OptionRow{&Settings::Hints, "ToolBarPresets", "Hints", false, false},
    OptionRow{&Settings::ShortTanks, "ToolBarPresets", "ShortTanks", false, true},
    OptionRow{&Settings::FullSpeed, "ToolBarPresets", "FullSpeed", false, false},
    OptionRow{&Settings::AutoOpenRecent, "StartUp", "AutoOpenRecent", false, true},
    OptionRow{&Settings::IgnoreCase, "Other", "IgnoreCase", false, true},
    OptionRow{&Settings::Teleprinter, "Other", "Teleprinter", false, false},
    OptionRow{&Settings::DigitalClock, "Other", "DigitalClock", false, false},
    OptionRow{&Settings::StopBell, "Other", "StopBell", false, false},
    OptionRow{&Settings::FontSize, "Font", "FontSize", kNone, std::int32_t{9}, IsFontSize},
    OptionRow{&Settings::FontName, "Font", "FontName", std::string_view{}, std::string_view{"Courier New"}},
    OptionRow{&Settings::EdsacFormScaleFactor, "EdsacFormScaleFactor", "SF", kNone, std::int32_t{100},
              IsScaleFactor},
    OptionRow{&Settings::EdsacFontSize, "EdsacFormScaleFactor", "FontSize", kNone, std::int32_t{9},
              IsFontSize},
    // Last: the dialog's Save settles the initial orders after the switches.
    OptionRow{&Settings::InitialOrders, "Other", "InitialOrders", std::int32_t{2}, std::int32_t{2},
              IsInitialOrders},
};

constexpr bool RowIsConsistent(const OptionRow& row) {
    if (row.initial.index() != row.field.index() || row.preference.index() != row.field.index()) return false;
    if (!row.accepts) return true;
    return row.field.index() == 1 && row.accepts(std::get<std::int32_t>(row.preference));
}

constexpr bool TableIsConsistent() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (!RowIsConsistent(kTable[i])) return false;
        for (std::size_t j = i + 1; j < kTable.size(); ++j)
            if (kTable[i].field == kTable[j].field) return false;
    }
    return true;
}

static_assert(TableIsConsistent(), "each field once, values of its own type, defaults it accepts");
static_assert(kTable.size() == 15, "one row for every field of Settings");

}  // namespace

std::span<const OptionRow> OptionTable() { return kTable; }

void SetOption(Settings& settings, const OptionRow& row, const OptionValue& value) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Field, std::string>)
                settings.*member = std::string(std::get<std::string_view>(value));
            else
                settings.*member = std::get<Field>(value);
        },
        row.field);
}

}  // namespace edsac
