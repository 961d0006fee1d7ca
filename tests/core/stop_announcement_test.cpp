// Each kind of stop told in its one sentence: the address and the order
// concerned, and the last jump taken, in both of the run loop's paths.
#include "core/stop_announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;
// The length flag handed to MakeOrder. A short order is told with the letter F and a long one with
// D; under Initial Orders 1 the same two are told as S and L.
constexpr bool kF = false, kD = true;
// P's code, 0, names no order.
constexpr int kP = 0;

// How the machine comes to its stop.
enum class How { Run, StopButton, SingleEP };

// One program, the way it is brought to a stop, and the sentence expected for that stop. The cases
// below fill the fields by position, so a field added or moved here shifts the values in all of
// them.
struct Case {
    const char* name;
    // Address and word pairs, put into the store once the machine has been cleared.
    std::vector<std::pair<int, std::int32_t>> words;
    int start;
    How how = How::Run;
    const char* tape = "";
    // Addresses start at 0, so -1 stands for no breakpoint, and likewise for no watch.
    int breakpoint = -1;
    int watch = -1;
    std::uint64_t orderLimit = 0;  // 0: none
    // Which Initial Orders are selected in the settings, 1 or 2; it decides the length letters in
    // the sentence.
    int initialOrders = 2;
    const char* sentence = "";
};

// The parameter picks the run loop's path: true makes the host need a notice after every order,
// false leaves the loop free to take the batch path.
class StopAnnouncementTest : public ::testing::TestWithParam<bool> {
protected:
    StopAnnouncementTest() { host.orderNotices = GetParam(); }

