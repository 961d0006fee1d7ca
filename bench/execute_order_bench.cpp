// Orders per second of ExecuteOrder on its own: plain orders, multiplications
// and a printing program, with a host that does nothing.
#include <benchmark/benchmark.h>

#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;

struct Bench {
    Bench() {
        ClearMachine(e.state, NullHost());
        e.state.Running = true;
    }
    void Run(benchmark::State& state, std::int64_t ordersPerIteration) {
        for (auto _ : state) {
            for (std::int64_t i = 0; i < ordersPerIteration; ++i) e.machine.ExecuteOrder();
            benchmark::DoNotOptimize(e.state.Accumulator);
        }
        state.SetItemsProcessed(state.iterations() * ordersPerIteration);
    }
    UserOptions settings;
    Edsac e{settings, NullHost()};
};

// A loop of ordinary orders: add, subtract, store, and a jump back.
void BM_OrdinaryOrders(benchmark::State& state) {
    Bench b;
    auto& s = b.e.state.Store;
    s[0] = MakeOrder(A, 100, false);
    s[1] = MakeOrder(S, 101, true);
    s[2] = MakeOrder(U, 102, false);
    s[3] = MakeOrder(A, 104, true);
    s[4] = MakeOrder(T, 106, false);
    s[5] = MakeOrder(E, 0, false);
    s[6] = MakeOrder(G, 0, false);
    s[100] = 12345;
    s[101] = 777;
    s[104] = 99;
    b.Run(state, 1 << 16);
}
BENCHMARK(BM_OrdinaryOrders);

// Nothing but multiplications (V and N, short and long) and the jump back.
void BM_Multiplications(benchmark::State& state) {
    Bench b;
    auto& s = b.e.state.Store;
    s[0] = MakeOrder(H, 100, true);
    for (int i = 1; i < 63; ++i) s[i] = MakeOrder(i % 2 ? V : N, 100 + (i % 4) * 2, i % 3 == 0);
    s[63] = MakeOrder(E, 0, false);
    s[64] = MakeOrder(G, 0, false);
    s[100] = 0x12345;
    s[101] = 0x0abcd;
    s[102] = 0x3ffff;
    s[103] = 0x1ffff;
    s[104] = 0x20001;
    s[105] = 0x10000;
    s[106] = 7;
    s[107] = 0x0f0f0;
    b.Run(state, 1 << 16);
}
BENCHMARK(BM_Multiplications);

// A printing program: three characters and a line end, round and round.
void BM_PrintingProgram(benchmark::State& state) {
    Bench b;
    auto& s = b.e.state.Store;
    // Teleprinter codes: A, B, C, carriage return, line feed, space.
    const int codes[] = {28, 29, 30, 18, 24, 20};
    int a = 0;
    for (int c : codes) {
        s[a++] = MakeOrder(O, 200 + c, false);
        s[a++] = MakeOrder(A, 300, false);
        s[a++] = MakeOrder(T, 301, false);
    }
    s[a++] = MakeOrder(E, 0, false);
    s[a++] = MakeOrder(G, 0, false);
    for (int c = 0; c < 32; ++c) s[200 + c] = c * 4096;
    b.Run(state, 1 << 12);
    // Keep the paper from growing without bound between runs.
    b.e.teleprinter.DiscardOutput();
}
BENCHMARK(BM_PrintingProgram);

}  // namespace
}  // namespace edsac
