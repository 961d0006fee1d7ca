// The unwatched batch (taken when no hook is set and the host needs no
// notice between orders) against the watched one, order by order: random
// store images run through both must leave the same machine behind.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

class WatchingHost : public test::RecordingHost {
public:
    explicit WatchingHost(bool watching) : watching_(watching) {}
    bool NeedsOrderNotices() override { return watching_; }

private:
    bool watching_;
};

// Every field, named, so a failure says where the two runs parted.
std::string Differences(const MachineState& a, const MachineState& b) {
    std::ostringstream out;
    const auto field = [&](const char* name, auto x, auto y) {
        if (x != y) out << name << ' ' << x << " / " << y << "; ";
    };
    for (int i = 0; i < kStoreSize; ++i)
        if (a.Store[i] != b.Store[i]) out << "Store[" << i << "] " << a.Store[i] << " / " << b.Store[i] << "; ";
    field("SequenceControlTank", a.SequenceControlTank, b.SequenceControlTank);
    field("OrderAddress", a.OrderAddress, b.OrderAddress);
    field("OrderTank", a.OrderTank, b.OrderTank);
    field("OrderFunction", a.OrderFunction, b.OrderFunction);
    field("OperandAddress", a.OperandAddress, b.OperandAddress);
    field("OperandLong", a.OperandLong, b.OperandLong);
    for (int p = 0; p < 4; ++p) field("Accumulator part", a.Accumulator[p], b.Accumulator[p]);
    for (int p = 0; p < 2; ++p) field("Multiplier part", a.Multiplier[p], b.Multiplier[p]);
    for (int p = 0; p < 2; ++p) field("Multiplicand part", a.Multiplicand[p], b.Multiplicand[p]);
    field("LastOutputCode", a.LastOutputCode, b.LastOutputCode);
    field("SimTime", a.SimTime, b.SimTime);
    field("Running", a.Running, b.Running);
    field("Halted", a.Halted, b.Halted);
    field("Resumable", a.Resumable, b.Resumable);
    for (int p = 0; p < 4; ++p) field("RoundingConstant part", a.RoundingConstant[p], b.RoundingConstant[p]);
    return out.str();
}

// A random program: mostly orders that stay inside the machine, with now
// and then an input, an output, a Z or a code that names no order, jumps
// into a small region so that loops form, and random data words.
struct RandomProgram {
    std::array<std::int32_t, kStoreSize> store{};
    Quad accumulator{};
    Pair multiplier{};
    std::int32_t simTime = 0;
    std::string tape;
    std::uint64_t limit = 0;
    bool halted = false;  // left over from an earlier stop: the first order clears it
};

RandomProgram MakeProgram(std::mt19937& random) {
    static constexpr int kInternal[] = {28, 12, 21, 31, 22, 30, 5, 7, 3, 27, 4, 25, 6, 26, 17};
    static constexpr int kExternal[] = {8, 9, 13};
    static constexpr int kNoOrder[] = {0, 1, 2, 10, 11, 14, 15, 16, 18, 19, 20, 23, 24, 29};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    RandomProgram p;
    const int region = 8 + pick(120);
    const int rare = 20 + pick(400);  // one order in `rare` leaves the machine
    for (int a = 0; a < kStoreSize; ++a) {
        int function;
        if (pick(rare) == 0)
            function = kExternal[pick(3)];
        else if (pick(rare * 4) == 0)
            function = kNoOrder[pick(14)];
        else
            function = kInternal[pick(15)];
        // Jumps stay in the region; operands reach the whole store.
        const bool jump = function == 3 || function == 27;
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
    return p;
}

// One machine, run as the headless runner runs it: to a stop or the limit,
// then continued from every resumable stop a few times with the dial.
struct MachineRun {
    explicit MachineRun(bool watching) : host(watching) {}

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
        for (int resumes = 0; resumes < 4; ++resumes) {
            while (e.state.Running && !e.console.OrderLimitReached()) {
                e.console.RunLoopTick();
                ++ticks;
            }
            stops.push_back(e.machine.LastStop());
            if (e.state.Running || !e.state.Resumable) break;
            e.console.Dial(1 + resumes);
        }
    }

    WatchingHost host;
    Settings settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    int ticks = 0;
    std::vector<StopReason> stops;
};

TEST(OrderBatchEquivalence, RandomProgramsLeaveTheSameMachineEitherWay) {
    std::mt19937 random(20261215);
    int wraps = 0, limits = 0, outputs = 0, stopOrders = 0, noOrders = 0, tapeEnds = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const RandomProgram p = MakeProgram(random);
        MachineRun watched(true), unwatched(false);
        watched.Go(p);
        unwatched.Go(p);
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(Differences(watched.e.state, unwatched.e.state), "");
        ASSERT_EQ(watched.stops, unwatched.stops);
        ASSERT_EQ(watched.ticks, unwatched.ticks);
        ASSERT_EQ(watched.e.console.OrdersObeyed(), unwatched.e.console.OrdersObeyed());
        ASSERT_EQ(watched.e.teleprinter.OutputText(), unwatched.e.teleprinter.OutputText());
        ASSERT_EQ(watched.e.tape.TapePosition(), unwatched.e.tape.TapePosition());
        ASSERT_EQ(watched.host.sounds, unwatched.host.sounds);
        ASSERT_EQ(watched.host.stopLamp, unwatched.host.stopLamp);
        ASSERT_EQ(watched.host.errors, unwatched.host.errors);
        ASSERT_EQ(watched.host.clockRefreshes, unwatched.host.clockRefreshes);
        ASSERT_EQ(watched.host.menuUpdates, unwatched.host.menuUpdates);
        // Only the watched run is told of every order.
        EXPECT_GE(static_cast<std::uint64_t>(watched.host.longTankRefreshes), watched.e.console.OrdersObeyed());
        EXPECT_EQ(unwatched.host.longTankRefreshes, 0);

        wraps += watched.host.menuUpdates > 0;
        for (StopReason s : watched.stops) {
            limits += s == StopReason::OrderLimit;
            stopOrders += s == StopReason::StopOrder;
            noOrders += s == StopReason::NoOrder;
            tapeEnds += s == StopReason::EndOfTape;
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
}

}  // namespace
}  // namespace edsac
