// The per-scale numbers of the machine window and the displays: a row for
// each scale the option offers, found by its factor, and growing with it.
#include "display/window_scale.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

TEST(WindowScales, EachFactorFindsItsOwnRowAndAnyOtherTheDefaults) {
    for (const WindowScale& s : kWindowScales) {
        EXPECT_TRUE(IsScaleFactor(s.factor));
        EXPECT_EQ(&WindowScaleFor(s.factor), &s);
        for (std::int32_t near : {s.factor - 1, s.factor + 1, -s.factor}) {
            EXPECT_EQ(WindowScaleFor(near).factor, kDefaultScaleFactor) << near;
        }
    }
    EXPECT_EQ(WindowScaleFor(0).factor, kDefaultScaleFactor);
}

// Values kept in the table because no rule gives them still grow with the
// scale: a row typed into the wrong column would break this.
TEST(WindowScales, SizesGrowWithTheFactor) {
    for (std::size_t i = 1; i < kWindowScales.size(); ++i) {
        const WindowScale& a = kWindowScales[i - 1];
        const WindowScale& b = kWindowScales[i];
        EXPECT_LT(a.dotPitch, b.dotPitch) << b.factor;
        EXPECT_LE(a.dot, b.dot) << b.factor;
        EXPECT_LE(a.clockLabelPointSize, b.clockLabelPointSize) << b.factor;
        EXPECT_LT(a.buttonFontSize, b.buttonFontSize) << b.factor;
        EXPECT_LT(a.ltIndexFontSize, b.ltIndexFontSize) << b.factor;
        EXPECT_LT(a.digitFontSize, b.digitFontSize) << b.factor;
        EXPECT_LT(a.plainDigitFontSize, b.plainDigitFontSize) << b.factor;
        EXPECT_LE(a.digitWidth, b.digitWidth) << b.factor;
    }
    for (const WindowScale& s : kWindowScales) EXPECT_LT(s.plainDigitFontSize, s.digitFontSize) << s.factor;
}

}  // namespace
}  // namespace edsac
