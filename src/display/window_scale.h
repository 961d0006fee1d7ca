// The numbers each of the machine window's scales lays the window and the
// monitor displays out by, where the rule Scaled(k) = factor x k / 100 does
// not give them. The scales themselves (which factors, the default) are an
// option (options/scale_factors.h); this table has a row for each, in their
// order, and the machine window's layout and the displays read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "options/scale_factors.h"

namespace edsac {

// The dot each monitor spot is drawn with; display/dot_shape.h has the pictures.
enum class DotSize { Small, Medium, Large };

struct PixelNudge {
    int x = 0;
    int y = 0;
};

struct WindowScale {
    std::int32_t factor;  // per cent
    int dotPitch;         // pixels between monitor dots
    DotSize dot;
    int clockLabelPointSize;
    // The console buttons; the label above the output follows a rule, but
    // the buttons' captions need a smaller size at the smallest scale.
    int buttonFontSize;
    int ltIndexFontSize;
    int ltIndexTopCorrection;
    PixelNudge dialCentreCorrection;  // subtracted from the scaled dial centre
    int digitWidth;
    int digitHeight;
    int digitFontSize;  // the dial's digits in the symbol font
    // Plain digits when the symbol font is missing; the smaller scales lose
    // too much legibility at five points less than the symbol font's size.
    int plainDigitFontSize;
    // Added to the stop lamp's scaled corner, so that it sits in the middle
    // of its ring in the picture despite the truncation of scaled values.
    PixelNudge stopLampNudge;
};

// In the order the Options dialog offers them.
inline constexpr std::array<WindowScale, kScaleFactors.size()> kWindowScales = {{
    // factor, dot pitch and size, clock label, buttons, long-tank index size
    // and top, dial centre correction, digit box, digit sizes, stop lamp
    {83, 5, DotSize::Small, 6, 7, 8, 0, {2, 2}, 13, 15, 9, 7, {0, 1}},
    {100, 6, DotSize::Medium, 7, 10, 10, 0, {2, 2}, 15, 14, 11, 9, {0, 0}},
    {133, 8, DotSize::Medium, 8, 11, 13, 2, {5, 5}, 20, 23, 15, 10, {0, 0}},
    {150, 9, DotSize::Large, 8, 12, 14, 2, {6, 5}, 24, 21, 16, 11, {-1, 0}},
    {200, 12, DotSize::Large, 9, 15, 18, 3, {10, 10}, 28, 32, 22, 17, {-1, -1}},
}};

// A row for every factor the option offers, in its order.
constexpr bool RowsFollowTheFactors() {
    if (kWindowScales.size() != kScaleFactors.size()) return false;
    for (std::size_t i = 0; i < kWindowScales.size(); ++i)
        if (kWindowScales[i].factor != kScaleFactors[i]) return false;
    return true;
}
static_assert(RowsFollowTheFactors(), "one row per scale factor, in the option's order");

// The row of factor; a factor not in the table is read as the default.
constexpr const WindowScale& WindowScaleFor(std::int32_t factor) {
    for (const WindowScale& s : kWindowScales)
        if (s.factor == factor) return s;
    for (const WindowScale& s : kWindowScales)
        if (s.factor == kDefaultScaleFactor) return s;
    return kWindowScales.front();
}

}  // namespace edsac
