#include "core/load_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_host.h"
#include "core/edsac.h"
#include "core/initial_orders.h"
#include "core/word_text.h"

namespace edsac {
namespace {

// Spans in the map carry this id, and a line breakpoint binds only if it names the tape that was
// loaded.
constexpr ProgramId kTape = 7;

// A tape loaded and run to its stop, the way the window's timers do it.
class LoadMapRun : public ::testing::Test {
protected:
    void Run(int table, const std::string& tape, bool orderByOrder = false) {
        settings.Set(&Settings::InitialOrders, table);
        host.SetProgram(kTape, tape);
        host.orderNotices = orderByOrder;
        ClearMachine(e.state, host);
        e.console.Start();
        while (e.console.Loading()) e.console.LoaderTick();
        for (int tick = 0; tick < 10000 && e.state.Running; ++tick) e.console.RunLoopTick();
    }
    const LoadMap& Map() const { return e.machine.Map(); }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
};

// Both columns are inclusive: in "  A 3 @" the A stands in column 2 and the @ in column 6.
struct Mapped {
    int address;
    int line;
    int first;
    int last;
};

// A span covers what was read for the word on the line where the word ends. A T address K on that
// same line is therefore included, so in "T 45 K P 100 F" cell 45 spans columns 0 to 13, while P 5
// D under a line "T 70 K" starts at its own column 0. A cell written twice keeps the later line.
struct MapCase {
    const char* name;
    int table;
    const char* tape;
    std::vector<Mapped> cells;  // every cell mapped, in increasing order
};

// Lines and columns from 0. The initial orders' own cells are never mapped;
// θ's cell 42 is, to the G K that set it.
const MapCase kCases[] = {
    {"io2 theta-relative and long",
     2,
     "T 64 K\n"
     "G K\n"
     "  A 3 @   [relative to theta]\n"
     "T 6 D\n"
     "Z F\n"
     "E Z P F",
     {{42, 1, 0, 2}, {64, 2, 2, 6}, {65, 3, 0, 4}, {66, 4, 0, 2}}},
    {"io2 two words on a line, a parameter",
     2,
     "T 45 K P 100 F\n"
     "T 64 K\n"
     "A 5 H A 6 F\n"
     "ZF\n"
     "E 64 K P F",
     {{45, 0, 7, 13}, {64, 2, 0, 4}, {65, 2, 6, 10}, {66, 3, 0, 1}}},
    // A control combination is the loader's own word: the word after it on
    // its line begins at its own letter.
    {"io2 control combinations on the line of a word",
     2,
     "T 100 K G K A 5 F T 6 D\n"
     "Z F\n"
     "E 100 K P F",
     {{42, 0, 8, 10}, {100, 0, 12, 16}, {101, 0, 18, 22}, {102, 1, 0, 2}}},
    {"io2 a word straight after T n K",
     2,
     "T 100 K A 5 F\n"
     "Z F\n"
     "E 100 K P F",
     {{100, 0, 8, 12}, {101, 1, 0, 2}}},
    {"io2 two control combinations, then a comment",
     2,
     "T 64 K G K T 100 K [the loop] A 5 F Z F\n"
     "E 100 K P F",
     {{42, 0, 7, 9}, {100, 0, 30, 34}, {101, 0, 36, 38}}},
    {"io2 a control combination across a line end",
     2,
     "T 100\n"
     "K A 5 F\n"
     "Z F E 100 K P F",
     {{100, 1, 2, 6}, {101, 2, 0, 2}}},
    {"io2 a tape that writes over itself",
     2,
     "T 64 K\n"
     "A 1 F\n"
     "Z F\n"
     "T 64 K\n"
     "A 2 F\n"
     "E 64 K P F",
     {{64, 4, 0, 4}, {65, 2, 0, 2}}},
    {"io2 a numbers' long pair",
     2,
     "T 70 K\n"
     "P 5 D\n"
     "T 64 K\n"
     "Z F\n"
     "E 64 K P F",
     {{64, 3, 0, 2}, {70, 1, 0, 4}}},
    {"io1",
     1,
     "T 35 S\n"
     "A 5 S\n"
     "T 6 L\n"
     "Z S",
     {{31, 0, 0, 5}, {32, 1, 0, 4}, {33, 2, 0, 4}, {34, 3, 0, 2}}},
    {"io1 words on one line, one across a line end",
     1,
     "T 35 S A 5 S T 6\n"
     "L Z S",
     {{31, 0, 0, 5}, {32, 0, 7, 11}, {33, 1, 0, 0}, {34, 1, 2, 4}}},
};

// All cases share one machine, so each Run has to drop the entries of the one before: cell 42 from
// the first case would otherwise show up in the next.
TEST_F(LoadMapRun, MapsEachWordToTheCharactersThatGaveIt) {
    for (const MapCase& c : kCases) {
        for (const bool orderByOrder : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (orderByOrder ? ", order by order" : ", in batches"));
            Run(c.table, c.tape, orderByOrder);
            // A load cut short would leave a partial map, and the comparisons below would mislead.
            ASSERT_EQ(e.machine.LastStop(), StopReason::StopOrder);
            std::vector<int> mapped;
            // The whole store is scanned, so a cell mapped by mistake fails as surely as one left
            // out. Scanning upwards is why the expected cells must be listed in increasing order.
            for (int a = 0; a < kStoreSize; ++a)
                if (Map().Has(a)) mapped.push_back(a);
            std::vector<int> expected;
            for (const Mapped& m : c.cells) expected.push_back(m.address);
            EXPECT_EQ(mapped, expected);
            for (const Mapped& m : c.cells) {
                const LoadMapEntry& entry = Map().At(m.address);
                EXPECT_EQ(entry.span.tape, kTape);
                EXPECT_EQ(entry.span.line, m.line) << "cell " << m.address;
                EXPECT_EQ(entry.span.first, m.first) << "cell " << m.address;
                EXPECT_EQ(entry.span.last, m.last) << "cell " << m.address;
                // This holds because no case's program writes to a mapped cell when it runs; T 6
                // D, for example, writes cells 6 and 7.
                EXPECT_EQ(entry.word, e.state.Store[m.address]) << "cell " << m.address;
            }
        }
    }
}

// Counts 6 down by 2 until below zero: the loop's first four orders four
// times, the two that close it three times, then the Z.
constexpr char kLoop[] =
    "T 64 K\n"
    "G K\n"
    "A 6 @\n"  // 64 line 2
    "S 7 @\n"  // 65 line 3
    "U 6 @\n"  // 66
    "G 9 @\n"  // 67: below zero, to the Z
    "T 8 @\n"  // 68
    "E 0 @\n"  // 69 line 7
    "P 3 F\n"  // 70 line 8: the count
    "P 1 F\n"  // 71
    "P F\n"    // 72
    "Z F\n"    // 73
    "E Z P F";

TEST_F(LoadMapRun, WordsTheProgramChangesKeepTheirLineAndAreToldChanged) {
    Run(2, kLoop);
    ASSERT_EQ(e.machine.LastStop(), StopReason::StopOrder);
    ASSERT_EQ(e.state.SequenceControlTank, 74);
    // P 3 F is loaded as 6, and U 6 @ stores the count on each pass: 4, 2, 0, then -2. The cell
    // ends different from the loaded word, which the map keeps.
    EXPECT_TRUE(Map().ChangedSinceLoading(70, e.state)) << "the count";
    EXPECT_EQ(Map().At(70).span.line, 8);
    EXPECT_EQ(Map().At(70).word, 6) << "as the tape gave it";
    EXPECT_FALSE(Map().ChangedSinceLoading(64, e.state));
    EXPECT_FALSE(Map().ChangedSinceLoading(200, e.state)) << "a cell no tape gave";
    EXPECT_EQ(Map().CellsOf({kTape, 8}), std::vector<int>{70});
    EXPECT_TRUE(Map().CellsOf({kTape + 1, 8}).empty()) << "another tape's line";
}

TEST_F(LoadMapRun, StartAndClearForgetTheMap) {
    Run(2, "T 64 K\nZ F\nE 64 K P F");
    ASSERT_TRUE(Map().Has(64));
    e.console.Clear();
    EXPECT_EQ(Map().Size(), 0);
    Run(2, "T 80 K\nZ F\nE 80 K P F");
    EXPECT_FALSE(Map().Has(64));
    EXPECT_TRUE(Map().Has(80));
}

TEST_F(LoadMapRun, ALineBreakpointSetBeforeTheLoadBindsAndStops) {
    e.machine.SetLineBreakpoint({kTape, 3}, true);
    e.machine.SetLineBreakpoint({kTape + 1, 3}, true);  // another tape's: never binds here
    Run(2, kLoop);
    EXPECT_EQ(e.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(e.state.SequenceControlTank, 65);
    EXPECT_EQ(e.machine.Points().LineBreakpoints(), std::vector<int>{65});
    EXPECT_FALSE(e.machine.Points().Breakpoint(65)) << "not the address's own breakpoint";

    // Taken off: the run goes on to its Z; set again after the load, it
    // binds at once.
    e.machine.SetLineBreakpoint({kTape, 3}, false);
    EXPECT_TRUE(e.machine.Points().LineBreakpoints().empty());
    e.machine.SetLineBreakpoint({kTape, 7}, true);
    EXPECT_EQ(e.machine.Points().LineBreakpoints(), std::vector<int>{69});
    e.machine.SetLineBreakpoint({kTape, 7}, false);
    e.console.Reset();
    for (int tick = 0; tick < 100 && e.state.Running; ++tick) e.console.RunLoopTick();
    EXPECT_EQ(e.machine.LastStop(), StopReason::StopOrder);
}

// The two kinds of breakpoint are held apart even on one cell, so removing one must not clear the
// other.
TEST_F(LoadMapRun, TakingALineBreakpointOffLeavesTheAddresssOwn) {
    Run(2, kLoop);
    e.machine.Points().SetBreakpoint(65, true);
    e.machine.SetLineBreakpoint({kTape, 3}, true);
    e.machine.SetLineBreakpoint({kTape, 3}, false);
    EXPECT_TRUE(e.machine.Points().Breakpoint(65));
}

TEST_F(LoadMapRun, TheProfileCountsALoopByHand) {
    Profile profile;
    // The machine counts into this object through the pointer, so the profile must stay alive
    // while orders are obeyed.
    e.machine.SetProfile(&profile);
    Run(2, kLoop);
    ASSERT_EQ(e.machine.LastStop(), StopReason::StopOrder);
    // Indexed from cell 64. Four passes reach the G in cell 67; the last one jumps to the Z, so
    // cells 68 and 69 get three. Cells 70 to 72 are data and are never obeyed.
    const std::uint64_t expected[] = {4, 4, 4, 4, 3, 3, 0, 0, 0, 1};
    for (int a = 64; a <= 73; ++a) EXPECT_EQ(profile.At(a).orders, expected[a - 64]) << "cell " << a;
    EXPECT_EQ(profile.At(64).time, 4u * 15u);
    EXPECT_EQ(profile.At(70).orders, 0u);
    // The load's own orders are counted where they are, among the initial orders.
    std::uint64_t loader = 0;
    for (int a = 0; a < 41; ++a) loader += profile.At(a).orders;
    EXPECT_GT(loader, 0u);
    // The program's share is 4 x 4 + 2 x 3 + 1 = 23 orders.
    EXPECT_EQ(profile.Total().orders, loader + 23u);
    // The 41 words of table 2 take 1000 each to place, and that time belongs to no order.
    EXPECT_EQ(profile.Total().time, static_cast<std::uint64_t>(e.state.SimTime) - 41'000u)
        << "every order's time, and nothing for the placing of the initial orders";
}

// Every order the console counts is in the profile, an input order that
// met the end of the tape or an illegal character among them, and all the
// time but the placing of the initial orders; a failed read takes none.
TEST_F(LoadMapRun, TheProfileCountsEveryOrderObeyedAFailedReadAmongThem) {
    struct Case {
        const char* name;
        int table;
        const char* tape;
        StopReason stop;
    };
    const Case cases[] = {
        {"io2, the end of the tape", 2, "T64K GK A5F", StopReason::EndOfTape},
        {"io2, an illegal character", 2, "T 64 K\nA 5 F x", StopReason::IllegalCharacter},
        {"io1, the end of the tape", 1, "T 35 S A 5 S", StopReason::EndOfTape},
        {"io2, a stop order", 2, kLoop, StopReason::StopOrder},
    };
    for (const Case& c : cases) {
        for (const bool orderByOrder : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (orderByOrder ? ", order by order" : ", in batches"));
            Profile profile;
            e.machine.SetProfile(&profile);
            e.console.SetOrdersObeyed(0);
            const std::int32_t from = e.state.SimTime;  // the clock runs on from case to case
            Run(c.table, c.tape, orderByOrder);
            ASSERT_EQ(e.machine.LastStop(), c.stop);
            const std::int32_t placing = InitialOrdersLength(c.table) * 1000;
            EXPECT_EQ(profile.Total().orders, e.console.OrdersObeyed());
            EXPECT_EQ(profile.Total().time, static_cast<std::uint64_t>(e.state.SimTime - from - placing));
            if (c.stop != StopReason::EndOfTape) continue;
            // Going on with no more tape: the read fails again, and is
            // counted again at its cell.
            const int at = e.state.OrderAddress;
            const CellProfile before = profile.At(at);
            e.console.Reset();
            for (int tick = 0; tick < 10 && e.state.Running; ++tick) e.console.RunLoopTick();
            EXPECT_EQ(e.machine.LastStop(), StopReason::EndOfTape);
            EXPECT_EQ(profile.At(at).orders, before.orders + 1);
            EXPECT_EQ(profile.At(at).time, before.time);
            EXPECT_EQ(profile.Total().orders, e.console.OrdersObeyed());
        }
    }
}

}  // namespace
}  // namespace edsac
