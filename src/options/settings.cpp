/*
 * Values come row by row from the option table; preference defaults overwrite the initial ones
 * already set.
 */
#include "options/settings.h"

#include "options/option_table.h"

namespace edsac {

Settings::Settings() {
    for (const OptionRow& row : OptionTable()) SetOption(*this, row, row.initial);
}

Settings PreferenceDefaults() {
    Settings s;
    for (const OptionRow& row : OptionTable()) SetOption(s, row, row.preference);
    return s;
}

}  // namespace edsac
