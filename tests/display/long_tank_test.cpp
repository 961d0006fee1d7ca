// The long-tank monitor: where each digit of the selected tank is drawn,
// what is redrawn when the store or the selected tank changes, and the tank
// controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "display/window_scale.h"
#include "display_rig.h"

namespace edsac::test {
namespace {

// One set bit in one store cell, and where its dot must appear at scale 100
// (LongTankRightX 244, LongTankBaseY 221, DotPitch 6, LongTankRowPitch 11).
struct PlaceCase {
    int tank;
    int address;
    int bit;
    QPoint centre;
};

const PlaceCase kPlaces[] = {
    {0, 0, 0, {244, 221}},                             // even word, bottom row, rightmost dot
    {0, 0, 16, {148, 221}},   {0, 0, 17, {142, 221}},  // sandwich digit between the halves
    {0, 1, 0, {136, 221}},                             // odd word continues left of the even one
    {0, 1, 16, {40, 221}},    {0, 2, 0, {244, 210}},   // second row, one row pitch up
    {0, 30, 5, {214, 56}},    {0, 31, 16, {40, 56}},   // top row, leftmost dot
    {5, 162, 0, {244, 210}},                           // another tank: position = address mod 32
    {31, 1023, 16, {40, 56}},
};

TEST(LongTankLayout, EachDigitIsDrawnAtItsPlace) {
    for (const PlaceCase& c : kPlaces) {
        DisplayRig rig(100);
        rig.display.SelectLongTank(c.tank);
        rig.display.InitDisplays();
        const QImage before = rig.bitmap;

        rig.machine.Store[c.address] = std::int32_t{1} << c.bit;
        rig.display.RefreshLongTank();

        const std::string where = "address " + std::to_string(c.address) + " bit " + std::to_string(c.bit);
        const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
        EXPECT_FALSE(changed.empty()) << where;
        EXPECT_TRUE(AllWithinDots(changed, {c.centre})) << where;
        EXPECT_EQ(rig.bitmap.pixel(c.centre), kGreen) << where;
        EXPECT_EQ(rig.bitmap.pixel(c.centre + QPoint(-1, 0)), kGreen) << where;  // a 1, not a 0
        EXPECT_EQ(rig.display.DrawnLongTank()[c.address % 32], std::int32_t{1} << c.bit) << where;
    }
}

// Storing 1 at address 0 changes one dot from 0 to 1: exactly its D pixels
// turn from black to green.
TEST(LongTankLayout, StoringOneAtAddressZeroRedrawsOneDot) {
    struct Case {
        int scaleFactor;
        int changedPixels;
    };
    for (const Case c : {Case{83, 4}, Case{100, 11}, Case{150, 19}}) {
        DisplayRig rig(c.scaleFactor);
        rig.display.InitDisplays();
        const QImage before = rig.bitmap;
        rig.machine.Store[0] = 1;
        rig.display.RefreshLongTank();
        const QPoint centre(rig.geometry.LongTankRightX, rig.geometry.LongTankBaseY);
        const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
        EXPECT_EQ(static_cast<int>(changed.size()), c.changedPixels) << "scale " << c.scaleFactor;
        EXPECT_TRUE(AllWithinDots(changed, {centre})) << "scale " << c.scaleFactor;
        for (const QPoint& p : changed) EXPECT_EQ(rig.bitmap.pixel(p), kGreen);
    }
}

TEST(LongTankLayout, OddCellNeverShowsBitSeventeen) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    const QImage before = rig.bitmap;
    rig.machine.Store[1] = kSandwichDigit;
    rig.machine.Store[31] = kSandwichDigit;
    rig.display.RefreshLongTank();
    EXPECT_TRUE(ChangedPixels(before, rig.bitmap).empty());
    EXPECT_EQ(rig.display.DrawnLongTank()[1], kSandwichDigit);  // the whole cell is remembered
}

// A store holding a varied pattern, so that full and partial redraws have
// both digits to draw everywhere.
void FillPattern(MachineState& machine) {
    std::uint32_t x = 12345;
    for (std::int32_t& cell : machine.Store) {
        x = x * 1103515245u + 12345u;
        cell = static_cast<std::int32_t>((x >> 8) & 0x3ffff);
    }
    for (int a = 1; a < kStoreSize; a += 2) machine.Store[a] &= kMask17;
}

TEST(LongTankRefresh, UnchangedStoreDrawsNothing) {
    DisplayRig rig(200);
    rig.display.InitDisplays();
    FillPattern(rig.machine);
    rig.Refresh();
    const QImage before = rig.bitmap;
    rig.Refresh();
    EXPECT_TRUE(ChangedPixels(before, rig.bitmap).empty());
}

TEST(LongTankRefresh, StoreChangeRedrawsOnlyTheChangedDots) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    FillPattern(rig.machine);
    rig.Refresh();
    const QImage before = rig.bitmap;

    // Word 5 (odd, row 2): flip bits 0, 3 and 16.
    rig.machine.Store[5] ^= 0x10009;
    rig.display.RefreshLongTank();

