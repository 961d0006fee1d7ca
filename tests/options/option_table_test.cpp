// The option table and the scale table checked row by row: what each row
// declares must hold together, and every row must survive the preferences
// file. The rows themselves are not restated; a new row is checked as soon
// as it is added.
#include "options/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "options/preferences.h"
#include "options/prefs_file.h"
#include "options/scale_factors.h"
#include "options/settings.h"

namespace edsac {
namespace {

// The cast to unsigned char comes first because std::tolower is undefined for a negative char,
// which a byte above 127 can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Name(const OptionRow& row) { return std::string(row.section) + "/" + std::string(row.key); }

// A row's field is a variant of pointers to members of Settings, so the alternative it holds tells
// the option's type.
bool IsInteger(const OptionRow& row) { return std::holds_alternative<std::int32_t Settings::*>(row.field); }

// A value of the row's field other than its preference default, that the
// row accepts.
OptionValue AnotherValue(const OptionRow& row) {
    // A switch has just one other value, so the row needn't be asked whether it accepts it.
    if (const bool* b = std::get_if<bool>(&row.preference)) return !*b;
    if (const auto* s = std::get_if<std::string_view>(&row.preference))
        return s->empty() ? std::string_view("Some Font") : std::string_view("Another Font");
    const std::int32_t def = std::get<std::int32_t>(row.preference);
    // Listed choices come before the neighbours of the default, since a row with a list need not
    // accept the numbers next to its default.
    for (const OptionChoice& c : OptionChoices(row))
        if (c.value != def) return c.value;
    // Both sides are tried in case the default sits at an end of the range: with 1 to 2 and a
    // default of 2, 3 is refused and 1 is returned.
    for (std::int32_t n : {def + 1, def - 1})
        if (Accepts(row, n)) return n;
    // The default is still returned after the failure, and the caller's ASSERT_NE then stops on
    // it.
    ADD_FAILURE() << Name(row) << " accepts only its default";
    return def;
}

TEST(OptionTable, EveryFieldHasOneRowThatFindsItself) {
    for (const OptionRow& row : OptionTable()) {
        // The count includes the row itself, so 1 means that no other row points at the same
        // member of Settings.
        const auto same = std::count_if(OptionTable().begin(), OptionTable().end(),
                                        [&row](const OptionRow& other) { return other.field == row.field; });
        EXPECT_EQ(same, 1) << Name(row);
        // Addresses are compared, not contents: the lookup has to return the table's own row, not
        // a copy.
        EXPECT_EQ(&OptionRowOf(row.field), &row) << Name(row);
    }
}

// The file matches names without regard to letter case, so two rows that
// differ only in case would read each other's value.
TEST(OptionTable, EveryRowHasItsOwnPlaceInTheFile) {
    // Names are folded to lower case before they go in, so insert reports a clash between rows
    // that differ only in case.
    std::set<std::pair<std::string, std::string>> places;
    for (const OptionRow& row : OptionTable()) {
        EXPECT_FALSE(row.section.empty()) << Name(row);
        EXPECT_FALSE(row.key.empty()) << Name(row);
        EXPECT_TRUE(places.insert({Lower(row.section), Lower(row.key)}).second) << Name(row);
    }
}

TEST(OptionTable, DefaultsAreOfTheFieldsTypeAndAcceptedByTheirOwnRange) {
    for (const OptionRow& row : OptionTable()) {
        // Comparing indexes works only while the field and value variants list their matching
        // types in the same order; keep them in step when adding a type.
        EXPECT_EQ(row.preference.index(), row.field.index()) << Name(row);
        EXPECT_EQ(row.initial.index(), row.field.index()) << Name(row);
        if (IsInteger(row)) {
            EXPECT_TRUE(Accepts(row, std::get<std::int32_t>(row.preference))) << Name(row);
        } else {
            // Only numbers carry a range or list of accepted values; a switch or a string must
            // leave it as monostate.
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row.values)) << Name(row) << ": not a number";
        }
        const IntRange offered = row.offered;
        // A range of 0 to 0 stands for a row that offers none, so such rows skip these checks.
        if (offered.least != 0 || offered.most != 0) {
            EXPECT_TRUE(IsInteger(row)) << Name(row);
            EXPECT_LE(offered.least, offered.most) << Name(row);
            EXPECT_TRUE(Accepts(row, offered.least) && Accepts(row, offered.most))
                << Name(row) << ": the dialog offers what the file would not keep";
        }
    }
}

// One set of control names serves the whole table, so a row's control may not share a name with a
// choice of any row. The set of values starts afresh for each row, as different options may use
// the same numbers.
TEST(OptionTable, ChoicesAreDistinctAndTheirControlsNamedOnce) {
    std::set<std::string> controls;
    for (const OptionRow& row : OptionTable()) {
        if (!row.control.empty()) {
            EXPECT_TRUE(controls.insert(std::string(row.control)).second) << Name(row);
        }
        std::set<std::int32_t> values;
        for (const OptionChoice& c : OptionChoices(row)) {
            EXPECT_TRUE(values.insert(c.value).second) << Name(row) << " offers " << c.value << " twice";
            if (!c.control.empty()) {
                EXPECT_TRUE(controls.insert(std::string(c.control)).second) << Name(row) << " " << c.control;
            }
        }
    }
}