    // Runs one case to its stop and returns the sentence for it. A test may call this many times
    // on the same machine, so the settings, stop points, order limit and tape are set afresh for
    // every case, whether or not it uses them.
    std::string Announce(const Case& c) {
        ClearMachine(m, host);
        settings.Set(&Settings::InitialOrders, c.initialOrders);
        e.machine.Points().Clear();
        if (c.breakpoint >= 0) e.machine.Points().SetBreakpoint(c.breakpoint, true);
        if (c.watch >= 0) e.machine.Points().SetWatch(c.watch, true);
        // The limit is compared with the console's running count of orders, so a case's own limit
        // is added to the count so far: after 30 orders, a limit of 2 is set as 32. The largest
        // 64-bit value serves as no limit.
        e.console.SetOrderLimit(c.orderLimit ? e.console.OrdersObeyed() + c.orderLimit : ~std::uint64_t{0});
        e.tape.SetTape(c.tape);
        e.tape.RewindTape();
        for (const auto& [address, word] : c.words) m.Store[address] = word;
        m.SequenceControlTank = c.start;
        // Single E.P. obeys its one order without the run loop, so the sentence is asked for
        // straight away.
        if (c.how == How::SingleEP) {
            e.console.SingleEP();
            return LatestStopAnnouncement(e);
        }
        m.Running = true;
        // Three orders are obeyed, those at 40, 50 and 51 in the case that uses this, which leaves
        // 52 as the next order when Stop is pressed. The loop below then has nothing to do, as it
        // runs only while Running is set.
        if (c.how == How::StopButton) {
            e.console.RunBatch(3);
            e.console.Stop();
        }
        // Bounded, so that a program that fails to stop gives a wrong sentence rather than a hang.
        // The limit of 2 used below falls inside the first batch, so the stop reason is already
        // OrderLimit when this loop ends.
        for (int tick = 0; tick < 100 && m.Running && !e.console.OrderLimitReached(); ++tick) e.console.RunLoopTick();
        // The order limit leaves the machine running: only its own stop
        // reason tells it.
        if (m.Running) return StopAnnouncement(e, e.machine.LastStop());
        return LatestStopAnnouncement(e);
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    // Members are built in the order declared: e takes the three above it, and m refers into e, so
    // this order must be kept.
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
};

// GoogleTest appends this to the test's name, so it must differ for each parameter and hold no
// spaces.
std::string PathName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Batch"; }

INSTANTIATE_TEST_SUITE_P(Paths, StopAnnouncementTest, ::testing::Bool(), PathName);

TEST_P(StopAnnouncementTest, EachStopInItsOwnWords) {
    // 40: E 50 F, taken with the accumulator clear: the jump the stops at
    // 50 name. 60: the same program without it.
    const std::pair<int, std::int32_t> jump{40, MakeOrder(E, 50, kF)};
    // A stop caused by an order names that order, while Stop, Single E.P. and the order limit name
    // the next one, not yet obeyed. T 100 D writes the pair 100 and 101, so a watch on 101 is hit.
    // T 60 F writes over itself with the clear accumulator, so its sentence cannot come from
    // rereading cell 60 after the stop. A limit of 2 covers the orders at 40 and 50 and leaves 51
    // next.
    const Case cases[] = {
        {"a Z order",
         {jump, {50, MakeOrder(Z, 0, kF)}},
         40,
         How::Run,
         "",
         -1,
         -1,
         0,
         2,
         "Stopped at 50: Z 0 F; jumped from 40 (E 50 F)"},
        {"a Z order, no jump taken",
         {{60, MakeOrder(Z, 0, kF)}},
         60,
         How::Run,
         "",
         -1,
         -1,
         0,
         2,
         "Stopped at 60: Z 0 F"},
        {"a code that names no order",
         {jump, {50, MakeOrder(kP, 8, kD)}},
         40,
         How::Run,
         "",
         -1,
         -1,
         0,
         2,
         "Stopped at 50: P 8 D names no order; jumped from 40 (E 50 F)"},
        {"the end of the tape",
         {jump, {50, MakeOrder(I, 100, kF)}},
         40,
         How::Run,
         "",
         -1,
         -1,
         0,
         2,
         "Stopped at 50: I 100 F reached the end of the tape; jumped from 40 (E 50 F)"},
        {"an illegal character",
         {jump, {50, MakeOrder(I, 100, kF)}},
         40,
         How::Run,
         "u",
         -1,
         -1,
         0,
         2,
         "Stopped at 50: I 100 F read an illegal character; jumped from 40 (E 50 F)"},
        {"a breakpoint: the order not yet obeyed",
         {jump, {50, MakeOrder(A, 100, kF)}},
         40,
         How::Run,
         "",
         50,
         -1,
         0,
         2,
         "Breakpoint at 50: A 100 F; jumped from 40 (E 50 F)"},
        {"a watch: the order that wrote",
         {jump, {50, MakeOrder(T, 100, kD)}, {51, MakeOrder(Z, 0, kF)}},
         40,
         How::Run,
         "",
         -1,
         101,
         0,
         2,
         "Cell 101 written by the order at 50: T 100 D; jumped from 40 (E 50 F)"},
        {"a watch on the writer's own cell: the order as obeyed",
         {{60, MakeOrder(T, 60, kF)}, {61, MakeOrder(Z, 0, kF)}},
         60,
         How::Run,
         "",
         -1,
         60,
         0,
         2,
         "Cell 60 written by the order at 60: T 60 F"},
        {"Stop pressed: the next order",
         {jump, {50, MakeOrder(A, 100, kF)}, {51, MakeOrder(A, 100, kF)}, {52, MakeOrder(U, 101, kF)}},
         40,
         How::StopButton,
         "",
         -1,
         -1,
         0,
         2,
         "Stop pressed; next order at 52: U 101 F; jumped from 40 (E 50 F)"},
        {"Single E.P.: the next order",
         {{60, MakeOrder(A, 100, kF)}, {61, MakeOrder(S, 101, kD)}},
         60,
         How::SingleEP,
         "",
         -1,
         -1,
         0,
         2,
         "Single E.P.; next order at 61: S 101 D"},
        {"Single E.P. of a jump: the jump is the last",
         {jump, {50, MakeOrder(A, 100, kF)}},
         40,
         How::SingleEP,
         "",
         -1,
         -1,
         0,
         2,
         "Single E.P.; next order at 50: A 100 F; jumped from 40 (E 50 F)"},
        {"Single E.P. of a Z: the Z's stop",
         {{60, MakeOrder(Z, 0, kF)}},
         60,
         How::SingleEP,
         "",
         -1,
         -1,
         0,
         2,
         "Stopped at 60: Z 0 F"},
        {"the order limit: the next order, not obeyed",
         {jump, {50, MakeOrder(A, 100, kF)}, {51, MakeOrder(H, 100, kF)}},
         40,
         How::Run,
         "",
         -1,
         -1,
         2,
         2,
         "Order limit reached; next order at 51: H 100 F; jumped from 40 (E 50 F)"},
        {"Initial Orders 1's length letters",
         {jump, {50, MakeOrder(kP, 8, kD)}},
         40,
         How::Run,
         "",
         -1,
         -1,
         0,
         1,
         "Stopped at 50: P 8 L names no order; jumped from 40 (E 50 S)"},
    };
    // A wrong sentence does not end the loop, so the remaining cases are still tried.
    for (const Case& c : cases) EXPECT_EQ(Announce(c), c.sentence) << c.name;
}

// The last jump is the one taken last, whatever the orders in sequence
// since, and a jump not taken leaves it.
TEST_P(StopAnnouncementTest, TheJumpToldIsTheLastTaken) {
    // Both G orders read G 0 F, so only the address in the sentence, 5 rather than 6, shows that
    // the jump not taken left the record alone.
    const Case c{"a loop run out, then a G not taken",
                 {{0, MakeOrder(A, 10, kF)},
                  {1, MakeOrder(S, 11, kF)},
                  {2, MakeOrder(T, 12, kF)},
                  {3, MakeOrder(A, 12, kF)},
                  {4, MakeOrder(U, 10, kF)},
                  {5, MakeOrder(G, 0, kF)},  // back while 10 holds a negative count
                  {6, MakeOrder(G, 0, kF)},  // not taken: the count is no longer negative
                  {7, MakeOrder(kP, 0, kF)},
                  {10, 0x1fffd},   // -3
                  {11, 0x1ffff}},  // -1: each round adds one
                 0,
                 How::Run,
                 "",
                 -1,
                 -1,
                 0,
                 2,
                 "Stopped at 7: P 0 F names no order; jumped from 5 (G 0 F)"};
    EXPECT_EQ(Announce(c), c.sentence);
    // The record holds the address of the jump order itself, not the address it led to.
    EXPECT_EQ(m.LastJumpFrom, 5);
}

}  // namespace
}  // namespace edsac
