// The tape check on tapes of 1,000, 10,000 and 100,000 lines: the whole
// load in a scratch machine, as the editor's worker runs it after a pause
// in typing (the orders the load obeyed are counted as items).
#include <benchmark/benchmark.h>

#include "tape_check/tape_check.h"
#include "tape_check_tapes.h"

namespace edsac {
namespace {

void BM_CheckTape(benchmark::State& state) {
    const std::string tape = bench::CheckedTape(static_cast<int>(state.range(0)));
    std::uint64_t orders = 0;
    for (auto _ : state) {
        const TapeCheck check = CheckTape(tape, {});
        if (check.end != TapeCheckEnd::EndOfLoading) {
            state.SkipWithError(check.message.c_str());
            break;
        }
        orders += check.orders;
        benchmark::DoNotOptimize(check.words.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(orders));
}
BENCHMARK(BM_CheckTape)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
