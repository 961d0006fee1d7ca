/*
 * Pins down how words move between the store and register pairs, and which parts of the machine
 * each clearing function resets. A long word is two neighbouring cells, the odd one holding the
 * first part and the even one the second, whose extra top bit is the sandwich digit. The clearing
 * test runs its three calls on one state, so later checks also show what earlier calls left alone.
 */
#include "core/machine_state.h"

#include <gtest/gtest.h>

#include "../support/recording_host.h"

namespace edsac {
namespace {

TEST(StoreAccess, ReadsShortAndLongWords) {
    MachineState m;
    m.Store[4] = 0x20003;
    m.Store[5] = 0x00001;
    Pair p{9, 9};
    ReadStore(m, OrderWidth::Short, 4, p);
    EXPECT_EQ(p, (Pair{0x00003, 0})) << "the sandwich digit is not part of a short word";
    // Either address of the pair names the same long word.
    for (int address : {4, 5}) {
        ReadStore(m, OrderWidth::Long, address, p);
        EXPECT_EQ(p, (Pair{0x00001, 0x20003})) << address;
    }
    // Nonzero filler, so that a read that wrongly cleared the pair would show.
    p = {9, 9};
    ReadStore(m, OrderWidth::Full, 4, p);
    EXPECT_EQ(p, (Pair{9, 9})) << "no other width reads";
}

TEST(StoreAccess, WritesKeepOrSetTheSandwichDigit) {
    MachineState m;
    m.Store[4] = 0x20000;
    // A short write replaces only the low 17 bits: 0x20000 with 0x1ffff written gives 0x3ffff.
    WriteStore(m, OrderWidth::Short, 4, {0x1ffff, 0});
    EXPECT_EQ(m.Store[4], 0x3ffff);
    m.Store[4] = 0;
    WriteStore(m, OrderWidth::Short, 4, {0x1ffff, 0});
    EXPECT_EQ(m.Store[4], 0x1ffff);

    WriteStore(m, OrderWidth::Long, 7, {0x00005, 0x2000a});
    EXPECT_EQ(m.Store[7], 0x00005);
    EXPECT_EQ(m.Store[6], 0x2000a);
}

TEST(ClearingTheMachine, ResetAndClearTouchOnlyTheirOwnParts) {
    test::RecordingHost host;
    MachineState m;
    m.Store[100] = 5;
    m.SimTime = 1234;
    m.Accumulator = {1, 2, 3, 4};
    m.SequenceControlTank = 77;
    m.OrderFunction = Code(FunctionCode::A);
    m.Resumable = true;
    ResetRegisters(m, host);
    EXPECT_EQ(m.Store[100], 5);
    EXPECT_EQ(m.SimTime, 1234);
    EXPECT_EQ(m.Accumulator, (Quad{}));
    EXPECT_EQ(m.SequenceControlTank, 0);
    EXPECT_EQ(m.OrderFunction, Code(FunctionCode::A)) << "the decoded fields stay";
    EXPECT_EQ(host.registersStale, 1);

    // Filled again because the reset zeroed it; otherwise a ClearStore that wiped it would go
    // unseen.
    m.Accumulator = {1, 2, 3, 4};
    ClearStore(m, host);
    EXPECT_EQ(m.Store[100], 0);
    EXPECT_EQ(m.Accumulator, (Quad{1, 2, 3, 4}));
    EXPECT_EQ(host.longTankStale, 1);

    m.Running = true;
    ClearMachine(m, host);
    EXPECT_FALSE(m.Running);
    EXPECT_TRUE(m.Resumable) << "flags other than Running are not touched";
    EXPECT_EQ(m.SimTime, 1234);
    EXPECT_EQ(m.RoundingConstant, (Quad{0, 0, kSandwichDigit, 0}));
}

}  // namespace
}  // namespace edsac
