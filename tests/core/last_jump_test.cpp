// The last-jump register after E and G, taken and not, through the single
// order (Single E.P. and the watched run) and the batch loop alike; and
// what clears it.
#include <gtest/gtest.h>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;
constexpr bool kF = false;

class LastJumpTest : public ::testing::TestWithParam<bool> {
protected:
    LastJumpTest() { ClearMachine(m, host); }

    // Obeys the one order at `address` the way the parameter names: by
    // ExecuteOrder, or as a batch of one.
    void ObeyAt(int address) {
        m.SequenceControlTank = address;
        m.Running = true;
        if (GetParam())
            e.machine.ExecuteOrder();
        else
            ASSERT_EQ(e.machine.RunOrders(1), 1);
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
};

std::string PathName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Single" : "Batch"; }

INSTANTIATE_TEST_SUITE_P(Paths, LastJumpTest, ::testing::Bool(), PathName);

TEST_P(LastJumpTest, TakenJumpsSetItAndOthersLeaveIt) {
    constexpr std::int32_t kNegative = 0x10000, kPositive = 0x0ffff;
    struct Case {
        const char* name;
        FunctionCode function;
        std::int32_t top;  // the accumulator's top part
        int before;        // the register before the order
        int after;
    };
    const Case cases[] = {
        {"E taken (not negative)", E, kPositive, -1, 300},    {"E taken, over an earlier jump", E, 0, 77, 300},
        {"E not taken (negative)", E, kNegative, 77, 77},     {"E not taken, none before", E, kNegative, -1, -1},
        {"G taken (negative)", G, kNegative, 77, 300},        {"G not taken (not negative)", G, kPositive, 77, 77},
        {"G not taken, the accumulator clear", G, 0, -1, -1}, {"an order that is no jump", A, 0, 77, 77},
    };
    // Each at an address of its own, so that no register still holds it.
    int address = 300;
    for (const Case& c : cases) {
        ++address;
        m.Accumulator = {c.top, 0, 0, 0};
        m.LastJumpFrom = c.before;
        m.Store[address] = MakeOrder(c.function, 20, kF);
        ObeyAt(address);
        const int after = c.after == 300 ? address : c.after;
        EXPECT_EQ(m.LastJumpFrom, after) << c.name;
        EXPECT_EQ(m.SequenceControlTank, after == address ? 20 : address + 1) << c.name;
    }
}

// Within one batch, the jump kept is the last taken, also when an order
// that leaves the batch's way of working (an output) comes between.
TEST_P(LastJumpTest, ABatchKeepsTheLastOfItsJumps) {
    m.Store[0] = MakeOrder(E, 10, kF);  // taken
    m.Store[10] = MakeOrder(O, 100, kF);
    m.Store[11] = MakeOrder(G, 20, kF);  // not taken
    m.Store[12] = MakeOrder(E, 30, kF);  // taken
    m.Store[30] = MakeOrder(Z, 0, kF);
    m.SequenceControlTank = 0;
    m.Running = true;
    host.orderNotices = GetParam();
    for (int tick = 0; tick < 10 && m.Running; ++tick) e.console.RunLoopTick();
    EXPECT_EQ(m.OrderAddress, 30);
    EXPECT_EQ(m.LastJumpFrom, 12);
}

TEST(LastJump, StartAndClearResetIt) {
    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    ClearMachine(e.state, host);
    EXPECT_EQ(e.state.LastJumpFrom, -1) << "none after switching on";
    e.state.LastJumpFrom = 12;
    e.console.Clear();
    EXPECT_EQ(e.state.LastJumpFrom, -1);
    e.state.LastJumpFrom = 12;
    host.SetProgram(1, "T64K GK ZF EZPF");
    e.console.Start();
    EXPECT_EQ(e.state.LastJumpFrom, -1) << "a new run starts with none";
}

}  // namespace
}  // namespace edsac
