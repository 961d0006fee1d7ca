#include "options/option_table.h"

#include <array>
#include <cstddef>
#include <exception>
#include <type_traits>

#include "options/scale_factors.h"

namespace edsac {
namespace {

constexpr std::array<OptionChoice, 2> kInitialOrders = {{
    {1, "Initial Orders 1", "rbIO1"},
    {2, "Initial Orders 2", "rbIO2"},
}};

// The scales, in the table's order, each shown as its number.
constexpr auto kScaleChoices = [] {
    std::array<OptionChoice, kScaleFactors.size()> choices{};
    for (std::size_t i = 0; i < kScaleFactors.size(); ++i) choices[i].value = kScaleFactors[i];
    return choices;
}();

// No font comes smaller than 1 point, and none of any use beyond 200.
constexpr IntRange kFontSizes{1, 200};
// What the dialog's number boxes offer.
constexpr IntRange kOfferedFontSizes{6, 18};

// Numbers hold 0 until the preferences are read.
constexpr std::int32_t kNone = 0;

using Choices = std::span<const OptionChoice>;

// A tape colour of the editors, "#rrggbb".
constexpr OptionRow Colour(std::string Settings::*field, std::string_view key, std::string_view rgb,
                           std::string_view caption, std::string_view control) {
    // The colour is passed twice, as the value before the file is read and as the default for a
    // missing key, so reading a file without it changes nothing.
    return OptionRow{field, "EditorColours", key, rgb, rgb, {}, caption, control};
}

// Where a row's two defaults differ, the field changes on reading even if the file lacks the key:
// ShortTanks starts false and becomes true, FontSize starts at 0 and becomes 9.
constexpr std::array kTable = {
    OptionRow{&Settings::RealTime, "ToolBarPresets", "RealTime", false, false, {}, "Real Time", "cbRealTime"},
    OptionRow{&Settings::Sound, "ToolBarPresets", "Sound", true, true, {}, "Sound", "cbSound"},
    OptionRow{&Settings::Hints, "ToolBarPresets", "Hints", false, false, {}, "Hints", "cbHints"},
    OptionRow{&Settings::ShortTanks, "ToolBarPresets", "ShortTanks", false, true, {}, "Short Tanks", "cbShortTanks"},
    // A tool button and a menu tick of the main window, not in the dialog.
    OptionRow{&Settings::FullSpeed, "ToolBarPresets", "FullSpeed", false, false, {}, "Full Speed"},
    // A menu tick of the main window, not in the dialog.
    OptionRow{&Settings::Profile, "ToolBarPresets", "Profile", false, false, {}, "Profile"},
    OptionRow{&Settings::AutoOpenRecent, "StartUp", "AutoOpenRecent", false, true, {}, "Open Recent", "cbOpenRecent"},
    OptionRow{&Settings::IgnoreCase, "Other", "IgnoreCase", false, true, {}, "Ignore Case", "cbIgnoreCase"},
    OptionRow{&Settings::Teleprinter, "Other", "Teleprinter", false, false, {}, "Teleprinter Sound", "cbTeleprinter"},
    OptionRow{&Settings::DigitalClock, "Other", "DigitalClock", false, false, {}, "Digital Clock", "cbDigClock"},
    OptionRow{&Settings::StopBell, "Other", "StopBell", false, false, {}, "Stop Bell", "cbStopBell"},
    OptionRow{&Settings::FontSize, "Font", "FontSize", kNone, std::int32_t{9}, kFontSizes, "Size:", "seFontSize",
              kOfferedFontSizes},
    OptionRow{&Settings::FontName,
              "Font",
              "FontName",
              std::string_view{},
              std::string_view{"Courier New"},
              {},
              {},
              "ComboBox2"},
    OptionRow{&Settings::EdsacFormScaleFactor, "EdsacFormScaleFactor", "SF", kNone, kDefaultScaleFactor,
              Choices(kScaleChoices), "Scale Factor:", "ComboEdResize"},
    OptionRow{&Settings::EdsacFontSize, "EdsacFormScaleFactor", "FontSize", kNone, std::int32_t{9}, kFontSizes,
              "Font Size:", "seEdsacFontSize", kOfferedFontSizes},
    // The editors' look: the text was always underlined and the colours
    // are new, so before the file is read they are already the defaults.
    OptionRow{&Settings::EditorUnderline, "Font", "Underline", true, true, {}, "Underline", "cbUnderline"},
    Colour(&Settings::ColourOrderLetter, "OrderLetter", "#0000c0", "Order letter", "buColourLetter"),
    Colour(&Settings::ColourNumber, "Number", "#006c6c", "Number", "buColourNumber"),
    Colour(&Settings::ColourTerminator, "Terminator", "#8b2fa6", "Terminator", "buColourTerminator"),
    Colour(&Settings::ColourComment, "Comment", "#2e7d32", "Comment", "buColourComment"),
    Colour(&Settings::ColourControl, "Control", "#b35900", "Control", "buColourControl"),
    // Last: the dialog's Save settles the initial orders after the switches.
    OptionRow{&Settings::InitialOrders, "Other", "InitialOrders", std::int32_t{2}, std::int32_t{2},
              Choices(kInitialOrders), "Initial Orders", "RadioGroup1"},
};

// Both ends belong to the range: kFontSizes takes 1 and 200 but neither 0 nor 201.
constexpr bool InRange(IntRange range, std::int32_t n) { return n >= range.least && n <= range.most; }

constexpr bool IsChoice(Choices choices, std::int32_t n) {
    for (const OptionChoice& c : choices)
        if (c.value == n) return true;
    return false;
}

// A row with neither a range nor a list accepts any integer.
constexpr bool RowAccepts(const OptionRow& row, std::int32_t n) {
    if (const auto* range = std::get_if<IntRange>(&row.values)) return InRange(*range, n);
    if (const auto* choices = std::get_if<Choices>(&row.values)) return IsChoice(*choices, n);
    return true;
}

// Compares variant indices, which works because OptionField and OptionValue list their types in
// the same order; index 1 is the integer in both. Rows of other types must leave their accepted
// values empty, since only integers are checked against them.
constexpr bool RowIsConsistent(const OptionRow& row) {
    if (row.initial.index() != row.field.index() || row.preference.index() != row.field.index()) return false;
    const bool integer = row.field.index() == 1;
    if (!integer) return std::holds_alternative<std::monostate>(row.values);
    // Only the preference default has to be acceptable. The initial value may lie outside, as
    // kNone does: 0 is below the smallest font size.
    return RowAccepts(row, std::get<std::int32_t>(row.preference));
}

// Compares each row with those after it. Two fields are equal only if both their type and their
// member pointer match.
constexpr bool TableIsConsistent() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (!RowIsConsistent(kTable[i])) return false;
        for (std::size_t j = i + 1; j < kTable.size(); ++j)
            if (kTable[i].field == kTable[j].field) return false;
    }
    return true;
}

