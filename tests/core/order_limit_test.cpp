// The order limit, in every way the run loop can obey orders: exactly as
// many orders as the limit allows, whether or not it falls on a batch's end.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;

enum class Path {
    Watched,          // the host needs a notice after every order
    Hooked,           // a trace hook, on a host that needs no notices
    Fast,             // the batch path
    FullSpeed,        // full speed, batch path
    FullSpeedHooked,  // full speed with a trace hook
};

const char* Name(Path path) {
    switch (path) {
        case Path::Watched: return "watched";
        case Path::Hooked: return "hooked";
        case Path::Fast: return "fast";
        case Path::FullSpeed: return "full speed";
        case Path::FullSpeedHooked: return "full speed, hooked";
    }
    return "?";
}

// Endless loops: one of ordinary orders, one that prints, so that batches
// also end early on output orders. The letter printed is at 10.
struct Loop {
    const char* name;
    std::array<std::int32_t, 4> orders;
    int length;
    bool prints;
};

const Loop kLoops[] = {
    {"plain", {MakeOrder(X, 0, false), MakeOrder(E, 0, false)}, 2, false},
    {"printing",
     {MakeOrder(O, 10, false), MakeOrder(X, 0, false), MakeOrder(X, 0, false), MakeOrder(E, 0, false)},
     4,
     true},
};

// The orders a tick's batch may hold on each path.
std::uint64_t BatchSize(Path path) { return path == Path::FullSpeed || path == Path::FullSpeedHooked ? 10'000 : 200; }

struct LimitRun {
    LimitRun(Path path, const Loop& loop, std::uint64_t limit) {
        host.orderNotices = path == Path::Watched;
        settings.Set(&Settings::FullSpeed, path == Path::FullSpeed || path == Path::FullSpeedHooked);
        if (path == Path::Hooked || path == Path::FullSpeedHooked)
            e.console.SetOrderHook([](void* context, const MachineState&) { ++*static_cast<std::uint64_t*>(context); },
                                   &hooked);
        ClearMachine(e.state, host);
        for (int i = 0; i < loop.length; ++i) e.state.Store[i] = loop.orders[static_cast<std::size_t>(i)];
        e.state.Store[10] = MakeOrder(A, 0, false);  // the letter A
        e.state.SimTime = 0;
        e.state.Running = true;
        e.console.SetOrderLimit(limit);
        // As the headless runner does: until a stop or the limit.
        for (int tick = 0; tick < 100'000 && e.state.Running && !e.console.OrderLimitReached(); ++tick)
            e.console.RunLoopTick();
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    std::uint64_t hooked = 0;
};

// The limits fall before, on and after the ends of 200-order batches, of
// 50-order real-time batches and of 10 000-order full-speed batches.
constexpr std::uint64_t kLimits[] = {1, 2, 3, 49, 199, 200, 201, 399, 401, 1001, 9'999, 10'001, 12'345};

TEST(OrderLimit, ExactlyTheLimitIsObeyedInEveryPath) {
    for (Path path : {Path::Watched, Path::Hooked, Path::Fast, Path::FullSpeed, Path::FullSpeedHooked}) {
        for (const Loop& loop : kLoops) {
            for (std::uint64_t limit : kLimits) {
                const std::string what =
                    std::string(Name(path)) + ", " + loop.name + " loop, limit " + std::to_string(limit);
                LimitRun run(path, loop, limit);
                Console& console = run.e.console;
                const MachineState& m = run.e.state;
                ASSERT_EQ(console.OrdersObeyed(), limit) << what;
                EXPECT_TRUE(m.Running) << what << ": the limit leaves the flags alone";
                // A limit that cuts a batch short says so at once; one that
                // falls on a batch's end is met when the loop comes round.
                if (!loop.prints) {
                    const bool cutShort = limit % BatchSize(path) != 0;
                    EXPECT_EQ(run.e.machine.LastStop() == StopReason::OrderLimit, cutShort) << what;
                }

                // The last order obeyed, and the time and paper of all of them.
                const int last = static_cast<int>((limit - 1) % static_cast<std::uint64_t>(loop.length));
                EXPECT_EQ(m.OrderAddress, last) << what;
                std::int32_t time = 0;
                std::size_t printed = 0;
                for (std::uint64_t i = 0; i < limit; ++i) {
                    const std::int32_t order = loop.orders[i % static_cast<std::uint64_t>(loop.length)];
                    time += OrderDuration(order >> 12);
                    printed += (order >> 12) == Code(O);
                }
                EXPECT_EQ(m.SimTime, time) << what;
                EXPECT_EQ(run.e.teleprinter.OutputText(), std::string(printed, 'A')) << what;
                if (path == Path::Hooked || path == Path::FullSpeedHooked) {
                    EXPECT_EQ(run.hooked, limit) << what;
                }

                // Coming round again obeys nothing and says why.
                console.RunLoopTick();
                EXPECT_EQ(console.OrdersObeyed(), limit) << what;
                EXPECT_EQ(run.e.machine.LastStop(), StopReason::OrderLimit) << what;
            }
        }
    }
}

// The same in real time, whose batches are 50 orders long.
TEST(OrderLimit, ExactlyTheLimitIsObeyedInRealTime) {
    for (bool watched : {true, false}) {
        for (std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{49}, std::uint64_t{51}, std::uint64_t{199}}) {
            test::RecordingHost host;
            host.orderNotices = watched;
            UserOptions settings;
            settings.Set(&Settings::RealTime, true);
            test::FakeClock clock;
            Edsac e{settings, host, clock};
            ClearMachine(e.state, host);
            e.state.Store[0] = MakeOrder(X, 0, false);
            e.state.Store[1] = MakeOrder(E, 0, false);
            e.state.Running = true;
            e.console.SetOrderLimit(limit);
            int ticks = 0;
            while (e.state.Running && !e.console.OrderLimitReached() && ticks < 1000) {
                e.console.RunLoopTick();
                ++ticks;
            }
            EXPECT_EQ(e.console.OrdersObeyed(), limit) << watched << " " << limit;
            EXPECT_EQ(ticks, static_cast<int>((limit + 49) / 50)) << watched << " " << limit;
        }
    }
}

}  // namespace
}  // namespace edsac
