// The machine window's scales: which exist, the one used when the stored
// choice is none of them, and every per-scale value that the rule
// Scaled(k) = factor x k / 100 does not give. The options, the Options
// dialog, the machine window's layout and the displays all read this table,
// so a scale is added or changed here, with its picture of the panel
// (machine_window/panel/Ed<factor>.png), and nowhere else.
#pragma once

#include <array>
#include <cstdint>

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
inline constexpr std::array<WindowScale, 5> kWindowScales = {{
    // factor, dot pitch and size, clock label, buttons, long-tank index size
    // and top, dial centre correction, digit box, digit sizes, stop lamp
    {83, 5, DotSize::Small, 6, 7, 8, 0, {2, 2}, 13, 15, 9, 7, {0, 1}},
    {100, 6, DotSize::Medium, 7, 10, 10, 0, {2, 2}, 15, 14, 11, 9, {0, 0}},
    {133, 8, DotSize::Medium, 8, 11, 13, 2, {5, 5}, 20, 23, 15, 10, {0, 0}},
    {150, 9, DotSize::Large, 8, 12, 14, 2, {6, 5}, 24, 21, 16, 11, {-1, 0}},
    {200, 12, DotSize::Large, 9, 15, 18, 3, {10, 10}, 28, 32, 22, 17, {-1, -1}},
}};

inline constexpr std::int32_t kDefaultScaleFactor = 100;

// The machine window's client area at 100 per cent; every scale's is this
// scaled.
inline constexpr int kMachineWindowWidth = 614;
inline constexpr int kMachineWindowHeight = 386;

constexpr bool IsScaleFactor(std::int32_t factor) {
    for (const WindowScale& s : kWindowScales)
        if (s.factor == factor) return true;
    return false;
}

// The row of factor; a factor not in the table is read as the default.
constexpr const WindowScale& WindowScaleFor(std::int32_t factor) {
    for (const WindowScale& s : kWindowScales)
        if (s.factor == factor) return s;
    for (const WindowScale& s : kWindowScales)
        if (s.factor == kDefaultScaleFactor) return s;
    return kWindowScales.front();
}

constexpr std::int32_t ValidScaleFactor(std::int32_t factor) { return WindowScaleFor(factor).factor; }

static_assert(IsScaleFactor(kDefaultScaleFactor), "the default is one of the scales");

}  // namespace edsac