    const int y = 221 - 2 * 11;
    const std::vector<QPoint> dots = {{136, y}, {136 - 18, y}, {136 - 96, y}};
    const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
    EXPECT_TRUE(AllWithinDots(changed, dots));
    for (const QPoint& dot : dots)
        EXPECT_TRUE(
            std::any_of(changed.begin(), changed.end(), [&](const QPoint& p) { return AllWithinDots({p}, {dot}); }))
            << "dot at " << dot.x() << " not redrawn";
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

// Whatever happens in between, the bitmap after each refresh must be what a
// full drawing of the same state gives.
TEST(LongTankRefresh, IncrementalDrawingMatchesAFullDrawing) {
    for (const WindowScale& each : kWindowScales) {
        const int scale = each.factor;
        DisplayRig rig(scale);
        rig.display.InitDisplays();
        FillPattern(rig.machine);
        rig.Refresh();
        std::uint32_t x = 99;
        for (int step = 0; step < 40; ++step) {
            x = x * 1103515245u + 12345u;
            const int address = static_cast<int>((x >> 10) % 64);  // tanks 0 and 1
            rig.machine.Store[address] ^= 1 << ((x >> 20) % 18);
            rig.machine.Store[address | 1] &= kMask17;
            rig.machine.Accumulator[step % 4] = static_cast<std::int32_t>(x & 0x1ffff);
            rig.machine.OrderAddress = step;
            if (step % 10 == 9) rig.display.SelectLongTank(1 - rig.display.SelectedLongTank());
            rig.Refresh();
        }
        EXPECT_EQ(rig.bitmap, rig.FullDraw()) << "scale " << scale;
    }
}

TEST(LongTankRefresh, StaleMemoryRedrawsEveryZeroDigitAfterClearing) {
    DisplayRig rig(150);
    rig.display.InitDisplays();
    FillPattern(rig.machine);
    rig.Refresh();
    rig.machine.Store.fill(0);
    rig.display.LongTankStale();
    for (std::int32_t cell : rig.display.DrawnLongTank()) EXPECT_EQ(cell, -1);
    rig.display.RefreshLongTank();
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

// A machine put back at an earlier order: the memories are marked stale and
// the words are anything, ones among them; every dot is drawn afresh.
TEST(LongTankRefresh, StaleMemoryRedrawsOnesAndZerosAlike) {
    DisplayRig rig(150);
    rig.display.InitDisplays();
    rig.Refresh();
    FillPattern(rig.machine);
    rig.display.LongTankStale();
    rig.display.RefreshLongTank();
    EXPECT_EQ(rig.bitmap, rig.FullDraw());
}

// After a new layout the window gives a fresh picture, possibly at another
// scale; a full redraw must reproduce every digit on it.
TEST(LongTankRefresh, RedrawAllDisplaysRestoresAFreshPicture) {
    for (int newScale : {100, 200}) {
        DisplayRig rig(100);
        rig.display.InitDisplays();
        FillPattern(rig.machine);
        rig.machine.Accumulator = {0x1ffff, 0, 0x2aaaa, 0x15555};
        rig.machine.OrderTank = 0x1c00a;
        rig.Refresh();

        rig.geometry = ComputeGeometry(newScale);
        rig.bitmap = Picture(newScale);
        rig.display.SetGeometry(rig.geometry);
        rig.display.SetBitmap(&rig.bitmap);
        rig.display.RedrawAllDisplays();
        EXPECT_EQ(rig.bitmap, rig.FullDraw()) << "scale " << newScale;
    }
}

TEST(LongTankSelection, SameWordsInTheNextTankDrawNothing) {
    DisplayRig rig(100);
    rig.display.InitDisplays();
    FillPattern(rig.machine);
    for (int i = 0; i < 32; ++i) rig.machine.Store[32 + i] = rig.machine.Store[i];
    rig.Refresh();
    const QImage before = rig.bitmap;

    EXPECT_TRUE(rig.display.LongTankUp());
    EXPECT_EQ(rig.display.SelectedLongTank(), 1);
    EXPECT_TRUE(ChangedPixels(before, rig.bitmap).empty());

    // One digit different: only that dot changes.
    rig.machine.Store[32 + 2] ^= 1;
    EXPECT_TRUE(rig.display.LongTankDown());
    rig.display.SelectLongTank(1);
    const std::vector<QPoint> changed = ChangedPixels(before, rig.bitmap);
    EXPECT_FALSE(changed.empty());
    EXPECT_TRUE(AllWithinDots(changed, {QPoint(244, 210)}));
}

TEST(LongTankSelection, UpAndDownStopAtTheEnds) {
    struct Case {
        int start;
        bool up;
        bool changes;
        int after;
    };
    const Case cases[] = {
        {31, true, false, 31}, {0, false, false, 0}, {5, true, true, 6},
        {5, false, true, 4},   {30, true, true, 31}, {1, false, true, 0},
    };
    for (const Case& c : cases) {
        DisplayRig rig(100);
        rig.display.SelectLongTank(c.start);
        const bool changed = c.up ? rig.display.LongTankUp() : rig.display.LongTankDown();
        EXPECT_EQ(changed, c.changes) << "from " << c.start << (c.up ? " up" : " down");
        EXPECT_EQ(rig.display.SelectedLongTank(), c.after) << "from " << c.start;
    }
}

TEST(LongTankSelection, SelectorChoiceIsKeptWithinTheTanks) {
    DisplayRig rig(100);
    rig.display.SelectLongTank(40);
    EXPECT_EQ(rig.display.SelectedLongTank(), 31);
    rig.display.SelectLongTank(-3);
    EXPECT_EQ(rig.display.SelectedLongTank(), 0);
}

// Changing tank shows the new tank at once, without a separate refresh.
TEST(LongTankSelection, ChangingTankRedrawsAtOnce) {
    DisplayRig rig(100);
    rig.machine.Store[32 * 7] = 1;
    rig.display.SelectLongTank(6);
    rig.display.InitDisplays();
    const QImage before = rig.bitmap;
    rig.display.LongTankUp();
    // Left of the centre: green only for a 1.
    EXPECT_EQ(rig.bitmap.pixel(243, 221), kGreen);
    EXPECT_EQ(before.pixel(243, 221), kBlackPixel);
    rig.display.LongTankDown();
    EXPECT_EQ(rig.bitmap, before);
}

}  // namespace
}  // namespace edsac::test