TEST(OptionTable, EveryControlHasACaptionExceptTheFontList) {
    for (const OptionRow& row : OptionTable()) {
        const bool fontList = row.field == OptionField(&Settings::FontName);
        // Comparing the two booleans checks both directions: the font list must have no caption,
        // and every other row must have one.
        EXPECT_EQ(row.caption.empty(), fontList) << Name(row);
        EXPECT_TRUE(!row.control.empty() || !row.caption.empty()) << Name(row) << " shows nowhere";
    }
}

TEST(OptionTable, SettingsStartFromTheInitialValuesAndThePreferenceDefaults) {
    const Settings initial;
    const Settings defaults = PreferenceDefaults();
    for (const OptionRow& row : OptionTable()) {
        // Setting a row's own starting value must change nothing, which ties the table to the
        // member defaults of Settings. The second half does the same against PreferenceDefaults.
        Settings expected = initial;
        SetOption(expected, row, row.initial);
        EXPECT_EQ(expected, initial) << Name(row);
        expected = defaults;
        SetOption(expected, row, row.preference);
        EXPECT_EQ(expected, defaults) << Name(row);
    }
}

// Each row on its own: written under its section and key, read back as
// written; a value the row does not accept reads as the default.
TEST(OptionTable, EveryRowSurvivesThePreferencesFile) {
    for (const OptionRow& row : OptionTable()) {
        Settings values = PreferenceDefaults();
        SetOption(values, row, AnotherValue(row));
        // Without this check, a value that never changed would make the round trip below pass
        // without testing anything.
        ASSERT_NE(values, PreferenceDefaults()) << Name(row);

        PrefsFile file;
        WriteOptions(file, values);
        EXPECT_TRUE(file.Has(row.section, row.key)) << Name(row);
        Settings read;
        // Reading goes through the text, so the written spelling is tested too. The whole Settings
        // is compared, so a row that disturbed another option would also fail.
        ReadOptions(PrefsFile::FromText(file.ToText()), read);
        EXPECT_EQ(read, values) << Name(row);
    }
}

TEST(OptionTable, AValueOutsideARowsRangeReadsAsItsDefault) {
    for (const OptionRow& row : OptionTable()) {
        // Rows without a range are skipped, because the search below needs a number that the row
        // refuses.
        if (!IsInteger(row) || std::holds_alternative<std::monostate>(row.values)) continue;
        const std::int32_t def = std::get<std::int32_t>(row.preference);
        // Climbs from the default to the first refused number: a row taking 1 to 200 with a
        // default of 9 stops at 201. The row must refuse something above its default, or the count
        // would overflow.
        std::int32_t refused = def;
        while (Accepts(row, refused)) ++refused;
        PrefsFile file;
        file.WriteInt(row.section, row.key, refused);
        Settings read;
        ReadOptions(file, read);
        Settings expected = PreferenceDefaults();
        EXPECT_EQ(read, expected) << Name(row) << "=" << refused;
    }
}

// ---- Scales ---------------------------------------------------------------

TEST(ScaleFactors, FactorsRiseAndTheScaleOptionOffersThemInOrder) {
    const auto choices = OptionChoices(OptionRowOf(&Settings::EdsacFormScaleFactor));
    // An ASSERT, because the loop indexes both lists with the same i.
    ASSERT_EQ(choices.size(), kScaleFactors.size());
    for (std::size_t i = 0; i < kScaleFactors.size(); ++i) {
        EXPECT_EQ(choices[i].value, kScaleFactors[i]);
        if (i > 0) {
            EXPECT_LT(kScaleFactors[i - 1], kScaleFactors[i]);
        }
    }
    EXPECT_EQ(std::get<std::int32_t>(OptionRowOf(&Settings::EdsacFormScaleFactor).preference), kDefaultScaleFactor);
}

TEST(ScaleFactors, AFactorNotInTheListIsReadAsTheDefault) {
    for (const std::int32_t factor : kScaleFactors) {
        EXPECT_TRUE(IsScaleFactor(factor));
        EXPECT_EQ(ValidScaleFactor(factor), factor);
        // For 83 these are 82, 84 and -83. The test therefore needs factors that lie more than one
        // apart.
        for (std::int32_t near : {factor - 1, factor + 1, -factor}) {
            EXPECT_FALSE(IsScaleFactor(near)) << near;
            EXPECT_EQ(ValidScaleFactor(near), kDefaultScaleFactor) << near;
        }
    }
    EXPECT_EQ(ValidScaleFactor(0), kDefaultScaleFactor);
}

}  // namespace
}  // namespace edsac
