// The history: a run taken back to an earlier order is the machine a fresh
// run stopped at that order leaves; back and forward again is the machine
// left; the last write of a cell is found; a change in the past drops the
// future.
#include "core/history.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "core/machine_snapshot.h"
#include "history_rig.h"

namespace edsac {
namespace {

using test::HistoryRig;
using test::Visible;

std::string ReadTape(const std::string& name) {
    std::ifstream in(std::string(EDSAC_TAPES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Initial Orders 2: prints "HI", stops, and after the dial prints the
// dialled number's letter (P + n) n times over... kept simple: the dial
// adds 2n to the accumulator, which the loop counts down.
constexpr const char* kDialTape =
    "T 64 K\n"
    "G K\n"
    "[0] O 16 @\n"  // H
    "[1] O 17 @\n"  // I
    "[2] Z F\n"     // stop: the dial adds 2n to the accumulator
    "[3] T 20 @\n"  // keep 2n
    "[4] O 18 @\n"  // print *
    "[5] A 20 @\n"
    "[6] S 19 @\n"  // 2n - 2
    "[7] U 20 @\n"
    "[8] E 4 @\n"  // while >= 0
    "[9] Z F\n"
    "[10] P F\n"
    "[11] P F\n"
    "[12] P F\n"
    "[13] P F\n"
    "[14] P F\n"
    "[15] P F\n"
    "[16] H F\n"
    "[17] I F\n"
    "[18] K F\n"
    "[19] P 1 F\n"  // 2
    "[20] P F\n"
    "E Z P F\n";

struct Program {
    const char* name;
    std::string tape;
    int initialOrders;
    std::vector<int> dial;
};

std::vector<Program> Programs() {
    return {
        {"squares", ReadTape("Squares.txt"), 2, {}},
        {"primes", ReadTape("Primes.txt"), 2, {}},
        {"fibonacci", ReadTape("Fibonacci IO1.txt"), 1, {}},
        {"hello", ReadTape("Hello.txt"), 2, {}},
        {"dial", kDialTape, 2, {3, 2}},
    };
}

// The machine a fresh run stopped at `orders` leaves.
Visible FreshRun(const Program& p, std::uint64_t orders) {
    HistoryRig rig(p.tape, p.initialOrders, p.dial);
    rig.history.Enable(false);
    rig.RunTo(orders);
    return rig.Now();
}

TEST(History, BackToAnyOrderIsTheFreshRunStoppedThere) {
    for (const Program& p : Programs()) {
        HistoryRig probe(p.tape, p.initialOrders, p.dial);
        probe.RunTo(1'000'000);
        const std::uint64_t total = probe.e.console.OrdersObeyed();
        ASSERT_GT(total, 100u) << p.name;
        // (n, k): back from near the end, from the middle, to the first
        // orders of the load, to the very start, by one order.
        const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases = {
            {total, 1},     {total, total / 3}, {total / 2, total / 2 - 7},
            {total, total}, {total / 2 + 1, 1}, {total - 1, total - 5},
        };
        for (const auto& [n, k] : cases) {
            HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 997);
            rig.RunTo(n);
            ASSERT_TRUE(rig.history.GoTo(n - k)) << p.name << " n " << n << " k " << k;
            EXPECT_EQ(Differences(rig.Now(), FreshRun(p, n - k)), "") << p.name << " n " << n << " k " << k;
        }
    }
}

// The desktop's way: order by order, the displays told after each.
TEST(History, RunOrderByOrderBackToAnyOrderIsTheFreshRunStoppedThere) {
    const Program p = Programs()[1];  // primes
    HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 1'000);
    rig.host.orderNotices = true;
    rig.settings.Set(&Settings::FullSpeed, false);
    rig.RunTo(1'000'000);
    EXPECT_GT(rig.host.longTankRefreshes, 40'000) << "told after every order";
    const std::uint64_t end = rig.e.console.OrdersObeyed();
    EXPECT_GT(rig.history.SnapshotCount(), end / 1'000);
    for (const std::uint64_t target : {end - 1, end / 2 + 3, std::uint64_t{17}}) {
        ASSERT_TRUE(rig.history.GoTo(target));
        EXPECT_EQ(Differences(rig.Now(), FreshRun(p, target)), "") << target;
    }
}

// Two states compared but for how the machine stands stopped.
std::string StateDifferences(MachineState a, MachineState b) {
    for (MachineState* m : {&a, &b}) m->Running = m->Halted = m->Resumable = false;
    return test::Differences(a, b);
}

// Back into a dial stop, by a plain move and by one that also gives the
// state just before: the machine at a count where the user dialled on
// from a Z stop is the dialled one, and the state before is the fresh
// run's an order earlier.
TEST(History, BackIntoADialStopIsTheFreshRunStoppedThere) {
    const Program p = Programs().back();
    HistoryRig probe(p.tape, p.initialOrders, p.dial);
    probe.RunTo(1'000'000);
    ASSERT_EQ(probe.zStops.size(), 2u);
    const std::uint64_t total = probe.e.console.OrdersObeyed();
    for (const std::uint64_t z : probe.zStops) {
        for (const std::uint64_t target : {z - 1, z, z + 1}) {
            for (const bool withBefore : {false, true}) {
                SCOPED_TRACE("at " + std::to_string(target) + ", Z at " + std::to_string(z) +
                             (withBefore ? ", with the state before" : ""));
                HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 5);
                rig.RunTo(total);
                MachineState before;
                ASSERT_TRUE(rig.history.GoTo(target, withBefore ? &before : nullptr));
                EXPECT_EQ(Differences(rig.Now(), FreshRun(p, target)), "");
                if (withBefore) {
                    EXPECT_EQ(StateDifferences(before, FreshRun(p, target - 1).state), "");
                }
            }
        }
    }
}

// Nothing comes before the history's first order: a move there says that
// nothing changed.
TEST(History, AMoveToTheFirstOrderSaysNothingChanged) {
    for (const Program& p : Programs()) {
        SCOPED_TRACE(p.name);
        HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 101);
        rig.RunTo(5'000);
        MachineState before;
        before.Store.fill(12345);  // not any machine's
        before.SequenceControlTank = 999;
        ASSERT_TRUE(rig.history.GoTo(rig.history.Begin(), &before));
        EXPECT_EQ(rig.e.console.OrdersObeyed(), rig.history.Begin());
        EXPECT_EQ(StateDifferences(before, rig.e.state), "");
    }
}

TEST(History, BackThenForwardAgainIsTheMachineLeft) {
    for (const Program& p : Programs()) {
        HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 101);
        rig.RunTo(1'000'000);
        const Visible left = rig.Now();
        const StopReason stop = rig.e.machine.LastStop();
        const std::uint64_t end = left.orders;
        for (const std::uint64_t back : {std::uint64_t{1}, end / 2, end}) {
            ASSERT_TRUE(rig.history.GoTo(end - back)) << p.name;
            ASSERT_TRUE(rig.history.GoTo(end)) << p.name;
            EXPECT_EQ(Differences(rig.Now(), left), "") << p.name << " back " << back;
            EXPECT_EQ(rig.e.state.Halted, left.state.Halted) << p.name;
            EXPECT_EQ(rig.e.state.Resumable, left.state.Resumable) << p.name;
            EXPECT_EQ(rig.e.machine.LastStop(), stop) << p.name;
        }
        // Step by step, back and forward, through the last 30 orders.
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(rig.history.StepBack()) << p.name;
        EXPECT_EQ(Differences(rig.Now(), FreshRun(p, end - 30)), "") << p.name;
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(rig.history.StepForward()) << p.name;
        EXPECT_EQ(Differences(rig.Now(), left), "") << p.name;
        EXPECT_FALSE(rig.history.StepForward()) << p.name << ": nothing after the present";
    }
}

// A random program: orders of every kind, jumps into a small region so
// that loops form, now and then an input, an output or a Z, and a random
// tape.
struct RandomProgram {
    std::vector<std::pair<int, std::int32_t>> image;
    std::string tape;
    std::vector<int> dial;
};

RandomProgram MakeRandomProgram(std::mt19937& random) {
    using enum FunctionCode;
    static constexpr FunctionCode kInternal[] = {A, S, H, V, N, C, T, U, E, G, R, L, Y, X, F};
    static constexpr FunctionCode kExternal[] = {I, O, Z};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    RandomProgram p;
    const int region = 8 + pick(120);
    const int rare = 10 + pick(100);
    for (int a = 0; a < kStoreSize; ++a) {
        const FunctionCode function = pick(rare) == 0 ? kExternal[pick(3)] : kInternal[pick(15)];
        const bool jump = function == E || function == G;
        std::int32_t word = MakeOrder(function, jump ? pick(region) : pick(kStoreSize), pick(2) == 1);
        if (a >= region && pick(2) == 0) word = static_cast<std::int32_t>(random() & 0x3ffff);
        p.image.emplace_back(a, word);
    }
    static constexpr char kSymbols[] = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV0123456789 \n";
    const int tapeLength = pick(300);
    for (int i = 0; i < tapeLength; ++i) p.tape += kSymbols[pick(static_cast<int>(sizeof kSymbols) - 1)];
    for (int i = pick(20); i > 0; --i) p.dial.push_back(1 + pick(10));
    return p;
}

TEST(History, RandomProgramsBackToAnyOrderAreTheFreshRunStoppedThere) {
    std::mt19937 random(20261216);
    int compared = 0;
    for (int program = 0; program < 60; ++program) {
        const RandomProgram p = MakeRandomProgram(random);
        const std::uint64_t n = 1 + random() % 30'000;
        HistoryRig rig(p.tape, 2, p.dial, p.image, 1 + random() % 3000);
        rig.RunTo(n);
        const std::uint64_t end = rig.e.console.OrdersObeyed();
        for (int visit = 0; visit < 4; ++visit) {
            const std::uint64_t target = random() % (end + 1);
            ASSERT_TRUE(rig.history.GoTo(target)) << "program " << program;
            HistoryRig fresh(p.tape, 2, p.dial, p.image);
            fresh.history.Enable(false);
            fresh.RunTo(target);
            EXPECT_EQ(Differences(rig.Now(), fresh.Now()), "") << "program " << program << " at " << target;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 240);
}

TEST(History, ReplayIsUnseenAndUnheard) {
    const Program p = Programs()[3];  // hello: prints, and its Z rings the bell
    HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 50);
    rig.settings.Set(&Settings::Sound, true);
    Profile profile;
    rig.e.machine.SetProfile(&profile);
    rig.RunTo(1'000'000);
    const std::uint64_t profiled = profile.Total().orders;
    const std::size_t sounds = rig.host.sounds.size();
    const std::size_t errors = rig.host.errors.size();
    const int repaints = rig.host.repaints;
    ASSERT_TRUE(rig.history.GoTo(10));
    ASSERT_TRUE(rig.history.GoTo(rig.history.End()));
    EXPECT_EQ(rig.host.sounds.size(), sounds);
    EXPECT_EQ(rig.host.errors.size(), errors);
    EXPECT_EQ(rig.host.repaints, repaints);
    EXPECT_EQ(profile.Total().orders, profiled) << "orders obeyed again are not counted again";
    EXPECT_EQ(rig.e.machine.ProfileInUse(), &profile);
    // Told once a move is over, so that every display shows where it went.
    EXPECT_GT(rig.host.longTankStale, 0);
    EXPECT_EQ(rig.host.stopLamp.back(), true) << "the Z stop's lamp is lit again";
}

// A loop that rewrites one of its own orders: the order at 2 stores the
// word at 5, its address raised by one each time round, so that the order
// at 5 writes a new cell every time.
//   0 A 5 F   1 A 31 F   2 T 5 F   3 X   4 X   5 T 100 F   6 E 0 F
// Seven orders a round; the count just after the order at 2 is 7r + 3, and
// after the one at 5 (in round r, writing 100 + r + 1) 7r + 6.
std::vector<std::pair<int, std::int32_t>> SelfModifyingLoop() {
    using enum FunctionCode;
    return {{0, MakeOrder(A, 5, false)}, {1, MakeOrder(A, 31, false)},
            {2, MakeOrder(T, 5, false)}, {3, MakeOrder(X, 0, false)},
            {4, MakeOrder(X, 0, false)}, {5, MakeOrder(T, 100, false)},
            {6, MakeOrder(E, 0, false)}, {31, 2}};
}

TEST(History, LastWriterOfACellASelfModifyingLoopRewrites) {
    HistoryRig rig("", 2, {}, SelfModifyingLoop(), 50);
    rig.RunTo(7 * 100 + 4);  // into round 100, just past its order at 2
    // Asked again and again, the writes before, each by the order at 2.
    std::uint64_t before = rig.history.End();
    for (std::uint64_t round = 100; round + 1 > 0; --round) {
        const std::optional<CellWrite> write = rig.history.LastWriter(5, before);
        ASSERT_TRUE(write) << "round " << round;
        EXPECT_EQ(write->order, 7 * round + 3);
        EXPECT_EQ(write->address, 2);
        EXPECT_EQ(write->word, MakeOrder(FunctionCode::T, 5, false));
        before = write->order - 1;
    }
    EXPECT_FALSE(rig.history.LastWriter(5, before)) << "no order wrote it before the first round";
    // The cells the rewritten order wrote: the word found is the order as
    // it stood when it wrote.
    for (const int round : {0, 37, 99}) {
        const std::optional<CellWrite> write = rig.history.LastWriter(101 + round, rig.history.End());
        ASSERT_TRUE(write) << round;
        EXPECT_EQ(write->order, 7u * static_cast<unsigned>(round) + 6);
        EXPECT_EQ(write->address, 5);
        EXPECT_EQ(write->word, MakeOrder(FunctionCode::T, 101 + round, false));
    }
    EXPECT_FALSE(rig.history.LastWriter(300, rig.history.End())) << "never written";
    // The searches leave the machine where it stood.
    EXPECT_EQ(rig.e.console.OrdersObeyed(), 7u * 100 + 4);
    EXPECT_EQ(rig.e.state.Store[5], MakeOrder(FunctionCode::T, 201, false));
}

TEST(History, ALongWriteIsTheLastWriterOfBothCellsOfItsPair) {
    using enum FunctionCode;
    // 0 T 11 D writes 10 and 11; 1 T 12 F; 2 Z.
    HistoryRig rig("", 2, {}, {{0, MakeOrder(T, 11, true)}, {1, MakeOrder(T, 12, false)}, {2, MakeOrder(Z, 0, false)}});
    rig.RunTo(100);
    for (const int cell : {10, 11}) {
        const std::optional<CellWrite> write = rig.history.LastWriter(cell, rig.history.End());
        ASSERT_TRUE(write) << cell;
        EXPECT_EQ(write->order, 1u);
        EXPECT_EQ(write->address, 0);
    }
    EXPECT_EQ(rig.history.LastWriter(12, rig.history.End())->address, 1);
    EXPECT_FALSE(rig.history.LastWriter(13, rig.history.End()));
}

TEST(History, LastWriterFindsTheLoad) {
    const Program p = Programs()[0];  // squares
    HistoryRig rig(p.tape, p.initialOrders, p.dial, {}, 500);
    rig.RunTo(1'000'000);
    // Cell 110, the master program's first order, was written by the
    // initial orders while they read the tape and never since.
    const std::optional<CellWrite> load = rig.history.LastWriter(110, rig.history.End());
    ASSERT_TRUE(load);
    EXPECT_LT(load->address, 41);
    EXPECT_LT(load->order, 5000u);
    EXPECT_TRUE(rig.history.GoTo(load->order));
    EXPECT_EQ(rig.e.state.OrderAddress, load->address);
    EXPECT_EQ(rig.e.state.OrderTank, load->word);
    // Just before it, the cell was not yet as the tape gives it.
    const std::int32_t word = rig.e.state.Store[110];
    ASSERT_TRUE(rig.history.StepBack());
    EXPECT_NE(rig.e.state.Store[110], word);
}

TEST(History, RunBackGoesToTheStopsTheStopPointsMake) {
    HistoryRig rig("", 2, {}, SelfModifyingLoop(), 40);
    rig.RunTo(7 * 30);
    // A breakpoint on the order at 4: the machine stands before it at the
    // counts 7r + 4. A watch on 120: written at 7 * 19 + 6.
    rig.e.machine.Points().SetBreakpoint(4, true);
    ASSERT_TRUE(rig.history.RunBack());
    EXPECT_EQ(rig.e.console.OrdersObeyed(), 7u * 29 + 4);
    EXPECT_EQ(rig.e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.e.state.SequenceControlTank, 4);
    ASSERT_TRUE(rig.history.RunBack());
    EXPECT_EQ(rig.e.console.OrdersObeyed(), 7u * 28 + 4);
    rig.e.machine.Points().SetBreakpoint(4, false);
    rig.e.machine.Points().SetWatch(120, true);
    ASSERT_TRUE(rig.history.RunBack());
    EXPECT_EQ(rig.e.console.OrdersObeyed(), 7u * 19 + 6);
    EXPECT_EQ(rig.e.machine.LastStop(), StopReason::Watch);
    EXPECT_EQ(rig.e.machine.LastHit().address, 120);
    EXPECT_EQ(rig.e.machine.LastHit().writer, 5);
    // None before: to the start of the history.
    ASSERT_TRUE(rig.history.RunBack());
    EXPECT_EQ(rig.e.console.OrdersObeyed(), rig.history.Begin());
    EXPECT_FALSE(rig.history.PreviousStop());
}

TEST(History, GoingOnFromAStopPointRunBackFoundPassesOverIt) {
    HistoryRig rig("", 2, {}, SelfModifyingLoop(), 40);
    rig.RunTo(7 * 30);
    rig.e.machine.Points().SetBreakpoint(4, true);
    ASSERT_TRUE(rig.history.RunBack());
    const std::uint64_t at = rig.e.console.OrdersObeyed();
    rig.e.console.Reset();
    EXPECT_TRUE(rig.history.DroppedFuture());
    rig.e.console.SetOrderLimit(at + 20);
    rig.e.console.RunLoopTick();
    EXPECT_EQ(rig.e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.e.console.OrdersObeyed(), at + 7) << "the next round's, not this one's";
}

// Back to just before an order a breakpoint is now on: going on obeys
// it, and the run stops there the next time round. The machine is left as
// going on from there needs, whichever command then goes on.
TEST(History, GoingOnFromJustBeforeABreakpointsOrderObeysIt) {
    for (const bool dial : {false, true}) {
        SCOPED_TRACE(dial ? "the dial" : "Reset");
        HistoryRig rig("", 2, {}, SelfModifyingLoop(), 40);
        rig.RunTo(7 * 30);
        rig.e.machine.Points().SetBreakpoint(4, true);
        const std::uint64_t at = 7 * 10 + 4;
        ASSERT_TRUE(rig.history.GoTo(at));
        ASSERT_EQ(rig.e.state.SequenceControlTank, 4);
        EXPECT_EQ(rig.e.machine.LastStop(), StopReason::StopButton);
        EXPECT_EQ(rig.e.machine.RunState().resumeAt, 4) << "the next order's breakpoint passed over";
        if (dial)
            rig.e.console.Dial(1);
        else
            rig.e.console.Reset();
        rig.e.console.SetOrderLimit(at + 20);
        rig.e.console.RunLoopTick();
        EXPECT_EQ(rig.e.machine.LastStop(), StopReason::Breakpoint);
        EXPECT_EQ(rig.e.console.OrdersObeyed(), at + 7) << "the next round's, not this one's";
    }
}

// A store image that reads a character from each of two tapes: 0: I 100 F
// reads Q from the first, 1: I 101 F meets its end; the user changes the
// tape and goes on: 1 reads W, 2: I 102 F reads E, 3: Z F.
TEST(History, AMoveAcrossAChangeOfTapeGivesTheReaderTheTapeOfThen) {
    using enum FunctionCode;
    HistoryRig rig("Q", 2, {},
                   {{0, MakeOrder(I, 100, false)},
                    {1, MakeOrder(I, 101, false)},
                    {2, MakeOrder(I, 102, false)},
                    {3, MakeOrder(Z, 0, false)}},
                   2);
    rig.RunTo(100);
    ASSERT_EQ(rig.e.machine.LastStop(), StopReason::EndOfTape);
    ASSERT_EQ(rig.e.console.OrdersObeyed(), 2u) << "the failed read counts";
    rig.host.SetProgram(2, "W\nE");
    rig.e.console.Reset();  // takes the new tape
    rig.RunTo(100);
    ASSERT_EQ(rig.e.machine.LastStop(), StopReason::StopOrder);
    ASSERT_EQ(rig.e.state.Store[102], 3);
    struct Visit {
        std::uint64_t order;
        std::string tape;
        std::int32_t position;
        std::uint64_t tapeId;
    };
    // The state at 2 is the one the user left there: the new tape in.
    const Visit visits[] = {
        {1, "Q", 2, 0}, {2, "W\r\nE", 1, 2}, {0, "Q", 1, 0}, {4, "W\r\nE", 5, 2}, {1, "Q", 2, 0}, {5, "W\r\nE", 5, 2},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE("at " + std::to_string(v.order));
        ASSERT_TRUE(rig.history.GoTo(v.order));
        EXPECT_EQ(rig.e.tape.InputTape(), v.tape);
        EXPECT_EQ(rig.e.tape.TapePosition(), v.position);
        EXPECT_EQ(rig.e.tape.TapeId(), v.tapeId);
    }
    // Gone back before the change, the next read is from the tape of then
    // (Reset would take the editor's tape, the second, afresh).
    ASSERT_TRUE(rig.history.GoTo(1));
    rig.e.console.SingleEP();
    EXPECT_EQ(rig.e.machine.LastStop(), StopReason::EndOfTape);
    EXPECT_EQ(rig.e.state.Store[101], 0);
}

TEST(History, AChangeInThePastDropsTheFuture) {
    struct Change {
        const char* name;
        void (*make)(HistoryRig&);
        bool runsOn = true;  // the store left still holds the loop
    };
    const Change changes[] = {
        {"cell edited",
         [](HistoryRig& r) {
             r.e.state.Store[31] = 4;
             EXPECT_TRUE(r.history.Changed(OutsideChange::StoreEdited));
         }},
        {"dial", [](HistoryRig& r) { r.e.console.Dial(3); }},
        {"reset", [](HistoryRig& r) { r.e.console.Reset(); }},
        {"clear", [](HistoryRig& r) { r.e.console.Clear(); }, false},
        {"single E.P.", [](HistoryRig& r) { r.e.console.SingleEP(); }},
    };
    for (const Change& change : changes) {
        HistoryRig rig("", 2, {}, SelfModifyingLoop(), 40);
        rig.RunTo(7 * 30);
        ASSERT_TRUE(rig.history.GoTo(7 * 10));
        const std::uint64_t at = rig.e.console.OrdersObeyed();
        change.make(rig);
        EXPECT_TRUE(rig.history.DroppedFuture()) << change.name;
        EXPECT_EQ(rig.history.End(), rig.e.console.OrdersObeyed()) << change.name;
        EXPECT_LE(rig.history.End(), at + 1) << change.name;
        EXPECT_FALSE(rig.history.GoTo(7 * 20)) << change.name << ": that future is gone";
        if (!change.runsOn) continue;
        // The new run is the one kept.
        rig.e.state.Running = true;
        rig.e.machine.SetLastStop(StopReason::None);
        const std::uint64_t from = rig.e.console.OrdersObeyed();
        rig.RunTo(from + 100);
        const Visible ran = rig.Now();
        ASSERT_TRUE(rig.history.GoTo(from + 50)) << change.name;
        ASSERT_TRUE(rig.history.GoTo(from + 100)) << change.name;
        EXPECT_EQ(Differences(rig.Now(), ran), "") << change.name;
    }
    // At the present nothing is dropped.
    HistoryRig rig("", 2, {}, SelfModifyingLoop(), 40);
    rig.RunTo(7 * 30);
    EXPECT_FALSE(rig.history.Changed(OutsideChange::StoreEdited));
    EXPECT_EQ(rig.history.End(), 7u * 30);
}

TEST(History, ThinsItsOlderSnapshotsToKeepWithinItsBudgetAndKeepsTheStart) {
    HistoryRig rig("", 2, {}, SelfModifyingLoop(), 10);
    constexpr std::size_t kBudget = 300'000;
    rig.history.SetThinning(500, kBudget);
    rig.RunTo(6000);  // past the loop's run of orders that rewrite themselves
    EXPECT_LE(rig.history.MemoryHeld(), kBudget + 64 * sizeof(MachineSnapshot) * 2);
    EXPECT_LT(rig.history.SnapshotCount(), 6000u / 10);
    EXPECT_EQ(rig.history.Begin(), 0u);
    // Thinned or not, every order can still be gone to exactly.
    std::mt19937 random(3);
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t target = random() % 6001;
        ASSERT_TRUE(rig.history.GoTo(target));
        HistoryRig fresh("", 2, {}, SelfModifyingLoop());
        fresh.history.Enable(false);
        fresh.RunTo(target);
        EXPECT_EQ(Differences(rig.Now(), fresh.Now()), "") << target;
    }
}

}  // namespace
}  // namespace edsac
