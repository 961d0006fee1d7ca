// The tape colours as options: which field of Settings holds each part's
// colour, and the colours the editors use, read from the settings. A
// stored colour that is not "#rrggbb" (an edited preferences file) is used
// and shown as its default.
#pragma once

#include <QColor>
#include <array>
#include <string>

#include "editor/tape_highlighter.h"
#include "options/settings.h"

namespace edsac {

using ColourField = std::string Settings::*;

// In the order the Options dialog shows them.
inline constexpr std::array<ColourField, 5> kTapeColourFields = {&Settings::ColourOrderLetter, &Settings::ColourNumber,
                                                                 &Settings::ColourTerminator, &Settings::ColourComment,
                                                                 &Settings::ColourControl};

QColor OptionColour(const Settings& settings, ColourField field);
// "#rrggbb", as the preferences file holds it.
std::string ColourText(const QColor& colour);
TapeColours TapeColoursOf(const Settings& settings);

}  // namespace edsac
