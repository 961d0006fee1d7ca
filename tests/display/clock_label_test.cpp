// The time label: its text, when it shows, and where and how large it is at
// each scale factor.
#include <gtest/gtest.h>

#include <cstdint>

#include "display/clock_label.h"

namespace edsac::test {
namespace {

// Simulated time is counted in ten-thousandths of a second, so an hour is 36'000'000 and the last
// tick of a day, 863'999'999, still fits in 32 bits.
constexpr std::int32_t kSecond = 10'000;
constexpr std::int32_t kMinute = 60 * kSecond;
constexpr std::int32_t kHour = 60 * kMinute;

TEST(ClockLabel, TextAndVisibility) {
    struct Case {
        std::int32_t simTime;
        bool digitalClock;
        const char* text;
        bool visible;
    };
    // Part seconds are dropped, not rounded: 599'999 is 59.9999 s and reads 00:00:59, and one tick
    // more turns the minute. The text is expected even where the label is hidden.
    const Case cases[] = {
        {0, false, "00:00:00", false},
        {0, true, "00:00:00", true},
        {599'999, false, "00:00:59", false},
        {600'000, true, "00:01:00", true},
        {kHour - 1, false, "00:59:59", false},
        {kHour, false, "01:00:00", true},  // an hour shows whatever the option
        {kHour + 5 * kMinute + 9 * kSecond, false, "01:05:09", true},
        {23 * kHour + 59 * kMinute + 59 * kSecond + 9'999, true, "23:59:59", true},
    };
    for (const Case& c : cases) {
        const ClockLabel label = ComputeClockLabel(c.simTime, 100, c.digitalClock);
        EXPECT_EQ(label.text.toStdString(), c.text) << "SimTime " << c.simTime;
        EXPECT_EQ(label.visible, c.visible) << "SimTime " << c.simTime;
    }
}

TEST(ClockLabel, PlaceAndSizeFollowTheScale) {
    struct Case {
        int scaleFactor;
        int left;  // Scaled(537) plus the offset
        int top;   // Scaled(240)
        int pointSize;
    };
    // Scaled values are cut to whole pixels: 537 at 150 is 805.5, giving 805, and the offset of 5
    // makes 810. The offset is negative below 100, and the point size grows far more slowly than
    // the scale, from 7 to 9 when it doubles.
    const Case cases[] = {
        {83, 445 - 1, 199, 6},  {100, 537 + 0, 240, 7},   {133, 714 + 3, 319, 8},
        {150, 805 + 5, 360, 8}, {200, 1074 + 11, 480, 9},
    };
    for (const Case& c : cases) {
        const ClockLabel label = ComputeClockLabel(0, c.scaleFactor, true);
        EXPECT_EQ(label.left, c.left) << "scale " << c.scaleFactor;
        EXPECT_EQ(label.top, c.top) << "scale " << c.scaleFactor;
        EXPECT_EQ(label.pointSize, c.pointSize) << "scale " << c.scaleFactor;
    }
}

}  // namespace
}  // namespace edsac::test
