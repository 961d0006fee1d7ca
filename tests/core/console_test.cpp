/*
 * Drives the console's commands against a machine whose store, flags and tape the tests set by
 * hand, and checks what reaches the host: sounds, messages, refusals and lamp states. Nothing runs
 * by itself: LoaderTick moves a load on and RunLoopTick obeys a batch of orders, so the tests call
 * them in loops until Loading() or Running goes false. A finished load leaves the machine running,
 * so run ticks follow loader ticks. Apart from one test of the system clock, the pacing tests use
 * clocks they control and compare simulated time, counted in tenths of a millisecond, with
 * wall-clock milliseconds.
 */
#include "core/console.h"

#include <gtest/gtest.h>

#include <ctime>

#include "../support/recording_host.h"
#include "core/edsac.h"
#include "core/initial_orders.h"

namespace edsac {
namespace {

using enum FunctionCode;

// The order of the members matters: e is built from settings, host and clock, so they come before
// it, and m, a reference into e, comes last. The machine shares these objects, so a setting
// changed in the middle of a test takes effect at the next command.
class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        ClearMachine(e.state, host);
        e.state.SimTime = 0;
    }
    // Places a program straight into the store, ready to be continued as
    // after a Z stop at address `from` - 1.
    void Place(int from, std::initializer_list<std::int32_t> words) {
        int a = from;
        for (auto w : words) e.state.Store[a++] = w;
    }
    // Resumable is the flag without which Reset and Dial refuse; the tank holds the address of the
    // order they go on with.
    void StoppedResumablyAt(int sct) {
        e.state.SequenceControlTank = sct;
        e.state.Resumable = true;
    }
    // The limit ends the loop for a program that never stops. Running is then still true, and it
    // is left to the checks after the call to notice.
    void RunToStop(int maxTicks = 100000) {
        for (int t = 0; t < maxTicks && e.state.Running; ++t) e.console.RunLoopTick();
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
};

// Two refusals with the same sound: with no program set, an error message goes with it; on a
// running machine, with a program now there, no error is shown. Neither begins a load.
TEST_F(ConsoleTest, StartWithoutAProgramShowsTheMessageAndChangesNothing) {
    e.console.Start();
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundRefusal}));
    EXPECT_EQ(host.errors, (std::vector<std::string>{"Please load a program "}));
    EXPECT_FALSE(e.console.Loading());

    host.SetProgram(1, "ZF");
    m.Running = true;
    host.sounds.clear();
    host.errors.clear();
    e.console.Start();
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundRefusal}));
    EXPECT_TRUE(host.errors.empty());
    EXPECT_FALSE(e.console.Loading());
}

TEST_F(ConsoleTest, RefusalsByState) {
    struct Case {
        const char* state;
        bool running, resumable, loading;
    };
    const Case cases[] = {
        {"running", true, true, false},
        {"loading", false, true, true},
        {"not resumable", false, false, false},
    };
    // An empty text still counts as a program, so Start accepts it here, where with none set it
    // would refuse.
    host.SetProgram(1, "");
    for (const auto& c : cases) {
        m.Running = c.running;
        m.Resumable = c.resumable;
        if (c.loading) e.console.Start();
        // Marks that a command wrongly carried out would disturb: Clear would wipe the cell, an
        // order obeyed would move the tank. They are set after Start and the copy is taken last,
        // so the comparison covers the commands below and nothing Start did.
        m.Store[300] = 77;
        m.SequenceControlTank = 300;
        const MachineState before = m;
        host.sounds.clear();
        host.refusals.clear();
        // Reset and the dial refuse in all three; Clear and Single E.P. only
        // while running or loading.
        e.console.Reset();
        e.console.Dial(3);
        if (c.running || c.loading) {
            e.console.Clear();
            e.console.SingleEP();
        }
        // One sound and one reason for each refused press: Reset and Dial make 2, Clear and Single
        // E.P. bring it to 4. In the state that is merely not resumable those two are left out,
        // since there they would act and change the store or the accumulator.
        const std::size_t expected = (c.running || c.loading) ? 4 : 2;
        EXPECT_EQ(host.sounds, std::vector<int>(expected, kSoundRefusal)) << c.state;
        EXPECT_EQ(host.refusals.size(), expected) << c.state << ": each refusal says why";
        EXPECT_EQ(m.Store, before.Store) << c.state;
        EXPECT_EQ(m.Accumulator, before.Accumulator) << c.state;
        EXPECT_EQ(m.SequenceControlTank, before.SequenceControlTank) << c.state;
        EXPECT_EQ(m.Running, before.Running) << c.state;
        while (e.console.Loading()) e.console.LoaderTick();
        m.Running = false;
    }
}

