// The clock face drawn into the bitmap: marks, hands and the wiping of the
// dial between refreshes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/clock_display.h"
#include "display/window_scale.h"
#include "display_rig.h"

namespace edsac::test {
namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kRed = 0xffff0000u;

struct ClockRig {
    explicit ClockRig(int scaleFactor)
        : geometry(ComputeGeometry(scaleFactor)), bitmap(Picture(scaleFactor)), clock(machine, settings) {
        clock.SetGeometry(geometry);
        clock.SetBitmap(&bitmap);
    }
    ClockRig(const ClockRig&) = delete;
    ClockRig& operator=(const ClockRig&) = delete;

    QRgb At(int dx, int dy) const { return bitmap.pixel(geometry.ClockCentreX + dx, geometry.ClockCentreY + dy); }

    MachineState machine;
    Settings settings;
    GeometryValues geometry;
    QImage bitmap;
    ClockDisplay clock;
};

// Pixels relative to the centre, named by what must be there. Lm and Ls are
// the minute and second hand lengths.
enum class Length { Zero, Minute, Second, SecondPlusOne, SecondHalf };

int LengthOf(Length l, const GeometryValues& g) {
    switch (l) {
        case Length::Zero: return 0;
        case Length::Minute: return g.ClockMinuteHandLength;
        case Length::Second: return g.ClockSecondHandLength;
        case Length::SecondPlusOne: return g.ClockSecondHandLength + 1;
        case Length::SecondHalf: return g.ClockSecondHandLength / 2;
    }
    return 0;
}

struct Probe {
    int dx;  // plus sx * length
    int sx;
    int dy;  // plus sy * length
    int sy;
    Length length;
    QRgb colour;
};

struct HandCase {
    std::int32_t simTime;
    std::vector<Probe> probes;
};

const HandCase kHandCases[] = {
    // Both hands at 12: the minute hand rises from (cx + 1, cy), the red
    // second hand from the centre and further; above the minute hand's tip
    // its column is dial black.
    {0,
     {{1, 0, 0, -1, Length::Minute, kWhite},
      {0, 0, 0, -1, Length::Second, kRed},
      {0, 0, 0, -1, Length::SecondHalf, kRed},
      {1, 0, -2, -1, Length::Minute, kBlackPixel},
      {0, 0, -1, -1, Length::Second, kBlackPixel}}},
    // 15 s: the second hand points to 3 o'clock and ends at cx + Ls.
    {150'000,
     {{0, 1, 0, 0, Length::Second, kRed},
      {0, 1, 0, 0, Length::SecondHalf, kRed},
      {0, 1, 0, 0, Length::SecondPlusOne, kBlackPixel},
      {1, 0, 0, -1, Length::Minute, kWhite},
      {0, 0, 0, -1, Length::Second, kBlackPixel}}},
    // 15 min 30 s: the minute hand points to 3 o'clock, the second hand to 6.
    {15 * 600'000 + 30 * 10'000,
     {{1, 1, 0, 0, Length::Minute, kWhite},
      {0, 0, 0, 1, Length::Second, kRed},
      {0, 0, 0, -1, Length::Second, kBlackPixel}}},
};

TEST(ClockFace, HandsPointWhereTheTimeSays) {
    for (int scale : {100, 200}) {
        for (const HandCase& c : kHandCases) {
            ClockRig rig(scale);
            rig.machine.SimTime = c.simTime;
            rig.clock.RefreshClock();
            for (const Probe& p : c.probes) {
                const int length = LengthOf(p.length, rig.geometry);
                const int dx = p.dx + p.sx * length, dy = p.dy + p.sy * length;
                EXPECT_EQ(rig.At(dx, dy), p.colour)
                    << "scale " << scale << " SimTime " << c.simTime << " offset (" << dx << ", " << dy << ")";
            }
        }
    }
}

TEST(ClockFace, RefreshWipesTheOldHands) {
    ClockRig rig(100);
    rig.machine.SimTime = 150'000;
    rig.clock.RefreshClock();
    ASSERT_EQ(rig.At(20, 0), kRed);
    rig.machine.SimTime = 0;
    rig.clock.RefreshClock();
    EXPECT_EQ(rig.At(20, 0), kBlackPixel);
    EXPECT_EQ(rig.At(0, -20), kRed);
}

// At scale 100 the marks lie on a circle of radius 30 (the angles turned
// into radians with 3.142 land them on these pixels); the four quarter
// marks have a short outward stroke.
TEST(ClockFace, MarksStandOnTheirCircle) {
    ClockRig rig(100);
    rig.clock.RefreshClock();
    const QPoint whiteMarks[] = {{30, 0},    {26, 15}, {15, 26},  {0, 30},   {-15, 26}, {-26, 15}, {-30, 0}, {-26, -15},
                                 {-15, -26}, {0, -30}, {15, -26}, {26, -15}, {33, 0},   {0, 33},   {-33, 0}, {0, -33}};
    for (const QPoint& m : whiteMarks)
        EXPECT_EQ(rig.At(m.x(), m.y()), kWhite) << "mark at (" << m.x() << ", " << m.y() << ")";
    // Between the marks the picture shows through.
    const QImage picture = Picture(100);
    const QPoint between(rig.geometry.ClockCentreX + 29, rig.geometry.ClockCentreY + 8);
    EXPECT_EQ(rig.bitmap.pixel(between), picture.pixel(between));
}

// These ends fall on other pixels if the angles are turned into radians
// with the true pi instead of 3.142.
TEST(ClockFace, AnglesTurnIntoRadiansWith3142) {
    ClockRig second(100);
    second.machine.SimTime = 44 * 10'000;  // second hand at 174 degrees
    second.clock.RefreshClock();
    EXPECT_EQ(second.At(-24, 2), kRed);
    EXPECT_NE(second.At(-24, 3), kRed);

    ClockRig mark(150);  // the 30-degree mark on a circle of radius 45
    mark.clock.RefreshClock();
    EXPECT_EQ(mark.At(39, 23), kWhite);
    EXPECT_NE(mark.At(39, 22), kWhite);
}

// The clock paints only its own corner of the picture.
TEST(ClockFace, DrawsNothingOutsideTheClock) {
    for (const WindowScale& each : kWindowScales) {
        const int scale = each.factor;
        ClockRig rig(scale);
        rig.machine.SimTime = 1234567;
        rig.clock.RefreshClock();
        const int reach = Scaled(scale, 30) + 4;
        const QPoint centre(rig.geometry.ClockCentreX, rig.geometry.ClockCentreY);
        for (const QPoint& p : ChangedPixels(Picture(scale), rig.bitmap)) {
            EXPECT_LE(std::abs(p.x() - centre.x()), reach) << "scale " << scale;
            EXPECT_LE(std::abs(p.y() - centre.y()), reach) << "scale " << scale;
        }
    }
}

TEST(ClockFace, RefreshReportsTheLabelForTheOptions) {
    ClockRig rig(150);
    rig.machine.SimTime = 39'090'000;
    ClockLabel label = rig.clock.RefreshClock();
    EXPECT_EQ(label.text.toStdString(), "01:05:09");
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.left, 810);

    rig.machine.SimTime = 10'000;
    EXPECT_FALSE(rig.clock.RefreshClock().visible);
    rig.settings.DigitalClock = true;
    label = rig.clock.RefreshClock();
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.text.toStdString(), "00:00:01");
}

}  // namespace
}  // namespace edsac::test
