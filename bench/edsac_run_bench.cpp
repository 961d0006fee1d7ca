// edsac-run end to end: loading the initial orders, reading a tape, and a
// program that obeys 100 million orders through the run loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/headless_run.h"

namespace {

constexpr long kOrders = 100'000'000;

// A loop of ordinary orders that runs until the order limit ends it.
std::string WriteTape() {
    const auto path = std::filesystem::temp_directory_path() / "edsac-run-bench.txt";
    std::ofstream(path) << "[a loop of ordinary orders]\n"
                           "T64K GK\n"
                           "A20@ S21@ U22@ A20@ T23@ E@\n"
                           "T20@ [padding to 20]\n"
                           "EZPF\n";
    return path.string();
}

void BM_EdsacRunHundredMillionOrders(benchmark::State& state) {
    const std::string tape = WriteTape();
    for (auto _ : state) {
        std::ostringstream out, err;
        const int status = edsac::HeadlessRun({"--max-orders", std::to_string(kOrders), tape}, out, err);
        if (status != edsac::kExitOrderLimit) state.SkipWithError("the run did not end at the order limit");
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
    std::filesystem::remove(tape);
}
BENCHMARK(BM_EdsacRunHundredMillionOrders)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