// The reason a refused command gives the host names the command and the
// state that refused it, so the user learns what to do instead.
TEST_F(ConsoleTest, ARefusalTellsTheHostWhichCommandAndWhy) {
    // In the last three states the machine is idle and not resumable alike; the reason has to tell
    // them apart by how the last run ended, or that there was none.
    enum class Before { Running, Loading, NothingRun, NoOrderStop, IllegalCharacterStop };
    using Press = void (*)(Console&);
    // Lambdas without captures convert to plain function pointers, so the table can hold the
    // commands themselves, with the dialled number fixed at 5.
    const Press start = [](Console&c) { c.Start(); }, clear = [](Console&c) { c.Clear(); },
                reset = [](Console&c) { c.Reset(); }, singleEP = [](Console&c) { c.SingleEP(); },
                stop = [](Console&c) { c.Stop(); }, dial = [](Console&c) { c.Dial(5); };
    struct Case {
        Before before;
        Press press;
        const char* reason;
    };
    const Case cases[] = {
        {Before::Running, start, "Start: the machine is running; press Stop first"},
        {Before::Running, clear, "Clear: the machine is running; press Stop first"},
        {Before::Running, reset, "Reset: the machine is running; press Stop first"},
        {Before::Loading, singleEP, "Single E.P.: not while the initial orders are loading"},
        {Before::Loading, stop, "Stop: not while the initial orders are loading"},
        {Before::Loading, dial, "Dial: not while the initial orders are loading"},
        {Before::NothingRun, reset, "Reset: there is no stopped run to go on with; press Start"},
        {Before::NoOrderStop, reset, "Reset: the machine cannot go on after a letter that names no order; press Start"},
        {Before::IllegalCharacterStop, dial,
         "Dial: the machine cannot go on after an illegal character on the tape; press Start"},
    };
    for (const Case& c : cases) {
        // A new machine for each case, hiding the fixture's, so that a stop reason or an
        // unfinished load cannot carry over into the next one.
        test::RecordingHost host;
        UserOptions settings;
        test::FakeClock clock;
        Edsac e{settings, host, clock};
        ClearMachine(e.state, host);
        host.SetProgram(1, "");
        switch (c.before) {
            case Before::Running: e.state.Running = true; break;
            case Before::Loading: e.console.Start(); break;
            case Before::NothingRun: break;
            case Before::NoOrderStop:  // cell 0 holds P 0 F
                e.state.Running = true;
                // One tick is enough: the cleared cell 0 has function code 0, which names no
                // order, so the run ends at its first order.
                e.console.RunLoopTick();
                break;
            case Before::IllegalCharacterStop:
                e.tape.SetTape("%");
                e.tape.RewindTape();
                e.state.Store[0] = MakeOrder(I, 100, false);
                e.state.Running = true;
                e.console.RunLoopTick();
                break;
        }
        // Reaching the state may have made sounds of its own. The refusals are not emptied: the
        // setup must cause none, as exactly one is expected below.
        host.sounds.clear();
        c.press(e.console);
        EXPECT_EQ(host.refusals, std::vector<std::string>{c.reason});
        EXPECT_EQ(host.sounds, std::vector<int>{kSoundRefusal}) << c.reason;
    }
}

// Goes through the three states in turn on one machine: Stop is ignored when idle, refused during
// the load, and obeyed once the finished load has set the machine running.
TEST_F(ConsoleTest, StopWhileIdleLoadingOrRunning) {
    e.console.Stop();
    EXPECT_TRUE(host.sounds.empty()) << "nothing runs or loads: no effect, no sound";

    host.SetProgram(1, "");
    e.console.Start();
    e.console.Stop();
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundRefusal}));
    while (e.console.Loading()) e.console.LoaderTick();
    EXPECT_TRUE(m.Running) << "Stop does not end a load";

    host.sounds.clear();
    e.console.Stop();
    EXPECT_FALSE(m.Running);
    EXPECT_TRUE(m.Halted);
    EXPECT_TRUE(m.Resumable);
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundStopBell}));
    // A press of Stop rings the same bell as a Z order but leaves the stop lamp off, where Z
    // lights it.
    EXPECT_EQ(host.stopLamp.back(), false);
}

