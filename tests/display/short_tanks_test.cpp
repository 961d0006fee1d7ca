// The short-tank displays: where each register part is drawn, what a
// refresh redraws, and the Short Tanks switch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display_rig.h"

namespace edsac::test {
namespace {

std::int32_t& PartOf(MachineState& m, RegisterPart part) {
    switch (part) {
        case kSequenceControlPart: return m.OrderAddress;
        case kOrderTankPart: return m.OrderTank;
        case kAccumulatorPart0: return m.Accumulator[0];
        case kAccumulatorPart1: return m.Accumulator[1];
        case kAccumulatorPart2: return m.Accumulator[2];
        case kAccumulatorPart3: return m.Accumulator[3];
        case kMultiplierPart0: return m.Multiplier[0];
        case kMultiplierPart1: return m.Multiplier[1];
        case kMultiplicandPart0: return m.Multiplicand[0];
        default: return m.Multiplicand[1];
    }
}

struct PlaceCase {
    int scaleFactor;
    RegisterPart part;
    int bit;
    QPoint centre;
};

// Scale 100: pitch 6, segment 108. Scale 83: pitch 5, segment 89, one pixel
// short of 18 pitches, so the parts sit a pixel closer together. Rows are
// centred on their bars: at 100 the order tank stands a pixel left of its
// layout number (223), at 83 and 200 the accumulator does.
const PlaceCase kPlaces[] = {
    {100, kSequenceControlPart, 0, {73, 297}}, {100, kSequenceControlPart, 9, {19, 297}},
    {100, kOrderTankPart, 0, {222, 297}},      {100, kOrderTankPart, 16, {126, 297}},
    {100, kAccumulatorPart3, 0, {439, 369}},   {100, kAccumulatorPart3, 17, {337, 369}},
    {100, kAccumulatorPart2, 0, {331, 369}},   {100, kAccumulatorPart1, 17, {121, 369}},
    {100, kAccumulatorPart0, 0, {115, 369}},   {100, kAccumulatorPart0, 16, {19, 369}},
    {100, kMultiplierPart1, 0, {223, 321}},    {100, kMultiplierPart0, 0, {115, 321}},
    {100, kMultiplicandPart1, 17, {121, 345}}, {100, kMultiplicandPart0, 16, {19, 345}},
    {83, kAccumulatorPart3, 17, {278, 306}},   {83, kAccumulatorPart2, 0, {274, 306}},
    {200, kAccumulatorPart2, 0, {661, 738}},   {200, kAccumulatorPart3, 17, {673, 738}},
};

TEST(ShortTankLayout, EachRegisterDigitIsDrawnAtItsPlace) {
    for (const PlaceCase& c : kPlaces) {
        DisplayRig rig(c.scaleFactor);
        rig.display.InitDisplays();
        const QImage before = rig.bitmap;

        PartOf(rig.machine, c.part) = std::int32_t{1} << c.bit;
        rig.display.RefreshShortTanks();

        const std::string what = "scale " + std::to_string(c.scaleFactor) + " part " + std::to_string(c.part) +
                                 " bit " + std::to_string(c.bit);
        const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
        EXPECT_FALSE(changed.empty()) << what;
        EXPECT_TRUE(AllWithinDots(changed, {c.centre})) << what;
        EXPECT_EQ(rig.bitmap.pixel(c.centre + QPoint(1, 0)), kGreen) << what;  // D pixel: a 1
        EXPECT_EQ(rig.display.DrawnRegisters()[c.part], std::int32_t{1} << c.bit) << what;
    }
}

// Digits beyond a part's width are not drawn: the sequence control shows
// 10, the order tank 17.
TEST(ShortTankLayout, DigitsBeyondAPartsWidthAreNotShown) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    const QImage before = rig.bitmap;
    rig.machine.OrderAddress = 1 << 10;
    rig.machine.OrderTank = kSandwichDigit;
    rig.display.RefreshShortTanks();
    EXPECT_TRUE(ChangedPixels(before, rig.bitmap).empty());
    EXPECT_EQ(rig.display.DrawnRegisters()[kOrderTankPart], kSandwichDigit);
}

TEST(ShortTankRefresh, OnlyChangedPartsAreRedrawn) {
    DisplayRig rig(150);
    rig.display.InitDisplays();
    rig.machine.Accumulator = {0x1ffff, 0x3ffff, 0x12345, 0x0f0f0};
    rig.machine.Multiplier = {0x0aaaa, 0x15555};
    rig.Refresh();
    const QImage before = rig.bitmap;

    rig.machine.Accumulator[2] ^= 0x00100;  // bit 8 of part 2
    rig.display.RefreshShortTanks();

    const RegisterPlace part2 = PlaceRegisters(rig.geometry)[kAccumulatorPart2];
    const QPoint dot(part2.rightX - 8 * 9, part2.y);
    const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
    EXPECT_FALSE(changed.empty());
    EXPECT_TRUE(AllWithinDots(changed, {dot}));
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

TEST(ShortTankRefresh, StaleMemoryRedrawsEveryZeroDigitAfterReset) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    rig.machine.OrderTank = 0x1c00a;
    rig.machine.Accumulator = {1, 2, 3, 4};
    rig.Refresh();

    rig.machine.OrderTank = 0;
    rig.machine.Accumulator = {};
    rig.display.RegistersStale();
    for (std::int32_t part : rig.display.DrawnRegisters()) EXPECT_EQ(part, -1);
    rig.display.RefreshShortTanks();
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

// A machine put back at an earlier order: the registers are anything, ones
// among them, where zeros were drawn; a stale memory draws every dot.
TEST(ShortTankRefresh, StaleMemoryRedrawsOnesAndZerosAlike) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    rig.Refresh();
    rig.machine.OrderAddress = 0x3ff;
    rig.machine.OrderTank = 0x1c00a;
    rig.machine.Accumulator = {0x1ffff, 0x3ffff, 0x20000, 1};
    rig.machine.Multiplicand = {8192, 5};
    rig.display.RegistersStale();
    rig.display.RefreshShortTanks();
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

TEST(ShortTanksSwitch, OffShowsZerosAndOnShowsTheTrueValues) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    rig.machine.Store[3] = 0x1234;
    rig.machine.OrderAddress = 0x3ff;
    rig.machine.OrderTank = 0x1c00a;
    rig.machine.Accumulator = {0x1ffff, 0x3ffff, 0x20000, 1};
    rig.machine.Multiplier = {0x10000, 5};
    rig.machine.Multiplicand = {7, 0x3ffff};
    const MachineState registers = rig.machine;
    rig.Refresh();
    const QImage withValues = rig.bitmap;

    rig.display.ShortTanksChanged(false);

    // The machine keeps its registers, the screens and memories hold zeros.
    EXPECT_EQ(rig.machine.Accumulator, registers.Accumulator);
    EXPECT_EQ(rig.machine.OrderTank, registers.OrderTank);
    EXPECT_EQ(rig.display.DrawnRegisters(), RegisterValues{});
    DisplayRig zeros(100);
    zeros.machine.Store = rig.machine.Store;
    EXPECT_EQ(rig.bitmap, zeros.FullDraw());

    rig.display.ShortTanksChanged(true);
    EXPECT_EQ(rig.bitmap, withValues);
    EXPECT_EQ(rig.display.DrawnRegisters(), ShownRegisters(rig.machine));
}

}  // namespace
}  // namespace edsac::test
