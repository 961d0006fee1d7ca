// An editor window's place and size as the recent-file list stores them:
// sixteen digits, four groups of four for top, left, height and width.
#pragma once

#include <string>
#include <string_view>

namespace edsac {

struct WindowRect {
    int top, left, height, width;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Where an editor window opens when nothing better is known.
inline constexpr WindowRect kDefaultEditorRect{200, 10, 355, 320};

// Each group is the last four digits of value + 10000, so 200 gives "0200"
// and -5 gives "9995".
std::string EncodeCoords(const WindowRect& rect);

// Read back as one decimal number, so leading zeros do not matter; anything
// but digits, or a number beyond 64 bits, gives kDefaultEditorRect.
WindowRect DecodeCoords(std::string_view coords);

// A window whose left or top lies off the screen comes back to the default
// left or top; its size is kept.
WindowRect KeepOnScreen(WindowRect rect, int screenWidth, int screenHeight);

}  // namespace edsac