// Start in the middle of a load is not refused: the load begins again from
// the first initial order, with the current program's text rewound.
TEST_F(ConsoleTest, StartDuringTheLoadRestartsIt) {
    settings.Set(&Settings::InitialOrders, 2);
    host.SetProgram(1, "T64K GK A5F");
    e.console.Start();
    // One loader tick places one initial order, so ten ticks fill cells 0 to 9 and leave the index
    // at 10.
    for (int i = 0; i < 10; ++i) e.console.LoaderTick();
    ASSERT_EQ(e.console.LoadIndex(), 10);
    // Both cells were filled by the first load. Overwriting them shows what the second one writes:
    // cell 0 gets its order back at the first tick, while cell 9 keeps the 77 until the tenth.
    m.Store[0] = 77;
    m.Store[9] = 77;

    host.SetProgram(2, "T64K GK ZF EZPF");
    host.sounds.clear();
    e.console.Start();
    EXPECT_TRUE(host.sounds.empty()) << "not refused";
    EXPECT_TRUE(e.console.Loading());
    EXPECT_TRUE(host.loaderEnabled);
    EXPECT_EQ(e.console.LoadIndex(), 0);
    EXPECT_EQ(e.console.LoadedEditor(), 2u);
    EXPECT_EQ(e.tape.TapePosition(), 1);

    e.console.LoaderTick();
    EXPECT_EQ(m.Store[0], InitialOrderWord(2, 0)) << "the first initial order is placed again";
    EXPECT_EQ(m.Store[9], 77) << "not yet reached by the new load";
    // Starts at 1 for the tick already made above, so that the total is the full length of the
    // initial orders.
    int ticks = 1;
    while (e.console.Loading()) {
        e.console.LoaderTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, InitialOrdersLength(2));
    RunToStop();
    EXPECT_EQ(e.machine.LastStop(), StopReason::StopOrder);
    EXPECT_EQ(m.Store[64], MakeOrder(Z, 0, false)) << "the new program was read";
}

TEST_F(ConsoleTest, ResetContinuesAfterAStopOrderButNotAfterANoOrderStop) {
    // The first run stops on the Z in 100 with the tank at 101. Reset goes on through the A order
    // to the Z in 102, and the next Reset meets the 0 in 103, which names no order. After that
    // stop Reset is refused.
    Place(100, {MakeOrder(Z, 0, false), MakeOrder(A, 0, false), MakeOrder(Z, 0, false), 0});
    m.SequenceControlTank = 100;
    m.Running = true;
    RunToStop();
    EXPECT_EQ(m.SequenceControlTank, 101);
    e.console.Reset();
    EXPECT_TRUE(m.Running);
    RunToStop();
    EXPECT_EQ(m.OrderAddress, 102) << "continued with the order after the Z";
    e.console.Reset();
    RunToStop();
    EXPECT_EQ(e.machine.LastStop(), StopReason::NoOrder);
    host.sounds.clear();
    e.console.Reset();
    EXPECT_FALSE(m.Running);
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundRefusal}));
}

TEST_F(ConsoleTest, ResetLoadsAnotherEditorsTextOnlyOnce) {
    // The program reads characters forever into cell 0 and stops at the end.
    host.SetProgram(1, "T64K GK I0F E@ EZPF");
    e.console.Start();
    while (e.console.Loading()) e.console.LoaderTick();
    RunToStop();
    ASSERT_EQ(e.machine.LastStop(), StopReason::EndOfTape);
    const int pending = m.SequenceControlTank;

    host.SetProgram(2, "AB");
    e.console.Reset();
    EXPECT_EQ(e.console.LoadedEditor(), 2u);
    EXPECT_EQ(e.tape.TapePosition(), 1) << "the new text is rewound";
    RunToStop();
    // A puts 28 into cell 0, the loop comes round, and B puts 29 over it. The third attempt finds
    // the tape at its end and stops on the same order.
    EXPECT_EQ(m.Store[0], 29) << "both characters were read by the pending input order";
    EXPECT_EQ(m.SequenceControlTank, pending);

    // A second Reset in the same editor reads on; it does not rewind.
    host.programText = "CHANGED";
    e.console.Reset();
    // The editor's number decides whether Reset takes a new tape, not its text: editor 2 is still
    // the loaded one, so "AB" stays, with the position at 3, just past its two characters.
    EXPECT_EQ(e.tape.InputTape(), "AB");
    EXPECT_EQ(e.tape.TapePosition(), 3);
}

