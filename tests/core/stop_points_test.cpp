// Breakpoints and watches as the run loop meets them, in both of its paths
// (a host that needs a notice after every order, and the batch path): which
// writes hit a watch, where the machine stands after each kind of stop, how
// Reset and Single E.P. go on from it, the stop lamp and the messages.
#include <gtest/gtest.h>

#include <string>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;
constexpr bool kF = false, kD = true;

class StopPointsTest : public ::testing::TestWithParam<bool> {
protected:
    StopPointsTest() {
        host.orderNotices = GetParam();
        ClearMachine(e.state, host);
    }

    void RunFrom(int address) {
        m.SequenceControlTank = address;
        m.Running = true;
        RunToStop();
    }
    void RunToStop() {
        for (int tick = 0; tick < 1000 && m.Running; ++tick) e.console.RunLoopTick();
    }
    void ResetAndRun() {
        e.console.Reset();
        RunToStop();
    }
    StopPoints& Points() { return e.machine.Points(); }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
};

std::string PathName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Batch"; }

INSTANTIATE_TEST_SUITE_P(Paths, StopPointsTest, ::testing::Bool(), PathName);

// One order at 50, a Z after it: either the order's write hits the watch
// (the machine stops before the Z) or the Z stops it.
TEST_P(StopPointsTest, WritesThatHitAWatch) {
    struct Case {
        const char* name;
        std::int32_t order;
        int watched;
        const char* tape;
        int hit;  // the cell reported, or -1 for no watch stop
        StopReason stop;
    };
    const Case cases[] = {
        {"T short", MakeOrder(T, 100, kF), 100, "", 100, StopReason::Watch},
        {"T long, the even cell watched", MakeOrder(T, 100, kD), 100, "", 100, StopReason::Watch},
        {"T long, the odd cell watched", MakeOrder(T, 100, kD), 101, "", 101, StopReason::Watch},
        {"T long through the odd address", MakeOrder(T, 101, kD), 100, "", 100, StopReason::Watch},
        {"U long, the odd cell watched", MakeOrder(U, 101, kD), 101, "", 101, StopReason::Watch},
        {"F long, the odd cell watched", MakeOrder(F, 100, kD), 101, "", 101, StopReason::Watch},
        {"I reads a character into the cell", MakeOrder(I, 100, kF), 100, "B", 100, StopReason::Watch},
        {"I long, the odd cell watched", MakeOrder(I, 100, kD), 101, "B", 101, StopReason::Watch},
        {"I at the end of the tape writes nothing", MakeOrder(I, 100, kF), 100, "", -1, StopReason::EndOfTape},
        {"A only reads", MakeOrder(A, 100, kF), 100, "", -1, StopReason::StopOrder},
        {"T short beside the watch", MakeOrder(T, 101, kF), 100, "", -1, StopReason::StopOrder},
        {"T long into another pair", MakeOrder(T, 102, kD), 101, "", -1, StopReason::StopOrder},
    };
    for (const Case& c : cases) {
        ClearMachine(m, host);
        Points().Clear();
        host.stopPointMessages.clear();
        e.tape.SetTape(c.tape);
        e.tape.RewindTape();
        m.Store[50] = c.order;
        m.Store[51] = MakeOrder(Z, 0, kF);
        m.Accumulator = {0x00123, 0x20456, 0, 0};
        Points().SetWatch(c.watched, true);
        const std::uint64_t before = e.console.OrdersObeyed();
        RunFrom(50);

        EXPECT_EQ(e.machine.LastStop(), c.stop) << c.name;
        if (c.hit < 0) {
            EXPECT_TRUE(host.stopPointMessages.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(e.console.OrdersObeyed() - before, 1u) << c.name;
        EXPECT_EQ(m.SequenceControlTank, 51) << c.name << ": stopped before the next order";
        EXPECT_EQ(m.OrderAddress, 50) << c.name;
        EXPECT_TRUE(m.Resumable) << c.name;
        EXPECT_FALSE(m.Running) << c.name;
        EXPECT_EQ(e.machine.LastHit().address, c.hit) << c.name;
        EXPECT_EQ(e.machine.LastHit().writer, 50) << c.name;
        EXPECT_EQ(host.stopPointMessages,
                  std::vector<std::string>{"Cell " + std::to_string(c.hit) + " written by the order at 50"})
            << c.name;
        EXPECT_EQ(host.stopLamp.back(), true) << c.name;
    }
    // The character read went in before the stop.
    ClearMachine(m, host);
    Points().Clear();
    Points().SetWatch(100, true);
    e.tape.SetTape("B");
    e.tape.RewindTape();
    m.Store[50] = MakeOrder(I, 100, kF);
    RunFrom(50);
    EXPECT_EQ(m.Store[100], 29);
}

// The loop 0: A 10 F, 1: U 11 F, 2: E 0 F adds 2 to the accumulator and
// stores it at 11 on every round.
class LoopTest : public StopPointsTest {
protected:
    LoopTest() {
        m.Store[0] = MakeOrder(A, 10, kF);
        m.Store[1] = MakeOrder(U, 11, kF);
        m.Store[2] = MakeOrder(E, 0, kF);
        m.Store[10] = 2;
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, LoopTest, ::testing::Bool(), PathName);

// Going on from a breakpoint obeys the order there (rather than stopping
// again at once) and stops there next time round; Single E.P. obeys just
// that order.
TEST_P(LoopTest, GoingOnFromABreakpoint) {
    Points().SetBreakpoint(1, true);
    RunFrom(0);
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(e.console.OrdersObeyed(), 1u);
    EXPECT_EQ(m.SequenceControlTank, 1);
    EXPECT_EQ(m.Accumulator[0], 2);
    EXPECT_EQ(m.Store[11], 0) << "the order at the breakpoint is not obeyed";
    EXPECT_TRUE(m.Resumable);
    EXPECT_EQ(e.machine.LastHit().address, 1);
    EXPECT_EQ(e.machine.LastHit().writer, -1);
    EXPECT_EQ(host.stopPointMessages, std::vector<std::string>{"Breakpoint at 1"});
    EXPECT_EQ(host.stopLamp.back(), true);

    ResetAndRun();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(e.console.OrdersObeyed(), 4u) << "U, E and A, then the breakpoint again";
    EXPECT_EQ(m.SequenceControlTank, 1);
    EXPECT_EQ(m.Store[11], 2);
    EXPECT_EQ(m.Accumulator[0], 4);
    EXPECT_EQ(host.stopPointMessages.size(), 2u);

    e.console.SingleEP();
    EXPECT_EQ(e.console.OrdersObeyed(), 5u);
    EXPECT_EQ(m.Store[11], 4) << "Single E.P. obeys the order at the breakpoint";
    EXPECT_EQ(m.SequenceControlTank, 2);
    EXPECT_FALSE(m.Running);

    ResetAndRun();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(e.console.OrdersObeyed(), 7u) << "E and A";
    EXPECT_EQ(m.SequenceControlTank, 1);
    EXPECT_EQ(m.Accumulator[0], 6);
}

TEST_P(LoopTest, GoingOnFromAWatch) {
    Points().SetWatch(11, true);
    RunFrom(0);
    EXPECT_EQ(e.machine.LastStop(), StopReason::Watch);
    EXPECT_EQ(e.console.OrdersObeyed(), 2u);
    EXPECT_EQ(m.SequenceControlTank, 2);
    EXPECT_EQ(m.Store[11], 2);
    EXPECT_EQ(host.stopPointMessages, std::vector<std::string>{"Cell 11 written by the order at 1"});
    EXPECT_EQ(host.stopLamp.back(), true);

    e.console.Reset();
    EXPECT_EQ(host.stopLamp.back(), false) << "going on puts the lamp out";
    RunToStop();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Watch);
    EXPECT_EQ(e.console.OrdersObeyed(), 5u) << "E, A and U";
    EXPECT_EQ(m.SequenceControlTank, 2);
    EXPECT_EQ(m.Store[11], 4);
}

// Going on from a stop obeys the order at a breakpoint the machine stands
// before, however it came there, and stops there next time round. The
// program: 0: Z F, then the loop 1: A 10 F (the breakpoint), 2: U 11 F,
// 3: E 1 F, which adds 2 to the accumulator and stores it at 11.
TEST_P(StopPointsTest, GoingOnPassesOverABreakpointOnTheNextOrderHoweverTheMachineCameThere) {
    // How the machine comes to stand stopped before the order at 1.
    enum class Before { ZStop, BreakpointStop, SingleStepsRound, SingleStepOfTheZ };
    struct Case {
        const char* name;
        Before before;
        bool dial;  // going on by the dial (1, adding 2), else Reset
        StopReason stoppedBy;
        std::int32_t written;  // what the loop's round stores at 11
    };
    const auto comeThere = [this](Before before) {
        switch (before) {
            case Before::ZStop: RunFrom(0); break;
            case Before::BreakpointStop: RunFrom(1); break;
            case Before::SingleStepsRound:
                RunFrom(1);
                for (int i = 0; i < 3; ++i) e.console.SingleEP();
                break;
            case Before::SingleStepOfTheZ:
                m.SequenceControlTank = 0;
                e.console.SingleEP();
                break;
        }
    };
    const Case cases[] = {
        {"a Z stop, then Reset", Before::ZStop, false, StopReason::StopOrder, 2},
        {"a Z stop, then the dial", Before::ZStop, true, StopReason::StopOrder, 4},
        {"a breakpoint stop, then Reset", Before::BreakpointStop, false, StopReason::Breakpoint, 2},
        {"a breakpoint stop, then the dial", Before::BreakpointStop, true, StopReason::Breakpoint, 4},
        {"Single E.P. round onto the breakpoint, then Reset", Before::SingleStepsRound, false, StopReason::Breakpoint,
         4},
        {"Single E.P. round onto the breakpoint, then the dial", Before::SingleStepsRound, true, StopReason::Breakpoint,
         6},
        {"Single E.P. of the Z, then Reset", Before::SingleStepOfTheZ, false, StopReason::StopOrder, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMachine(m, host);
        e.machine.ForgetResumePoint();  // a new run, as after Start
        Points().Clear();
        m.Store[0] = MakeOrder(Z, 0, kF);
        m.Store[1] = MakeOrder(A, 10, kF);
        m.Store[2] = MakeOrder(U, 11, kF);
        m.Store[3] = MakeOrder(E, 1, kF);
        m.Store[10] = 2;
        Points().SetBreakpoint(1, true);
        comeThere(c.before);
        ASSERT_FALSE(m.Running);
        ASSERT_EQ(m.SequenceControlTank, 1);
        ASSERT_EQ(e.machine.LastStop(), c.stoppedBy);
        const std::uint64_t from = e.console.OrdersObeyed();
        if (c.dial)
            e.console.Dial(1);
        else
            e.console.Reset();
        RunToStop();
        EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
        EXPECT_EQ(e.console.OrdersObeyed() - from, 3u) << "the round, then the breakpoint again";
        EXPECT_EQ(m.SequenceControlTank, 1);
        EXPECT_EQ(m.Store[11], c.written);
    }
}

// A cell with both a breakpoint and a watch keeps the one not removed, and
// the run still stops for it: 1 holds an order, 11 the cell it writes.
TEST_P(LoopTest, RemovingOneKindOfStopFromACellKeepsTheOther) {
    struct Case {
        const char* name;
        int cell;
        bool removeBreakpoint;  // else the watch
        StopReason stop;
    };
    const Case cases[] = {
        {"the breakpoint removed from a watched cell", 11, true, StopReason::Watch},
        {"the watch removed from a breakpoint's cell", 1, false, StopReason::Breakpoint},
    };
    for (const Case& c : cases) {
        Points().Clear();
        Points().SetBreakpoint(c.cell, true);
        Points().SetWatch(c.cell, true);
        if (c.removeBreakpoint)
            Points().SetBreakpoint(c.cell, false);
        else
            Points().SetWatch(c.cell, false);
        EXPECT_EQ(Points().Breakpoint(c.cell), !c.removeBreakpoint) << c.name;
        EXPECT_EQ(Points().Watch(c.cell), c.removeBreakpoint) << c.name;
        EXPECT_TRUE(Points().Any()) << c.name;
        RunFrom(0);
        EXPECT_EQ(e.machine.LastStop(), c.stop) << c.name;
        EXPECT_EQ(e.machine.LastHit().address, c.cell) << c.name;
    }
}

// A breakpoint on the order that writes a watched cell: each stop in turn.
TEST_P(LoopTest, ABreakpointOnTheWriterOfAWatchedCell) {
    Points().SetBreakpoint(1, true);
    Points().SetWatch(11, true);
    struct Step {
        StopReason stop;
        std::uint64_t orders;
        int sequenceControl;
    };
    const Step steps[] = {
        {StopReason::Breakpoint, 1, 1},
        {StopReason::Watch, 2, 2},
        {StopReason::Breakpoint, 4, 1},
        {StopReason::Watch, 5, 2},
    };
    RunFrom(0);
    for (const Step& s : steps) {
        EXPECT_EQ(e.machine.LastStop(), s.stop) << s.orders;
        EXPECT_EQ(e.console.OrdersObeyed(), s.orders);
        EXPECT_EQ(m.SequenceControlTank, s.sequenceControl) << s.orders;
        ResetAndRun();
    }
    EXPECT_EQ(host.stopPointMessages,
              (std::vector<std::string>{"Breakpoint at 1", "Cell 11 written by the order at 1", "Breakpoint at 1",
                                        "Cell 11 written by the order at 1", "Breakpoint at 1"}));
}

// The initial orders loading a tape write the cells it fills and obey their
// own orders: neither stops the machine. The program's first order arms the
// stop points, and a breakpoint on it stops the run there.
TEST_P(StopPointsTest, TheInitialOrdersLoadingATapeNeverStopAtAStopPoint) {
    // 64: A 70 F, 65: T 86 F, 66: Z F; the tape fills 70 with P 3 F (6)
    // and 86 with P 5 F (10), and Initial Orders 2 jumps to 64.
    host.SetProgram(1, "T64K GK A70F T86F ZF T70K P3F T86K P5F EZPF");
    const auto start = [&] {
        e.console.Start();
        for (int tick = 0; tick < 100 && e.console.Loading(); ++tick) e.console.LoaderTick();
        EXPECT_FALSE(e.machine.StopPointsArmed()) << "not before the program's first order";
        RunToStop();
    };
    Points().SetWatch(86, true);
    Points().SetWatch(4, true);        // a cell the loader works in
    Points().SetBreakpoint(26, true);  // an order the loader obeys for every word
    start();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Watch);
    EXPECT_EQ(e.machine.LastHit().address, 86);
    EXPECT_EQ(e.machine.LastHit().writer, 65);
    EXPECT_EQ(m.Store[86], 6);
    EXPECT_EQ(host.stopPointMessages, std::vector<std::string>{"Cell 86 written by the order at 65"});

    Points().Clear();
    Points().SetBreakpoint(64, true);
    start();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint) << "the first order is looked at";
    EXPECT_EQ(m.SequenceControlTank, 64);
    EXPECT_EQ(m.Store[86], 10) << "the tape's word, not yet written over";
    ResetAndRun();
    EXPECT_EQ(e.machine.LastStop(), StopReason::StopOrder);
    EXPECT_TRUE(e.machine.StopPointsArmed());

    // With no stop point set the load arms them all the same: one set in a
    // program that runs on is met.
    Points().Clear();
    start();
    EXPECT_EQ(e.machine.LastStop(), StopReason::StopOrder);
    EXPECT_TRUE(e.machine.StopPointsArmed());
}

// The rule by itself: disarmed, the orders below the first cell past the
// initial orders neither stop nor arm; the first order at or past it arms
// the stop points and is looked at; armed, they stay so below it too.
TEST_P(StopPointsTest, TheFirstOrderPastTheInitialOrdersArmsTheStopPoints) {
    constexpr int kPast = 41;
    // 10: T 20 F, 11: E 50 F (taken: T cleared the accumulator);
    // 50: T 21 F, 51: E 10 F, back below.
    m.Store[10] = MakeOrder(T, 20, kF);
    m.Store[11] = MakeOrder(E, 50, kF);
    m.Store[50] = MakeOrder(T, 21, kF);
    m.Store[51] = MakeOrder(E, 10, kF);
    Points().SetWatch(20, true);
    Points().SetBreakpoint(11, true);
    Points().SetWatch(21, true);
    e.machine.DisarmStopPoints();
    e.machine.ArmStopPointsFrom(kPast);
    RunFrom(10);
    EXPECT_EQ(e.machine.LastStop(), StopReason::Watch) << "the watch at 21, after the first order past";
    EXPECT_EQ(e.machine.LastHit().address, 21);
    EXPECT_EQ(e.console.OrdersObeyed(), 3u);
    ResetAndRun();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Watch) << "armed, the watch below counts";
    EXPECT_EQ(e.machine.LastHit().address, 20);
    // Going on passes over the breakpoint at 11, the next order, and meets
    // it next time round: armed, the breakpoint below counts too.
    Points().SetWatch(20, false);
    Points().SetWatch(21, false);
    ResetAndRun();
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(m.SequenceControlTank, 11);
    EXPECT_EQ(e.console.OrdersObeyed(), 5u + 4u);

    // Single E.P. of an order past the initial orders arms them too.
    e.machine.DisarmStopPoints();
    e.machine.ArmStopPointsFrom(kPast);
    m.SequenceControlTank = 10;
    e.console.SingleEP();
    e.console.SingleEP();
    EXPECT_FALSE(e.machine.StopPointsArmed()) << "10 and 11 are the initial orders'";
    e.console.SingleEP();
    EXPECT_TRUE(e.machine.StopPointsArmed()) << "50 is the program's";
}

// Unless a host says otherwise, the message is an error box.
TEST(StopPointMessages, AHostShowsThemAsErrorsByDefault) {
    class ErrorBoxHost : public QuietHost {
    public:
        void ShowError(std::string_view message) override { errors.emplace_back(message); }
        std::vector<std::string> errors;
    };
    ErrorBoxHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    ClearMachine(e.state, host);
    e.state.Store[0] = MakeOrder(T, 7, kF);
    e.machine.Points().SetWatch(7, true);
    e.state.Running = true;
    e.console.RunLoopTick();
    EXPECT_EQ(host.errors, std::vector<std::string>{"Cell 7 written by the order at 0"});
}

}  // namespace
}  // namespace edsac
