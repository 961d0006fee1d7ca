// The unwatched batch (taken when no hook is set and the host needs no
// notice between orders) against the watched one, order by order: random
// store images, with random breakpoints and watches, run through both must
// stop at the same orders for the same reasons and leave the same machine
// behind.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../support/machine_state_differences.h"
#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

// A random program: mostly orders that stay inside the machine, with now
// and then an input, an output, a Z or a code that names no order, jumps
// into a small region so that loops form, and random data words. Half of
// them have breakpoints in the region and watches on cells that its orders
// name, so that some are written and some only read.
struct RandomProgram {
    std::array<std::int32_t, kStoreSize> store{};
    Quad accumulator{};
    Pair multiplier{};
    std::int32_t simTime = 0;
    std::string tape;
    std::uint64_t limit = 0;
    bool halted = false;  // left over from an earlier stop: the first order clears it
    std::vector<int> breakpoints;
    std::vector<int> watches;
    int armFrom = -1;  // >= 0: the stop points start disarmed, as after a load, until an order at or past it
};

RandomProgram MakeProgram(std::mt19937& random) {
    using enum FunctionCode;
    static constexpr FunctionCode kInternal[] = {A, S, H, V, N, C, T, U, E, G, R, L, Y, X, F};
    static constexpr FunctionCode kExternal[] = {I, O, Z};
    static constexpr int kNoOrder[] = {0, 1, 2, 10, 11, 14, 15, 16, 18, 19, 20, 23, 24, 29};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    RandomProgram p;
    const int region = 8 + pick(120);
    const int rare = 20 + pick(400);  // one order in `rare` leaves the machine
    for (int a = 0; a < kStoreSize; ++a) {
        int function;
        if (pick(rare) == 0)
            function = Code(kExternal[pick(3)]);
        else if (pick(rare * 4) == 0)
            function = kNoOrder[pick(14)];
        else
            function = Code(kInternal[pick(15)]);
        // Jumps stay in the region; operands reach the whole store.
        const bool jump = function == Code(E) || function == Code(G);
        const int address = jump ? pick(region) : pick(kStoreSize);
        p.store[a] = MakeOrder(function, address, pick(2) == 1) | (pick(4) == 0 ? kSandwichDigit : 0);
        if (a >= region && pick(2) == 0) p.store[a] = static_cast<std::int32_t>(random() & 0x3ffff);
    }
    p.accumulator = {static_cast<std::int32_t>(random() & kMask17), static_cast<std::int32_t>(random() & kMask18),
                     static_cast<std::int32_t>(random() & kMask18), static_cast<std::int32_t>(random() & kMask18)};
    p.multiplier = {static_cast<std::int32_t>(random() & kMask17), static_cast<std::int32_t>(random() & kMask18)};
    // A third of the runs start close to the 24-hour wrap.
    p.simTime = pick(3) == 0 ? kTwentyFourHours - pick(20'000) : pick(1'000'000);
    static constexpr char kSymbols[] = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV0123456789 \n";
    const int tapeLength = pick(30);
    for (int i = 0; i < tapeLength; ++i) p.tape += kSymbols[pick(static_cast<int>(sizeof kSymbols) - 1)];
    // Limits that are mostly not multiples of the batch, and some that are.
    p.limit = 1 + static_cast<std::uint64_t>(pick(pick(2) == 0 ? 1000 : 60'000));
    if (pick(4) == 0) p.limit = 200 * (1 + static_cast<std::uint64_t>(pick(50)));
    p.halted = pick(2) == 0;
    if (pick(2) == 0) {
        const int breakpoints = pick(4);
        for (int i = 0; i < breakpoints; ++i) p.breakpoints.push_back(pick(region));
        // The cell an order of the region names, or its partner in the pair.
        const int watches = pick(5);
        for (int i = 0; i < watches; ++i) p.watches.push_back(((p.store[pick(region)] >> 1) & 1023) ^ pick(2));
    }
    if (pick(3) == 0) p.armFrom = pick(region);
    return p;
}

// A stop as the user sees it: why, where, and after how many orders.
struct StopRecord {
    StopReason reason;
    StopPointHit hit;
    std::uint64_t orders;
    bool operator==(const StopRecord& o) const {
        return reason == o.reason && hit.address == o.hit.address && hit.writer == o.hit.writer && orders == o.orders;
    }
};

void PrintTo(const StopRecord& r, std::ostream* os) {
    *os << "{reason " << static_cast<int>(r.reason) << ", hit " << r.hit.address << " by " << r.hit.writer << ", after "
        << r.orders << " orders}";
}

// One machine, run as the headless runner runs it: to a stop or the limit,
// then continued from every resumable stop a few times: with Reset from a
// breakpoint or a watch, with the dial from any other.
struct MachineRun {
    explicit MachineRun(bool watching) { host.orderNotices = watching; }

    void Go(const RandomProgram& p) {
        ClearMachine(e.state, host);
        e.state.Store = p.store;
        e.state.Accumulator = p.accumulator;
        e.state.Multiplier = p.multiplier;
        e.state.SimTime = p.simTime;
        e.tape.SetTape(TapeFromText(p.tape));
        e.tape.RewindTape();
        e.console.SetOrderLimit(p.limit);
        e.state.SequenceControlTank = 0;
        e.state.Running = true;
        e.state.Halted = p.halted;
        for (int b : p.breakpoints) e.machine.Points().SetBreakpoint(b, true);
        for (int w : p.watches) e.machine.Points().SetWatch(w, true);
        if (p.armFrom >= 0) {
            e.machine.DisarmStopPoints();
            e.machine.ArmStopPointsFrom(p.armFrom);
        }
        for (int resumes = 0; resumes < 8; ++resumes) {
            // Bounded, so that a batch that obeys nothing fails rather than hangs.
            while (e.state.Running && !e.console.OrderLimitReached() && ticks < 100'000) {
                e.console.RunLoopTick();
                ++ticks;
            }
            const StopReason reason = e.machine.LastStop();
            const bool atPoint = reason == StopReason::Breakpoint || reason == StopReason::Watch;
            stops.push_back({reason, atPoint ? e.machine.LastHit() : StopPointHit{}, e.console.OrdersObeyed()});
            if (e.state.Running || !e.state.Resumable) break;
            if (atPoint)
                e.console.Reset();
            else
                e.console.Dial(1 + resumes % 10);
        }
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    int ticks = 0;
    std::vector<StopRecord> stops;
};

TEST(OrderBatchEquivalence, RandomProgramsLeaveTheSameMachineEitherWay) {
    std::mt19937 random(20261215);
    int armedLate = 0;  // runs that began disarmed and stopped at a stop point
    int wraps = 0, limits = 0, outputs = 0, stopOrders = 0, noOrders = 0, tapeEnds = 0, breaks = 0, watches = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const RandomProgram p = MakeProgram(random);
        MachineRun watched(true), unwatched(false);
        watched.Go(p);
        unwatched.Go(p);
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(test::Differences(watched.e.state, unwatched.e.state), "");
        ASSERT_EQ(watched.stops, unwatched.stops);
        ASSERT_EQ(watched.ticks, unwatched.ticks);
        ASSERT_EQ(watched.e.console.OrdersObeyed(), unwatched.e.console.OrdersObeyed());
        ASSERT_EQ(watched.e.teleprinter.OutputText(), unwatched.e.teleprinter.OutputText());
        ASSERT_EQ(watched.e.tape.TapePosition(), unwatched.e.tape.TapePosition());
        ASSERT_EQ(watched.host.sounds, unwatched.host.sounds);
        ASSERT_EQ(watched.host.stopLamp, unwatched.host.stopLamp);
        ASSERT_EQ(watched.host.errors, unwatched.host.errors);
        ASSERT_EQ(watched.host.stopPointMessages, unwatched.host.stopPointMessages);
        ASSERT_EQ(watched.host.clockRefreshes, unwatched.host.clockRefreshes);
        ASSERT_EQ(watched.host.menuUpdates, unwatched.host.menuUpdates);
        ASSERT_EQ(watched.e.machine.StopPointsArmed(), unwatched.e.machine.StopPointsArmed());
        armedLate += p.armFrom >= 0 && watched.e.machine.StopPointsArmed() && !watched.stops.empty() &&
                     (watched.stops.front().reason == StopReason::Breakpoint ||
                      watched.stops.front().reason == StopReason::Watch);
        // Only the watched run is told of every order.
        EXPECT_GE(static_cast<std::uint64_t>(watched.host.longTankRefreshes), watched.e.console.OrdersObeyed());
        EXPECT_EQ(unwatched.host.longTankRefreshes, 0);

        wraps += watched.host.menuUpdates > 0;
        for (const StopRecord& stop : watched.stops) {
            const StopReason s = stop.reason;
            limits += s == StopReason::OrderLimit;
            stopOrders += s == StopReason::StopOrder;
            noOrders += s == StopReason::NoOrder;
            tapeEnds += s == StopReason::EndOfTape;
            breaks += s == StopReason::Breakpoint;
            watches += s == StopReason::Watch;
        }
        outputs += !watched.e.teleprinter.OutputText().empty();
    }
    // The random programs must have reached every way a batch can end.
    EXPECT_GT(wraps, 0);
    EXPECT_GT(limits, 0);
    EXPECT_GT(outputs, 0);
    EXPECT_GT(stopOrders, 0);
    EXPECT_GT(noOrders, 0);
    EXPECT_GT(tapeEnds, 0);
    EXPECT_GT(breaks, 0);
    EXPECT_GT(watches, 0);
    EXPECT_GT(armedLate, 0);
}

}  // namespace
}  // namespace edsac
