// The machine window's scales as an option: which factors exist and the one
// used when the stored choice is none of them. The numbers each scale lays
// the window and the displays out by belong to them (display/window_scale.h);
// a scale is added there and here, with its picture of the panel
// (machine_window/panel/Ed<factor>.png).
#pragma once

#include <array>
#include <cstdint>

namespace edsac {

// Per cent, in the order the Options dialog offers them.
inline constexpr std::array<std::int32_t, 5> kScaleFactors = {83, 100, 133, 150, 200};

inline constexpr std::int32_t kDefaultScaleFactor = 100;

// The machine window's client area at 100 per cent; every scale's is this
// scaled. The preferences centre the window by it when they hold no place.
inline constexpr int kMachineWindowWidth = 614;
inline constexpr int kMachineWindowHeight = 386;

constexpr bool IsScaleFactor(std::int32_t factor) {
    for (std::int32_t f : kScaleFactors)
        if (f == factor) return true;
    return false;
}

// A factor not in the list is read as the default.
constexpr std::int32_t ValidScaleFactor(std::int32_t factor) {
    return IsScaleFactor(factor) ? factor : kDefaultScaleFactor;
}

static_assert(IsScaleFactor(kDefaultScaleFactor), "the default is one of the scales");

}  // namespace edsac
