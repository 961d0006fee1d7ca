// The pixels of a single dot at each size class: a 1 against a 0, and a 1
// overwritten by a 0.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "display_rig.h"

namespace edsac::test {
namespace {

using Picture5 = std::array<std::string_view, 5>;  // 'g' green, 'k' black, ' ' untouched

struct DotCase {
    int scaleFactor;
    int digit;
    Picture5 expected;
};

std::string Describe(const DotCase& c) {
    return "scale " + std::to_string(c.scaleFactor) + ", digit " + std::to_string(c.digit);
}

const DotCase kDotCases[] = {
    {83, 1, {"     ", "  g  ", " ggg ", "  g  ", "     "}},  {83, 0, {"     ", "  k  ", " kgk ", "  k  ", "     "}},
    {100, 1, {" gg  ", "gggg ", "gggg ", " gg  ", "     "}}, {100, 0, {" kk  ", "kkkk ", "kkgk ", " kk  ", "     "}},
    {133, 0, {" kk  ", "kkkk ", "kkgk ", " kk  ", "     "}}, {150, 1, {" ggg ", "ggggg", "ggggg", "ggggg", " ggg "}},
    {150, 0, {" kkk ", "kkkkk", "kggkk", "kkkkk", " kkk "}}, {200, 0, {" kkk ", "kkkkk", "kggkk", "kkkkk", " kkk "}},
};

// Draws the given digits in turn at one place and checks the last one's
// shape; every pixel outside the 5 x 5 square must be untouched.
void ExpectDot(const DotCase& c, std::initializer_list<int> digits) {
    DisplayRig rig(c.scaleFactor);
    const QImage before = rig.bitmap;
    const int x = 50, y = 40;
    for (int digit : digits) rig.display.DrawDot(digit, x, y);

    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const bool inSquare = std::abs(dx) <= 2 && std::abs(dy) <= 2;
            const char want = inSquare ? c.expected[dy + 2][dx + 2] : ' ';
            const QRgb got = rig.bitmap.pixel(x + dx, y + dy);
            const QRgb wanted = want == 'g' ? kGreen : want == 'k' ? kBlackPixel : before.pixel(x + dx, y + dy);
            EXPECT_EQ(got, wanted) << Describe(c) << " at offset (" << dx << ", " << dy << ")";
        }
    }
    EXPECT_TRUE(AllWithinDots(ChangedPixels(before, rig.bitmap), {QPoint(x, y)})) << Describe(c);
}

TEST(DotShape, EachScaleDrawsItsShape) {
    for (const DotCase& c : kDotCases) ExpectDot(c, {c.digit});
}

TEST(DotShape, OneTurningToZeroLeavesOnlyTheAlwaysGreenPixels) {
    for (const DotCase& c : kDotCases)
        if (c.digit == 0) ExpectDot(c, {1, 0});
}

TEST(DotShape, ZeroTurningToOneFillsTheWholeShape) {
    for (const DotCase& c : kDotCases)
        if (c.digit == 1) ExpectDot(c, {0, 1});
}

// A dot half off the bitmap writes only its visible pixels; in particular a
// dot off the left edge must not spill onto the end of the row above.
TEST(DotShape, DotsAtTheBitmapEdgesAreClipped) {
    for (int scale : {83, 100, 150}) {
        DisplayRig rig(scale);
        const QImage before = rig.bitmap;
        const int w = rig.bitmap.width(), h = rig.bitmap.height();
        rig.display.DrawDot(1, -1, 10);
        rig.display.DrawDot(1, w, 20);
        rig.display.DrawDot(1, 30, -1);
        rig.display.DrawDot(1, 40, h);
        rig.display.DrawDot(1, -100, -100);
        const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
        EXPECT_FALSE(changed.empty()) << "scale " << scale;
        EXPECT_TRUE(AllWithinDots(changed, {QPoint(-1, 10), QPoint(w, 20), QPoint(30, -1), QPoint(40, h)}))
            << "scale " << scale;
    }
}

// The window may hand over its picture in any pixel format; the dots must
// come out the same.
TEST(DotShape, EveryPixelFormatShowsTheSameDots) {
    DisplayRig reference(150);
    reference.display.DrawDot(1, 20, 20);
    reference.display.DrawDot(0, 40, 20);

    for (QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888, QImage::Format_RGBA8888}) {
        DisplayRig rig(150);
        rig.bitmap = rig.bitmap.convertToFormat(format);
        rig.display.SetBitmap(&rig.bitmap);
        rig.display.DrawDot(1, 20, 20);
        rig.display.DrawDot(0, 40, 20);
        EXPECT_EQ(rig.bitmap.convertToFormat(QImage::Format_RGB32), reference.bitmap)
            << "format " << static_cast<int>(format);
    }
}

}  // namespace
}  // namespace edsac::test
