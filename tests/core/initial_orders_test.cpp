/*
 * Checks the two tables of initial orders, their placing in the store tick by tick, and the words
 * they then make of short tapes. A setting picks the table; after ClearMachine and Start, loader
 * ticks place it until loading ends, and run ticks then obey it so that it reads the tape. The
 * tests compare store cells with words built by MakeOrder or looked up in the table, and some also
 * check the clock and how the run stopped.
 */
#include "core/initial_orders.h"

#include <gtest/gtest.h>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;

// Drives a whole load and run the way the window's timers would.
class LoadAndRun : public ::testing::Test {
protected:
    // Clears the machine first, so one test can call this several times without cells of an
    // earlier tape passing for those of the next.
    void Run(int table, const std::string& tape) {
        settings.Set(&Settings::InitialOrders, table);
        host.SetProgram(1, tape);
        ClearMachine(e.state, host);
        // Clearing leaves the clock running on, so it is zeroed here for tests that expect an
        // exact time.
        e.state.SimTime = 0;
        e.console.Start();
        while (e.console.Loading()) e.console.LoaderTick();
        // The cap ends the test's wait for a tape that never stops the machine.
        for (int tick = 0; tick < 10000 && e.state.Running; ++tick) e.console.RunLoopTick();
    }
    std::int32_t Cell(int a) const { return e.state.Store[a]; }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    // Declared last because it is built from the three members above and goes on using them;
    // members are made in order of declaration and destroyed in reverse.
    Edsac e{settings, host, clock};
};

// Table 1 fills cells 0 to 30 and table 2 cells 0 to 40, so their end marks stand at 31 and 41. An
// index far beyond, such as 500, still gives the mark.
TEST(InitialOrderTables, EndMarksAndSelection) {
    EXPECT_EQ(InitialOrderWord(1, 0), 20480);
    EXPECT_EQ(InitialOrderWord(1, 30), 110604);
    EXPECT_EQ(InitialOrderWord(1, 31), kEndMark);
    EXPECT_EQ(InitialOrderWord(2, 40), 1);
    EXPECT_EQ(InitialOrderWord(2, 41), kEndMark);
    EXPECT_EQ(InitialOrderWord(2, 500), kEndMark);
    EXPECT_EQ(InitialOrdersTable(1), 1);
    EXPECT_EQ(InitialOrdersTable(2), 2);
    EXPECT_EQ(InitialOrdersTable(7), 2) << "a setting other than 1 or 2 reads as 2";
    EXPECT_EQ(InitialOrdersTable(0), 2);
}

TEST_F(LoadAndRun, LoadingPlacesTheTableWordByWord) {
    settings.Set(&Settings::InitialOrders, 2);
    host.SetProgram(1, "");
    ClearMachine(e.state, host);
    // A marker in the first cell above table 2. It is written after the clearing, which would wipe
    // it.
    e.state.Store[41] = 12345;
    e.console.Start();
    EXPECT_TRUE(host.loaderEnabled);
    int ticks = 0;
    while (e.console.Loading()) {
        e.console.LoaderTick();
        ++ticks;
        // The tick that places the last word also ends the load and starts the machine, so the
        // check holds only while loading goes on.
        if (e.console.Loading()) {
            EXPECT_FALSE(e.state.Running) << "nothing runs during the load";
        }
    }
    EXPECT_EQ(ticks, 41);
    EXPECT_FALSE(host.loaderEnabled);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(Cell(i), InitialOrderWord(2, i)) << i;
    EXPECT_EQ(Cell(41), 12345) << "the load touches nothing above the table";
    EXPECT_EQ(e.state.SequenceControlTank, 0);
    EXPECT_TRUE(e.state.Running);
    // 41 words at 1000 for each.
    EXPECT_EQ(e.state.SimTime, 41000);
    EXPECT_EQ(host.loaderInterval, 1);
}

TEST_F(LoadAndRun, SwitchingTablesMidLoad) {
    host.SetProgram(1, "");
    ClearMachine(e.state, host);
    settings.Set(&Settings::InitialOrders, 1);
    e.console.Start();
    for (int i = 0; i < 10; ++i) e.console.LoaderTick();
    // The setting is looked up again as the load goes on: ten ticks placed cells 0 to 9 from table
    // 1, and cell 10 is the first from table 2.
    settings.Set(&Settings::InitialOrders, 2);
    while (e.console.Loading()) e.console.LoaderTick();
    EXPECT_EQ(Cell(5), InitialOrderWord(1, 5));
    EXPECT_EQ(Cell(10), InitialOrderWord(2, 10));
    EXPECT_EQ(Cell(40), InitialOrderWord(2, 40));

    // From 2 to 1 after word 30: the load ends; nothing past table 1's end.
    ClearMachine(e.state, host);
    settings.Set(&Settings::InitialOrders, 2);
    e.console.Start();
    for (int i = 0; i < 35; ++i) e.console.LoaderTick();
    settings.Set(&Settings::InitialOrders, 1);
    // 35 ticks have filled cells 0 to 34. This one asks table 1 for word 35, which is past its
    // end, so it stops the load and writes nothing; cell 35 keeps the zero from clearing.
    e.console.LoaderTick();
    EXPECT_FALSE(e.console.Loading());
    EXPECT_EQ(Cell(34), InitialOrderWord(2, 34));
    EXPECT_EQ(Cell(35), 0);
    EXPECT_TRUE(e.state.Running);
}