// The address field begins one digit above the lowest, so dialling n adds 2n: 0x10 + 6 = 0x16 for
// 3, and 0x10 + 20 = 0x24 for 10. The top word has 17 digits, so 0x1fffe + 2 goes round to 0. The
// three lower words stay as they were.
TEST_F(ConsoleTest, DialAddsToTheAddressFieldOfTheTopWord) {
    struct Case {
        std::int32_t top;
        int n;
        std::int32_t after;
    };
    for (const auto& c : {Case{0x00010, 3, 0x00016}, Case{0x00010, 10, 0x00024}, Case{0x1fffe, 1, 0x00000}}) {
        // Dial sets the machine running; the Z gives that run an end, so the next case starts from
        // a stopped machine.
        Place(200, {MakeOrder(Z, 0, false)});
        StoppedResumablyAt(200);
        m.Accumulator = {c.top, 5, 6, 7};
        host.sounds.clear();
        e.console.Dial(c.n);
        EXPECT_EQ(m.Accumulator, (Quad{c.after, 5, 6, 7}));
        EXPECT_TRUE(m.Running);
        EXPECT_FALSE(m.Halted);
        EXPECT_EQ(host.sounds, (std::vector<int>{kSoundDial}));
        EXPECT_EQ(host.stopLamp.back(), false);
        RunToStop();
    }
}

TEST_F(ConsoleTest, ClearAndSingleStep) {
    // The sixth word is cell 5, the operand of the A order: the first step brings 7 into the
    // accumulator and the second obeys the Z.
    Place(0, {MakeOrder(A, 5, false), MakeOrder(Z, 0, false), 0, 0, 0, 7});
    const int shortBefore = host.shortTankRefreshes;
    settings.Set(&Settings::ShortTanks, false);
    e.console.SingleEP();
    EXPECT_EQ(m.Accumulator[0], 7);
    EXPECT_EQ(m.SequenceControlTank, 1);
    EXPECT_EQ(host.shortTankRefreshes, shortBefore) << "short tanks are off";
    settings.Set(&Settings::ShortTanks, true);
    e.console.SingleEP();
    EXPECT_EQ(host.shortTankRefreshes, shortBefore + 1);
    EXPECT_EQ(e.console.OrdersObeyed(), 2u);

    m.Resumable = true;
    // Switched off again, so that the refresh counted below shows Clear going past the setting
    // that Single E.P. follows.
    settings.Set(&Settings::ShortTanks, false);
    e.console.Clear();
    EXPECT_EQ(m.Store[5], 0);
    EXPECT_EQ(m.Accumulator, (Quad{}));
    EXPECT_TRUE(m.Resumable) << "Clear leaves the flags as they are";
    EXPECT_EQ(host.shortTankRefreshes, shortBefore + 2) << "Clear always refreshes the short tanks";
}

TEST_F(ConsoleTest, BatchesEndAfterEveryOutputOrder) {
    // Ten characters in a row, then a stop.
    for (int i = 0; i < 10; ++i) m.Store[i] = MakeOrder(O, 20, false);
    m.Store[10] = MakeOrder(Z, 0, false);
    m.Store[20] = MakeOrder(A, 0, false);
    m.Running = true;
    int ticks = 0;
    while (m.Running) {
        e.console.RunLoopTick();
        ++ticks;
    }
    // Ten ticks with one character each and an eleventh for the Z. Without the cut after an O
    // order, all eleven orders would fit into one tick, which can take 200 ordinary ones.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(e.teleprinter.OutputText(), "AAAAAAAAAA");
}

