// An editor window's place and size as the recent list stores it: sixteen
// digits written, one number read back, and places pulled back on screen.
#include "main_window/coords.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace edsac {

// gtest finds PrintTo through the namespace of the argument's type, and that lookup does not reach
// into an unnamed namespace, so this stands outside it.
static void PrintTo(const WindowRect& r, std::ostream* os) {
    *os << "{top " << r.top << ", left " << r.left << ", height " << r.height << ", width " << r.width << "}";
}

namespace {

struct EncodeCase {
    WindowRect rect;
    const char* coords;
};

// The remainder is brought into 0 to 9999, not merely stripped of its sign: -5 becomes 9995, and
// INT_MIN plus 10000 is -2147473648, which gives 6352 and not 3648. INT_MAX gives 3647, so the sum
// must not overflow.
TEST(Coords, EachValueIsTheLastFourDigitsOfValuePlus10000) {
    const EncodeCase cases[] = {
        {{200, 10, 355, 320}, "0200001003550320"},       {{120, 300, 400, 500}, "0120030004000500"},
        {{-5, 0, 9999, 1}, "9995000099990001"},          {{10000, 12345, -10000, -15000}, "0000234500005000"},
        {{INT_MAX, INT_MIN, -1, 0}, "3647635299990000"},
    };
    for (const EncodeCase& c : cases) EXPECT_EQ(EncodeCoords(c.rect), c.coords) << c.coords;
}

struct DecodeCase {
    const char* coords;
    WindowRect rect;
};

// The number is split into fours from the right: width, height, left, top. Missing digits count as
// zero, so "5" is a width alone, and digits beyond sixteen are dropped, as the leading 922 of the
// largest number is.
TEST(Coords, ReadBackAsOneNumberOrTheDefaultPlace) {
    const DecodeCase cases[] = {
        {"0200001003550320", {200, 10, 355, 320}},
        {"200001003550320", {200, 10, 355, 320}},  // the stored default, without its leading zero
        {"0120030004000500", {120, 300, 400, 500}},
        {"9995000099990001", {9995, 0, 9999, 1}},
        {"5", {0, 0, 0, 5}},
        {"12345678", {0, 0, 1234, 5678}},
        {"9223372036854775807", {3372, 368, 5477, 5807}},  // the largest 64-bit number
        {"9223372036854775808", kDefaultEditorRect},
        {"98760120030004000500", kDefaultEditorRect},
        {"", kDefaultEditorRect},
        {"0200 001003550320", kDefaultEditorRect},
        {"-200001003550320", kDefaultEditorRect},
        {"+200001003550320", kDefaultEditorRect},
        {"0x10", kDefaultEditorRect},
        {"Error", kDefaultEditorRect},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeCoords(c.coords), c.rect) << '"' << c.coords << '"';
}

TEST(Coords, PlacesOnScreenSurviveTheRoundTrip) {
    // Values from 0 to 9999 come back unchanged. A negative one would not: -5 is written as 9995
    // and read as 9995.
    for (const WindowRect r : {WindowRect{0, 0, 0, 0}, WindowRect{1079, 1919, 1080, 1920}, kDefaultEditorRect})
        EXPECT_EQ(DecodeCoords(EncodeCoords(r)), r);
}

struct ScreenCase {
    WindowRect rect;
    WindowRect kept;
};

// Left and top are judged separately, with both edges allowed: a left outside 0 to 1920 becomes
// 10, a top outside 0 to 1080 becomes 200. This also catches a stored -5 that was read back as
// 9995.
TEST(Coords, KeepOnScreenMovesOnlyALeftOrTopOffTheScreen) {
    const ScreenCase cases[] = {
        {{120, 300, 400, 500}, {120, 300, 400, 500}},
        {{0, 1920, 400, 500}, {0, 1920, 400, 500}},  // on the edge is on the screen
        {{1080, 0, 400, 500}, {1080, 0, 400, 500}},
        {{120, 1921, 400, 500}, {120, 10, 400, 500}},
        {{120, -1, 400, 500}, {120, 10, 400, 500}},
        {{1081, 300, 400, 500}, {200, 300, 400, 500}},
        {{-5, 300, 400, 500}, {200, 300, 400, 500}},
        {{9995, 9995, 9999, 9999}, {200, 10, 9999, 9999}},  // the size is taken as read
    };
    for (const ScreenCase& c : cases) EXPECT_EQ(KeepOnScreen(c.rect, 1920, 1080), c.kept);
}

}  // namespace
}  // namespace edsac
