// The shapes of the monitor dots. Each shape is a 5 x 5 picture centred on
// the dot's position: 'G' pixels are always lime green (so even a 0-digit
// leaves a faint trace), 'D' pixels take the digit's colour (green for a 1,
// black for a 0) and blanks are left as they are. The pictures are turned
// into offset lists at compile time, so drawing a dot walks only the pixels
// that it touches.
#pragma once

#include <array>
#include <string_view>

#include "display/window_scale.h"

namespace edsac {

struct DotPixel {
    int dx = 0;
    int dy = 0;
    bool alwaysGreen = false;  // 'G' rather than 'D'
};

struct DotShape {
    std::array<DotPixel, 25> pixels{};
    int count = 0;
};

// Rows run from y - 2 to y + 2, columns from x - 2 to x + 2.
constexpr DotShape MakeDotShape(const std::array<std::string_view, 5>& rows) {
    DotShape shape;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const char c = rows[row][column];
            if (c == 'G' || c == 'D') shape.pixels[shape.count++] = DotPixel{column - 2, row - 2, c == 'G'};
        }
    }
    return shape;
}

// DotSize::Small: a 1 is a five-pixel cross, a 0 a single pixel.
inline constexpr DotShape kSmallDot = MakeDotShape({
    "     ",
    "  D  ",
    " DGD ",
    "  D  ",
    "     ",
});

// DotSize::Medium: a 1 is a twelve-pixel blob, a 0 a single pixel.
inline constexpr DotShape kMediumDot = MakeDotShape({
    " DD  ",
    "DDDD ",
    "DDGD ",
    " DD  ",
    "     ",
});

// DotSize::Large: a 1 is a 21-pixel disc, a 0 a two-pixel dash.
inline constexpr DotShape kLargeDot = MakeDotShape({
    " DDD ",
    "DDDDD",
    "DGGDD",
    "DDDDD",
    " DDD ",
});

// The dot of the scale's row in the scale table.
constexpr const DotShape& DotShapeFor(int scaleFactor) {
    switch (WindowScaleFor(scaleFactor).dot) {
        case DotSize::Small: return kSmallDot;
        case DotSize::Medium: return kMediumDot;
        case DotSize::Large: return kLargeDot;
    }
    return kMediumDot;
}

}  // namespace edsac