TEST_F(ConsoleTest, AThousandOrdersTakeFiveTicksOrOneAndAHalfSecondsInRealTime) {
    // 999 ordinary orders and a stop.
    for (int i = 0; i < 999; ++i) m.Store[i] = MakeOrder(X, 0, false);
    m.Store[999] = MakeOrder(Z, 0, false);
    m.Running = true;
    int ticks = 0;
    while (m.Running) {
        e.console.RunLoopTick();
        ++ticks;
    }
    // 1000 orders at 200 a tick. At 15 units each they add 15000 to SimTime, which is 1.5 seconds,
    // yet without real time the clock is not slept on.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(m.SimTime, 15000);
    EXPECT_EQ(clock.sleptMs, 0);

    m.SimTime = 0;
    // The Z in cell 999 left the tank at 1000, so it goes back to 0 to run the same orders again.
    m.SequenceControlTank = 0;
    m.Running = true;
    e.console.SetRealTime(true);
    const std::int64_t startMs = clock.now;
    ticks = 0;
    while (m.Running) {
        e.console.RunLoopTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 20) << "50 orders a tick";
    EXPECT_EQ(m.SimTime, 15000);
    // 20 ticks of 50 orders, each tick worth 75 ms, make the 1500 ms.
    EXPECT_EQ(clock.now - startMs, 1500);
}

// A clock that also moves while the machine works, as a real one does.
class BusyClock : public test::FakeClock {
public:
    // Each reading costs a millisecond, so time passes even for code that reads the clock without
    // sleeping.
    std::int64_t TimeOfDayMs() override { return now += 1; }
};

TEST(RealTimePacing, SimulatedTimeStaysWithinOneTickOfTheWallClockOnAPrintingRun) {
    test::RecordingHost host;
    UserOptions settings;
    settings.Set(&Settings::RealTime, true);
    BusyClock clock;
    Edsac e{settings, host, clock};
    ClearMachine(e.state, host);
    // Prints A forever: ten seconds are some 65 characters.
    e.state.Store[0] = MakeOrder(O, 10, false);
    e.state.Store[1] = MakeOrder(E, 0, false);
    e.state.Store[10] = MakeOrder(A, 0, false);
    e.state.Running = true;
    e.console.ResetRealTimeBase();
    const std::int64_t start = clock.now;
    while (clock.now - start < 10'000) {
        e.console.RunLoopTick();
        // Both sides are in tenths of a millisecond, so the 200 allowed below is 20 ms. One turn
        // of the loop takes 1515 + 15 = 1530 units, or 153 ms, which gives the 65 characters in
        // ten seconds.
        const std::int32_t drift = e.realTimeBase.WallSimTime() - e.state.SimTime;
        ASSERT_GE(drift, 0) << "the machine never runs ahead of the wall clock";
        ASSERT_LE(drift, 200) << "within 20 ms";
    }
    EXPECT_GT(e.teleprinter.OutputText().size(), 60u);
}

// A clock that moves only when slept on and counts how it is used. A wait
// that polled it without sleeping would never end: after many reads in a
// row it moves on by itself and marks the wait as spinning instead.
class SleepOnlyClock : public test::FakeClock {
public:
    std::int64_t TimeOfDayMs() override {
        // The first 1000 readings in a row return the same time; from the next one on the clock
        // creeps forward, so a polling wait ends and the test fails on spun rather than hanging.
        if (++readsSinceSleep > 1000) {
            spun = true;
            now += 1;
        }
        return now;
    }
    // The base class moves the clock and adds up sleptMs; this adds the number of sleeps and
    // begins a new row of readings.
    void SleepMs(std::int64_t ms) override {
        FakeClock::SleepMs(ms);
        ++sleeps;
        readsSinceSleep = 0;
    }
    int sleeps = 0, readsSinceSleep = 0;
    bool spun = false;
};

