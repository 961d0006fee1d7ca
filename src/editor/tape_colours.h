// The tape colours as options: which field of Settings holds each part's
// colour, and the colours the editors use, read from the settings. A
// stored colour that is not "#rrggbb" (an edited preferences file) is used
// and shown as its default. Each part's preference key, default, caption
// and button are its row of the option table.
#pragma once

#include <QColor>
#include <array>
#include <string>

#include "editor/tape_highlighter.h"
#include "options/settings.h"

namespace edsac {

using ColourField = std::string Settings::*;

// A coloured part of a tape: where the highlighter takes its colour, and
// where the settings keep it.
struct TapeColourPart {
    QColor TapeColours::*colour;
    ColourField field;
};

// In the order the Options dialog shows them.
inline constexpr std::array<TapeColourPart, 5> kTapeColourParts = {{
    {&TapeColours::letter, &Settings::ColourOrderLetter},
    {&TapeColours::number, &Settings::ColourNumber},
    {&TapeColours::terminator, &Settings::ColourTerminator},
    {&TapeColours::comment, &Settings::ColourComment},
    {&TapeColours::control, &Settings::ColourControl},
}};

QColor OptionColour(const Settings& settings, ColourField field);
// "#rrggbb", as the preferences file holds it.
std::string ColourText(const QColor& colour);
TapeColours TapeColoursOf(const Settings& settings);

}  // namespace edsac