TEST_F(LoadAndRun, TheTwoWorkedExamples) {
    // The first tape word lands at 31, just above table 1, and its address 35 is one past the last
    // of the four words. Of the time, 31 × 1000 is the placing of the table, which leaves 4440 for
    // the orders obeyed.
    Run(1, "T35S A5S T6L ZS");
    EXPECT_EQ(Cell(31), MakeOrder(T, 35, false));
    EXPECT_EQ(Cell(32), MakeOrder(A, 5, false));
    EXPECT_EQ(Cell(33), MakeOrder(T, 6, true));
    EXPECT_EQ(Cell(34), MakeOrder(Z, 0, false));
    EXPECT_EQ(e.state.SequenceControlTank, 35);
    EXPECT_TRUE(e.state.Resumable);
    EXPECT_EQ(e.state.SimTime, 35440);

    Run(2, "T64K GK A5F T6D ZF EZPF");
    EXPECT_EQ(Cell(64), MakeOrder(A, 5, false));
    EXPECT_EQ(Cell(65), MakeOrder(T, 6, true));
    EXPECT_EQ(Cell(66), MakeOrder(Z, 0, false));
    EXPECT_EQ(e.state.OrderAddress, 66);
    EXPECT_EQ(e.state.SimTime, 47825);
}

TEST_F(LoadAndRun, TapeConventionsOfBothTables) {
    struct Case {
        int table;
        const char* tape;
        // The cell where the first of the expected words should lie; the others follow it without
        // a gap.
        int from;
        std::vector<std::int32_t> words;
    };
    // P words show the packing: the address is doubled and D adds one, so P1F is 2, P1D is 3 and
    // P65535D is 131071, which fills 17 bits. With @ the origin set by GK is added, 100 + 3 = 103;
    // with H the 100 put in cell 45 is, giving 105.
    const Case cases[] = {
        {2,
         "T100K GK A3@ A3F A3D P1F P1D",
         100,
         {MakeOrder(A, 103, false), MakeOrder(A, 3, false), MakeOrder(A, 3, true), 2, 3}},
        {2, "T120K P65535D P65535F P32767D P32768F", 120, {131071, 131070, 65535, 65536}},
        {2, "A1F A2D", 44, {MakeOrder(A, 1, false), MakeOrder(A, 2, true)}},
        {2, "T45K P100F T64K A5H A5N", 64, {MakeOrder(A, 105, false), MakeOrder(A, 5, false)}},
        {2,
         "A12#F A12#3F A1S2F AQWF A1JF",
         44,
         {MakeOrder(A, 12, true), MakeOrder(A, 128, false), MakeOrder(A, 12, false), MakeOrder(A, 12, false),
          MakeOrder(A, 20, false)}},
        {1,
         "T45S A5S T6L A5F A5D A5K A5@ A5X A5V P65535L ZS",
         32,
         {MakeOrder(A, 5, false), MakeOrder(T, 6, true), MakeOrder(A, 5, false), MakeOrder(A, 5, true),
          MakeOrder(A, 5, false), MakeOrder(A, 5, true), MakeOrder(A, 6, false), MakeOrder(A, 6, false), 131071,
          MakeOrder(Z, 0, false)}},
    };
    for (const auto& c : cases) {
        // Only the cells are compared afterwards, not how the run came to stop.
        Run(c.table, c.tape);
        for (std::size_t i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(Cell(c.from + static_cast<int>(i)), c.words[i]) << c.tape << " word " << i;
    }
}

TEST_F(LoadAndRun, ATapeThatEndsEarlyLeavesTheInputOrderPending) {
    Run(2, "T64K GK A5F");
    EXPECT_EQ(Cell(64), MakeOrder(A, 5, false));
    // Still inside the initial orders, at the order whose read failed, so going on would try that
    // read again.
    EXPECT_EQ(e.state.SequenceControlTank, 34);
    EXPECT_TRUE(e.state.Resumable);
    EXPECT_EQ(e.machine.LastStop(), StopReason::EndOfTape);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"End of input tape encountered"}));
}

}  // namespace
}  // namespace edsac
