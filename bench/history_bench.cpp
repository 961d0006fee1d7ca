// The history over a run of 100 million orders at full speed: orders per
// second with the history off and on, the memory it holds, and the time of
// a step back, of a jump to a random order, and of the searches that
// replay whole stretches (the last writer of a cell, Run Back).
//   build/bin/history_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>

#include "core/edsac.h"
#include "core/history.h"

namespace edsac {
namespace {

using enum FunctionCode;

constexpr std::uint64_t kRunOrders = 100'000'000;

// A host that lets the run loop take its batches unwatched, as edsac-run's.
class BatchHost final : public QuietHost {
public:
    bool NeedsOrderNotices() override { return false; }
};

// Adds, subtracts, multiplies and stores round a counted loop, and prints a
// character every million orders or so.
void LoadProgram(Edsac& e) {
    MachineState& m = e.state;
    ClearMachine(m, e.host);
    const std::int32_t program[] = {
        MakeOrder(A, 100, false), MakeOrder(S, 101, false), MakeOrder(H, 102, false), MakeOrder(V, 103, false),
        MakeOrder(U, 104, false), MakeOrder(T, 105, false), MakeOrder(A, 106, false), MakeOrder(S, 107, false),
        MakeOrder(U, 106, false), MakeOrder(E, 0, false),   MakeOrder(A, 108, false), MakeOrder(T, 106, false),
        MakeOrder(O, 109, false), MakeOrder(E, 0, false),
    };
    for (int a = 0; a < 14; ++a) m.Store[a] = program[a];
    m.Store[100] = 12345;
    m.Store[101] = 678;
    m.Store[102] = 23456;
    m.Store[103] = 3456;
    m.Store[107] = 1;
    m.Store[108] = 100'000;
    m.Store[109] = MakeOrder(A, 0, false);
    m.Running = true;
}

struct Machine {
    explicit Machine(bool history) : e(settings, host), past(e) {
        settings.Set(&Settings::FullSpeed, true);
        settings.Set(&Settings::RealTime, false);
        settings.Set(&Settings::Sound, false);
        LoadProgram(e);
        if (history) {
            past.Enable(true);
            past.Changed(OutsideChange::StoreEdited);
        }
    }
    // Full speed, as the desktop's run loop and edsac-run run it.
    void Run(std::uint64_t orders) {
        e.console.SetOrderLimit(e.console.OrdersObeyed() + orders);
        while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) e.console.RunLoopTick();
    }

    BatchHost host;
    UserOptions settings;
    Edsac e;
    History past;
};

void BM_FullSpeed(benchmark::State& state) {
    const bool history = state.range(0) != 0;
    for (auto _ : state) {
        Machine m(history);
        m.Run(kRunOrders);
        if (history) {
            state.counters["history_MB"] = static_cast<double>(m.past.MemoryHeld()) / (1 << 20);
            state.counters["snapshots"] = static_cast<double>(m.past.SnapshotCount());
            state.counters["print_line_chars"] = static_cast<double>(m.e.teleprinter.Paper().Lines.back().size());
        }
    }
    // Orders per second of processor time.
    state.counters["orders_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kRunOrders), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSpeed)->ArgName("history")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// One machine that has run 100 million orders with its history, shared by
// the benchmarks that move through it.
Machine& LongRun() {
    static const std::unique_ptr<Machine> machine = [] {
        auto m = std::make_unique<Machine>(true);
        m->Run(kRunOrders);
        return m;
    }();
    return *machine;
}

template <typename Move>
void TimeMoves(benchmark::State& state, Move&& move) {
    Machine& m = LongRun();
    std::mt19937_64 random(17);
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        move(m, random);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["history_MB"] = static_cast<double>(m.past.MemoryHeld()) / (1 << 20);
}

std::uint64_t RandomOrder(const History& h, std::mt19937_64& random) {
    return h.Begin() + 1 + random() % (h.End() - h.Begin());
}

void BM_StepBack(benchmark::State& state) {
    // From a random order each time: how far the last snapshot lies behind
    // it is what a step back costs.
    Machine& m = LongRun();
    std::mt19937_64 random(5);
    double worst = 0;
    for (auto _ : state) {
        m.past.GoTo(RandomOrder(m.past, random));
        const auto start = std::chrono::steady_clock::now();
        if (!m.past.StepBack()) state.SkipWithError("no step back");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_StepBack)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_GoToRandomOrder(benchmark::State& state) {
    TimeMoves(state, [&](Machine& m, std::mt19937_64& random) {
        if (!m.past.GoTo(RandomOrder(m.past, random))) state.SkipWithError("no move");
    });
}
BENCHMARK(BM_GoToRandomOrder)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Cell 104 is written every ten orders: found in the nearest stretch.
void BM_LastWriterOfABusyCell(benchmark::State& state) {
    TimeMoves(state, [&](Machine& m, std::mt19937_64& random) {
        m.past.GoTo(RandomOrder(m.past, random));
        if (!m.past.LastWriter(104, m.past.Now())) state.SkipWithError("not found");
    });
}
BENCHMARK(BM_LastWriterOfABusyCell)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Cell 500 is never written: every stretch of the 100 million orders is
// searched, the worst case of the last writer and of Run Back.
void BM_LastWriterOfACellNeverWritten(benchmark::State& state) {
    TimeMoves(state, [&](Machine& m, std::mt19937_64&) {
        m.past.GoTo(m.past.End());
        if (m.past.LastWriter(500, m.past.Now())) state.SkipWithError("found");
    });
}
BENCHMARK(BM_LastWriterOfACellNeverWritten)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
