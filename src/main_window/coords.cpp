/*
 * Converts an editor window's rectangle to and from a string of four four-digit groups, and brings
 * a stored position back onto the screen.
 */
#include "main_window/coords.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace edsac {
namespace {

// The last four digits of value + 10000, taken without overflowing.
int LastFourDigits(int value) {
    // The remainder takes the sign of the value: -5 leaves -5, and adding 10000 gives 9995.
    const int r = value % 10000;
    return r < 0 ? r + 10000 : r;
}

}  // namespace

std::string EncodeCoords(const WindowRect& rect) {
    // Four groups of four digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%04d%04d%04d%04d", LastFourDigits(rect.top), LastFourDigits(rect.left),
                  LastFourDigits(rect.height), LastFourDigits(rect.width));
    return text;
}

WindowRect DecodeCoords(std::string_view coords) {
    if (coords.empty()) return kDefaultEditorRect;
    // Checked first because from_chars would accept a leading minus sign.
    for (char c : coords)
        if (c < '0' || c > '9') return kDefaultEditorRect;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(coords.data(), coords.data() + coords.size(), n);
    if (ec != std::errc() || end != coords.data() + coords.size()) return kDefaultEditorRect;
    constexpr std::int64_t kGroup = 10000;
    // "0200001003550320" is read as 200001003550320 and splits into 200, 10, 355 and 320. A
    // negative value does not come back as such: -5 returns as 9995.
    return WindowRect{static_cast<int>(n / (kGroup * kGroup * kGroup) % kGroup),
                      static_cast<int>(n / (kGroup * kGroup) % kGroup), static_cast<int>(n / kGroup % kGroup),
                      static_cast<int>(n % kGroup)};
}

// Left and top are judged separately, and a value equal to the screen's width or height still
// counts as on it.
WindowRect KeepOnScreen(WindowRect rect, int screenWidth, int screenHeight) {
    if (rect.left < 0 || rect.left > screenWidth) rect.left = kDefaultEditorRect.left;
    if (rect.top < 0 || rect.top > screenHeight) rect.top = kDefaultEditorRect.top;
    return rect;
}

}  // namespace edsac
