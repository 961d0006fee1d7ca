/*
 * Pins the output of ComputeLayout to literal tables, so a change to a base coordinate, a rounding
 * step or a per-scale correction shows up as a named mismatch. One table holds a rectangle per
 * control and scale, the other the window-wide values per scale, and two tests walk them,
 * computing a fresh layout for each scale. A third test feeds in scales outside the tables and
 * expects the layout for 100. The tests share only constant data, so they can run in any order.
 */
#include "machine_window/machine_window_layout.h"

#include <gtest/gtest.h>

#include <array>
#include "qt_print.h"

namespace edsac {
namespace {

// The position in this list is also the index into ControlCase::expected, so reordering or
// inserting a scale means changing each expected array in the same way.
constexpr std::array<int, 5> kScales = {83, 100, 133, 150, 200};

struct ControlCase {
    const char* name;
    // A pointer to member lets one loop read a different rectangle of the layout for each row.
    QRect MachineWindowLayout::*member;
    // Left, top, width and height are each scaled and truncated on their own. For buClear at 83,
    // 317 becomes 263.11 and then 263, while width 66 becomes 54.78 and then 54. Leaving out a
    // trailing entry still compiles and yields a default QRect, which then serves as the expected
    // value.
    std::array<QRect, 5> expected;  // at 83, 100, 133, 150, 200
};

// Left, top, width, height at each scale, worked out by hand from the 100 per
// cent bounds and the truncating scale rule.
const ControlCase kControls[] = {
    {"buClear",
     &MachineWindowLayout::buClear,
     {QRect(263, 164, 54, 16), QRect(317, 198, 66, 20), QRect(421, 263, 87, 26), QRect(475, 297, 99, 30),
      QRect(634, 396, 132, 40)}},
    {"buReset",
     &MachineWindowLayout::buReset,
     {QRect(332, 164, 54, 16), QRect(401, 198, 66, 20), QRect(533, 263, 87, 26), QRect(601, 297, 99, 30),
      QRect(802, 396, 132, 40)}},
    {"buStart",
     &MachineWindowLayout::buStart,
     {QRect(263, 184, 54, 16), QRect(317, 222, 66, 20), QRect(421, 295, 87, 26), QRect(475, 333, 99, 30),
      QRect(634, 444, 132, 40)}},
    {"buStop",
     &MachineWindowLayout::buStop,
     {QRect(332, 184, 54, 16), QRect(401, 222, 66, 20), QRect(533, 295, 87, 26), QRect(601, 333, 99, 30),
      QRect(802, 444, 132, 40)}},
    {"buSingleEP",
     &MachineWindowLayout::buSingleEP,
     {QRect(289, 204, 75, 16), QRect(349, 246, 91, 20), QRect(464, 327, 121, 26), QRect(523, 369, 136, 30),
      QRect(698, 492, 182, 40)}},
    {"laMemo",
     &MachineWindowLayout::laMemo,
     {QRect(239, 1, 268, 19), QRect(289, 2, 323, 23), QRect(384, 2, 429, 30), QRect(433, 3, 484, 34),
      QRect(578, 4, 646, 46)}},
    {"memoEdsacOutput",
     &MachineWindowLayout::memoEdsacOutput,
     {QRect(239, 19, 268, 130), QRect(289, 24, 323, 157), QRect(384, 31, 429, 208), QRect(433, 36, 484, 235),
      QRect(578, 48, 646, 314)}},
    {"hsREGSouter",
     &MachineWindowLayout::hsREGSouter,
     {QRect(6, 239, 391, 80), QRect(8, 288, 472, 97), QRect(10, 383, 627, 129), QRect(12, 432, 708, 145),
      QRect(16, 576, 944, 194)}},
    {"hsSCR",
     &MachineWindowLayout::hsSCR,
     {QRect(11, 242, 80, 13), QRect(14, 292, 97, 16), QRect(18, 388, 129, 21), QRect(21, 438, 145, 24),
      QRect(28, 584, 194, 32)}},
    {"hsOrder",
     &MachineWindowLayout::hsOrder,
     {QRect(98, 242, 165, 13), QRect(119, 292, 199, 16), QRect(158, 388, 264, 21), QRect(178, 438, 298, 24),
      QRect(238, 584, 398, 32)}},
    {"hsMPR",
     &MachineWindowLayout::hsMPR,
     {QRect(11, 260, 266, 13), QRect(14, 314, 321, 16), QRect(18, 417, 426, 21), QRect(21, 471, 481, 24),
      QRect(28, 628, 642, 32)}},
    {"hsMPD",
     &MachineWindowLayout::hsMPD,
     {QRect(11, 281, 266, 13), QRect(14, 339, 321, 16), QRect(18, 450, 426, 21), QRect(21, 508, 481, 24),
      QRect(28, 678, 642, 32)}},
    {"hsACC",
     &MachineWindowLayout::hsACC,
     {QRect(11, 298, 394, 13), QRect(14, 360, 475, 16), QRect(18, 478, 631, 21), QRect(21, 540, 712, 24),
      QRect(28, 720, 950, 32)}},
    {"hsLT",
     &MachineWindowLayout::hsLT,
     {QRect(29, 43, 178, 146), QRect(35, 52, 215, 176), QRect(46, 69, 285, 234), QRect(52, 78, 322, 264),
      QRect(70, 104, 430, 352)}},
    {"hsLTouter",
     &MachineWindowLayout::hsLTouter,
     {QRect(11, 19, 214, 183), QRect(14, 24, 259, 221), QRect(18, 31, 344, 293), QRect(21, 36, 388, 331),
      QRect(28, 48, 518, 442)}},
    {"LT_UpDown",
     &MachineWindowLayout::LT_UpDown,
     {QRect(382, 258, 14, 14), QRect(461, 312, 17, 17), QRect(613, 414, 22, 22), QRect(691, 468, 25, 25),
      QRect(922, 624, 34, 34)}},
    // Tops moved down by 0, 0, 2, 2, 3 after scaling.
    {"stLTindex",
     &MachineWindowLayout::stLTindex,
     {QRect(354, 258, 24, 12), QRect(427, 312, 30, 15), QRect(567, 416, 39, 19), QRect(640, 470, 45, 22),
      QRect(854, 627, 60, 30)}},
    // A circle of 5, 7, 9, 10, 14 pixels; nudged left at 150 and 200, down at
    // 83 and up at 200.
    {"shapeStopLight",
     &MachineWindowLayout::shapeStopLight,
     {QRect(267, 245, 5, 5), QRect(322, 295, 7, 7), QRect(428, 392, 9, 9), QRect(482, 442, 10, 10),
      QRect(643, 589, 14, 14)}},
};

TEST(MachineWindowLayoutTest, EveryControlHasItsBoundsAtEveryScale) {
    for (std::size_t s = 0; s < kScales.size(); ++s) {
        const MachineWindowLayout layout = ComputeLayout(kScales[s], false);
        for (const ControlCase& c : kControls) {
            // EXPECT_EQ carries on after a mismatch, so one run reports every wrong control and
            // scale; the streamed name and scale identify the row, since the expression text is
            // the same for all of them.
            EXPECT_EQ(layout.*(c.member), c.expected[s]) << c.name << " at " << kScales[s] << " per cent";
        }
    }
}

// Font sizes are listed as literals because they don't follow the truncating rule: a button font
// of 10 at scale 100 is 15 at 200, not 20, and 7 at 83, not 8.
struct ScaleCase {
    int scale;
    QSize client;
    // Point size, separate from labelFont because the two differ at 83.
    int buttonFont;
    int labelFont;
    int ltIndexFont;
    const char* picture;
};

// The buttons drop to 7 points at 83 per cent while the label keeps 10; at
// 133 both are 11. The client area at 83 is a pixel short of the 510 x 321
// picture each way, at 133 of the 817 x 514 one.
const ScaleCase kScaleCases[] = {
    {83, QSize(509, 320), 7, 10, 8, ":/panel/Ed83.png"},      {100, QSize(614, 386), 10, 10, 10, ":/panel/Ed100.png"},
    {133, QSize(816, 513), 11, 11, 13, ":/panel/Ed133.png"},  {150, QSize(921, 579), 12, 12, 14, ":/panel/Ed150.png"},
    {200, QSize(1228, 772), 15, 15, 18, ":/panel/Ed200.png"},
};

TEST(MachineWindowLayoutTest, ClientSizeFontsAndPictureFollowTheScale) {
    for (const ScaleCase& c : kScaleCases) {
        const MachineWindowLayout layout = ComputeLayout(c.scale, false);
        // Adds the scale to any failure message below, which would otherwise not tell which row
        // was being checked.
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(layout.ScaleFactor, c.scale);
        EXPECT_EQ(layout.ClientSize, c.client);
        EXPECT_EQ(layout.ButtonFontSize, c.buttonFont);
        EXPECT_EQ(layout.LabelFontSize, c.labelFont);
        EXPECT_EQ(layout.stLTindexFontSize, c.ltIndexFont);
        EXPECT_EQ(layout.PictureResource, QString::fromLatin1(c.picture));
    }
}

// The inputs rule out other fallbacks: 84, 99 and 101 would expose snapping to the nearest scale,
// 250 clamping to 200, -83 dropping the sign, and 0 a collapsed layout.
TEST(MachineWindowLayoutTest, AnUnknownScaleIsLaidOutAsOneHundred) {
    // Uses the same second argument as the calls in the loop, so the two layouts differ only in
    // the scale requested.
    const MachineWindowLayout hundred = ComputeLayout(100, true);
    for (int scale : {0, -83, 84, 99, 101, 120, 250}) {
        SCOPED_TRACE(scale);
        const MachineWindowLayout layout = ComputeLayout(scale, true);
        // The layout reports the scale actually used, not the one passed in.
        EXPECT_EQ(layout.ScaleFactor, 100);
        EXPECT_EQ(layout.ClientSize, QSize(614, 386));
        EXPECT_EQ(layout.PictureResource, hundred.PictureResource);
        // Literal values here keep the test from passing merely because both layouts are wrong in
        // the same way.
        EXPECT_EQ(layout.buSingleEP, QRect(349, 246, 91, 20));
        EXPECT_EQ(layout.ButtonFontSize, 10);
        EXPECT_EQ(layout.stLTindex, QRect(427, 312, 30, 15));
        EXPECT_EQ(layout.shapeStopLight, QRect(322, 295, 7, 7));
        for (int i = 0; i < 10; ++i) {
            // The index starts at 0 but the printed dial name starts at 1, so Dial[0] is reported
            // as stDial1.
            EXPECT_EQ(layout.Dial[i].Bounds, hundred.Dial[i].Bounds) << "stDial" << i + 1;
            EXPECT_EQ(layout.Dial[i].FontSize, hundred.Dial[i].FontSize) << "stDial" << i + 1;
        }
    }
}

}  // namespace
}  // namespace edsac