static_assert(TableIsConsistent(), "each field once, values of its own type, defaults it accepts");
// The number is written by hand, not derived from Settings. A new field needs its row and a new
// count here, because OptionRowOf ends the program for a field without a row.
static_assert(kTable.size() == 22, "one row for every field of Settings");

}  // namespace

std::span<const OptionRow> OptionTable() { return kTable; }

// The reference is to static storage, so it stays valid for the whole run.
const OptionRow& OptionRowOf(OptionField field) {
    for (const OptionRow& row : kTable)
        if (row.field == field) return row;
    // Unreachable: the table holds a row for every field of Settings.
    std::terminate();
}

bool Accepts(const OptionRow& row, std::int32_t n) { return RowAccepts(row, n); }

std::span<const OptionChoice> OptionChoices(const OptionRow& row) {
    if (const auto* choices = std::get_if<Choices>(&row.values)) return *choices;
    return {};
}

// The visit turns the row's member pointer into its real type, and that type picks the alternative
// taken from value. A value of another type makes std::get throw std::bad_variant_access.
void SetOption(Settings& settings, const OptionRow& row, const OptionValue& value) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(settings.*member)>;
            // Text arrives as a view and is copied, so the settings own their string and don't
            // depend on the caller's buffer.
            if constexpr (std::is_same_v<Field, std::string>)
                settings.*member = std::string(std::get<std::string_view>(value));
            else
                settings.*member = std::get<Field>(value);
        },
        row.field);
}

}  // namespace edsac
