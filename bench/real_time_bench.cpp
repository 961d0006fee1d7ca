// Real-time pacing against the real wall clock: a printing program runs for
// ten seconds, and after every run-loop tick the gap between the wall clock
// and SimTime is taken. Reports the largest gap in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;

void BM_RealTimePrintingRun(benchmark::State& state) {
    for (auto _ : state) {
        UserOptions settings;
        settings.Set(&Settings::RealTime, true);
        settings.Set(&Settings::Sound, false);
        Edsac e{settings, NullHost()};
        ClearMachine(e.state, NullHost());
        // Prints A for ever, with a few ordinary orders between characters.
        e.state.Store[0] = MakeOrder(O, 10, false);
        e.state.Store[1] = MakeOrder(A, 11, false);
        e.state.Store[2] = MakeOrder(A, 11, false);
        e.state.Store[3] = MakeOrder(E, 0, false);
        e.state.Store[10] = MakeOrder(A, 0, false);
        e.state.Running = true;
        e.console.ResetRealTimeBase();
        const auto start = std::chrono::steady_clock::now();
        std::int32_t worstAhead = 0, worstBehind = 0;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            e.console.RunLoopTick();
            const std::int32_t gap = e.realTimeBase.WallSimTime() - e.state.SimTime;
            worstBehind = std::max(worstBehind, gap);
            worstAhead = std::max(worstAhead, -gap);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the timer's period
        }
        state.counters["wall_ahead_of_sim_ms_max"] = worstBehind / 10.0;
        state.counters["sim_ahead_of_wall_ms_max"] = worstAhead / 10.0;
        state.counters["sim_seconds"] = e.state.SimTime / 10000.0;
    }
}
BENCHMARK(BM_RealTimePrintingRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace edsac