TEST(RealTimePacing, TheWaitSleepsOnceForTheWholeGapRatherThanSpinning) {
    test::RecordingHost host;
    UserOptions settings;
    settings.Set(&Settings::RealTime, true);
    SleepOnlyClock clock;
    Edsac e{settings, host, clock};
    ClearMachine(e.state, host);
    e.state.Store[0] = MakeOrder(X, 0, false);
    e.state.Store[1] = MakeOrder(E, 0, false);
    e.state.Running = true;
    e.console.ResetRealTimeBase();
    // The clock stands still while the orders are obeyed, so the whole 75 ms is left to wait for,
    // and one sleep must cover it.
    e.console.RunLoopTick();
    ASSERT_EQ(e.state.SimTime, 750) << "50 ordinary orders, 75 ms";
    EXPECT_FALSE(clock.spun) << "the wait polled the clock without sleeping";
    EXPECT_EQ(clock.sleeps, 1);
    EXPECT_EQ(clock.sleptMs, 75);
}

// std::clock counts processor time, not elapsed time: a real sleep adds next to nothing to it, a
// polling loop nearly the full 200 ms. The limit of 50 leaves room for the system's own work.
TEST(RealTimePacing, TheSystemClockSleepsWithoutUsingTheProcessor) {
    const std::clock_t before = std::clock();
    SystemWallClock().SleepMs(200);
    const double processorMs = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_LT(processorMs, 50.0) << "a spinning wait keeps the processor busy all 200 ms";
}

TEST(RealTimePacing, AClockGoingBackwardsResetsTheBase) {
    test::RecordingHost host;
    UserOptions settings;
    settings.Set(&Settings::RealTime, true);
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    ClearMachine(e.state, host);
    e.console.ResetRealTimeBase();
    e.state.Store[0] = MakeOrder(X, 0, false);
    e.state.Store[1] = MakeOrder(E, 0, false);
    e.state.Running = true;
    clock.now -= 3600 * 1000;  // past midnight, or set back
    e.console.RunLoopTick();
    // The base is taken when the tick finds the clock behind it, before the wait. The fake clock
    // has since moved on by the sleep alone, so taking that off gives the moment of the reset.
    EXPECT_EQ(e.realTimeBase.WallClockBase(), clock.now - clock.sleptMs);
    EXPECT_LE(clock.sleptMs, 100) << "paced from the new base, not an hour";
}

// Zeroing the clock starts real-time pacing afresh from the wall clock's
// present, whichever way it comes: the console's command, the midnight
// wrap of a single order, or the wrap inside a batch of either kind.
TEST(RealTimePacing, ZeroizingTheClockResetsTheRealTimeBase) {
    enum class Way { Console, SingleOrder, WatchedBatch, FastBatch };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"console", Way::Console},
                          {"single order", Way::SingleOrder},
                          {"watched batch", Way::WatchedBatch},
                          {"fast batch", Way::FastBatch}};
    for (const Case& c : cases) {
        test::RecordingHost host;
        // With order notices wanted by the host, RunBatch takes the watched path; without them,
        // the fast one. Each has to handle the wrap.
        host.orderNotices = c.way != Way::FastBatch;
        UserOptions settings;
        test::FakeClock clock;
        Edsac e{settings, host, clock};
        ClearMachine(e.state, host);
        // A loop of X orders a few orders short of 24 hours.
        e.state.Store[0] = MakeOrder(X, 0, false);
        e.state.Store[1] = MakeOrder(E, 0, false);
        // Forty units short, so the third 15-unit order of a batch goes past the end: 25 left,
        // then 10, then round to 0.
        e.state.SimTime = kTwentyFourHours - 40;
        e.console.ResetRealTimeBase();
        // Moves the wall clock away from the base just set; a base that was not renewed would lie
        // 5000 ms behind clock.now and fail the check.
        clock.now += 5000;

        switch (c.way) {
            case Way::Console: e.console.ZeroizeClock(); break;
            case Way::SingleOrder:
                e.state.SimTime = kTwentyFourHours - 10;
                e.machine.ExecuteOrder();
                break;
            case Way::WatchedBatch:
            case Way::FastBatch:
                e.state.Running = true;
                e.console.RunBatch(10);
                break;
        }
        EXPECT_LT(e.state.SimTime, 200) << c.name << ": the clock went round";
        EXPECT_EQ(e.realTimeBase.WallClockBase(), clock.now) << c.name;
        EXPECT_EQ(e.realTimeBase.WallSimTime(), 0) << c.name << ": paced from 0, now";
    }
}

}  // namespace
}  // namespace edsac
