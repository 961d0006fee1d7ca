/*
 * Checks the telephone-style dial that ComputeLayout places in the machine window, at five scale
 * factors and with the symbol font present or missing. One table holds the expected figures for
 * each scale, and all three tests walk it, calling ComputeLayout afresh for each row. The first
 * test covers position and size, the other two the captions and fonts of the two font states. No
 * window is created and no state passes between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>

#include "machine_window/machine_window_layout.h"
#include "qt_print.h"

namespace edsac {
namespace {

// A row is written out in full because the figures don't follow from one another by simple
// scaling: the centre's x is 553 at 100 per cent but 1100 at 200, and the box is wider than high
// at 100 and 150 but higher than wide at the others.
struct DialCase {
    int scale;
    int centreX, centreY, radius;
    QSize box;
    // Two sizes are kept because the gap between them varies: 11 against 9 at 100 per cent, 22
    // against 17 at 200.
    int symbolFontSize;
    int plainFontSize;
    // Top-left corners of stDial1 ... stDial10 (digits 1 ... 9, 0).
    std::array<QPoint, 10> corners;
};

// The corners at 100 and 200 per cent are the published ones; those at 83,
// 133 and 150 were worked out separately with the same angle rule. At 200,
// digit 5's top is 598 only with 3.142 for pi (597 with pi itself).
const DialCase kDials[] = {
    {83,
     458,
     274,
     29,
     QSize(13, 15),
     9,
     7,
     {QPoint(480, 259), QPoint(472, 247), QPoint(460, 241), QPoint(446, 241), QPoint(434, 247), QPoint(426, 259),
      QPoint(424, 273), QPoint(430, 286), QPoint(440, 295), QPoint(454, 298)}},
    {100,
     553,
     331,
     36,
     QSize(15, 14),
     11,
     9,
     {QPoint(582, 314), QPoint(572, 299), QPoint(557, 291), QPoint(539, 291), QPoint(524, 299), QPoint(514, 314),
      QPoint(512, 331), QPoint(519, 347), QPoint(532, 358), QPoint(549, 362)}},
    {133,
     733,
     437,
     47,
     QSize(20, 23),
     15,
     10,
     {QPoint(772, 416), QPoint(759, 397), QPoint(739, 386), QPoint(717, 386), QPoint(697, 397), QPoint(684, 416),
      QPoint(681, 439), QPoint(690, 460), QPoint(707, 474), QPoint(730, 479)}},
    {150,
     826,
     494,
     54,
     QSize(24, 21),
     16,
     11,
     {QPoint(872, 471), QPoint(857, 449), QPoint(834, 437), QPoint(808, 437), QPoint(785, 449), QPoint(770, 471),
      QPoint(768, 497), QPoint(777, 521), QPoint(797, 538), QPoint(823, 543)}},
    {200,
     1100,
     656,
     72,
     QSize(28, 32),
     22,
     17,
     {QPoint(1163, 626), QPoint(1143, 597), QPoint(1112, 581), QPoint(1078, 581), QPoint(1047, 598), QPoint(1027, 626),
      QPoint(1024, 661), QPoint(1037, 693), QPoint(1063, 716), QPoint(1098, 723)}},
};

TEST(DialLayoutTest, DigitsStandOnTheirCircleAtEveryScale) {
    for (const DialCase& c : kDials) {
        // The same corners and box serve both passes, so a missing font may change how a digit
        // looks but never where it stands.
        for (bool symbolFontMissing : {false, true}) {
            const MachineWindowLayout layout = ComputeLayout(c.scale, symbolFontMissing);
            SCOPED_TRACE(testing::Message()
                         << c.scale << " per cent, symbol font " << (symbolFontMissing ? "missing" : "present"));
            EXPECT_EQ(layout.DialCentreX, c.centreX);
            EXPECT_EQ(layout.DialCentreY, c.centreY);
            EXPECT_EQ(layout.DialRadius, c.radius);
            for (int i = 0; i < 10; ++i) {
                // Compares position and size together: digit 1 at 100 per cent must cover x 582 to
                // 596 and y 314 to 327.
                EXPECT_EQ(layout.Dial[i].Bounds, QRect(c.corners[i], c.box)) << "stDial" << i + 1;
            }
        }
    }
}

TEST(DialLayoutTest, WithTheSymbolFontDigitsAreCircledGlyphs) {
    for (const DialCase& c : kDials) {
        const MachineWindowLayout layout = ComputeLayout(c.scale, false);
        SCOPED_TRACE(c.scale);
        for (int i = 0; i < 10; ++i) {
            const DialDigitLayout& d = layout.Dial[i];
            // stDial1 ... stDial9 are U+F081 ... U+F089; stDial10 is U+F080.
            const char16_t glyph = i < 9 ? char16_t(0xF081 + i) : char16_t(0xF080);
            EXPECT_EQ(d.Caption, QString(QChar(glyph))) << "stDial" << i + 1;
            // The flag must agree with the caption, since these private-use codes have no standard
            // meaning in an ordinary font.
            EXPECT_TRUE(d.SymbolFont) << "stDial" << i + 1;
            EXPECT_EQ(d.FontSize, c.symbolFontSize) << "stDial" << i + 1;
        }
    }
}

TEST(DialLayoutTest, WithoutTheSymbolFontDigitsArePlainAndSmaller) {
    // Index 9 is the digit 0, in the same order as the corners.
    const std::array<QString, 10> plain = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (const DialCase& c : kDials) {
        const MachineWindowLayout layout = ComputeLayout(c.scale, true);
        SCOPED_TRACE(c.scale);
        for (int i = 0; i < 10; ++i) {
            const DialDigitLayout& d = layout.Dial[i];
            EXPECT_EQ(d.Caption, plain[i]) << "stDial" << i + 1;
            EXPECT_FALSE(d.SymbolFont) << "stDial" << i + 1;
            // 7, 9, 10, 11, 17 at 83, 100, 133, 150, 200.
            EXPECT_EQ(d.FontSize, c.plainFontSize) << "stDial" << i + 1;
        }
    }
}

}  // namespace
}  // namespace edsac
