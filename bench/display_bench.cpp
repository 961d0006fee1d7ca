// One run-loop tick's worth of display refreshes (200 orders, each followed
// by RefreshLongTank and RefreshShortTanks) at 200 per cent, the largest
// dots. The tick lasts 20 ms; the refreshes must stay a small part of it.
#include <benchmark/benchmark.h>

#include <QImage>

#include "core/machine_state.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"

namespace edsac {
namespace {

constexpr int kOrdersPerTick = 200;

struct TickRig {
    explicit TickRig(int scaleFactor)
        : bitmap(Scaled(scaleFactor, 614), Scaled(scaleFactor, 386), QImage::Format_RGB32), display(machine) {
        bitmap.fill(0xff404040u);
        display.SetGeometry(ComputeGeometry(scaleFactor));
        display.SetBitmap(&bitmap);
        display.InitDisplays();
    }
    MachineState machine;
    QImage bitmap;
    MonitorDisplay display;
};

// Every order stores a new word in the tank shown and changes the
// accumulator, the order tank and the sequence control: the busiest a
// program can keep the displays.
void BM_TickWithChangesEveryOrder(benchmark::State& state) {
    TickRig rig(200);
    MachineState& m = rig.machine;
    std::uint32_t x = 1;
    for (auto _ : state) {
        for (int order = 0; order < kOrdersPerTick; ++order) {
            x = x * 1103515245u + 12345u;
            const int address = order % 32;
            m.Store[address] = static_cast<std::int32_t>((x >> 7) & (address % 2 ? kMask17 : kMask18));
            m.OrderAddress = order;
            m.OrderTank = static_cast<std::int32_t>(x & kMask17);
            m.Accumulator[0] = static_cast<std::int32_t>((x >> 3) & kMask17);
            m.Accumulator[1] = static_cast<std::int32_t>((x >> 5) & kMask18);
            rig.display.RefreshLongTank();
            rig.display.RefreshShortTanks();
        }
        benchmark::DoNotOptimize(rig.bitmap.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kOrdersPerTick);
}
BENCHMARK(BM_TickWithChangesEveryOrder)->Unit(benchmark::kMicrosecond);

// A tight loop that changes nothing the displays show: only comparisons.
void BM_TickWithoutChanges(benchmark::State& state) {
    TickRig rig(200);
    for (auto _ : state) {
        for (int order = 0; order < kOrdersPerTick; ++order) {
            rig.display.RefreshLongTank();
            rig.display.RefreshShortTanks();
        }
        benchmark::DoNotOptimize(rig.bitmap.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kOrdersPerTick);
}
BENCHMARK(BM_TickWithoutChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace edsac
