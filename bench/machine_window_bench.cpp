// One tick of the run timer, the controller's, with the machine window
// showing it at 200 per cent: a batch of 200 orders, each followed by the
// long-tank refresh and, with Short Tanks on, the short-tank refresh, then
// the clock and the repaint request. The program changes the store and the
// accumulator on every order, the busiest the displays can be. The tick
// repeats every 20 ms and holds the user interface while it runs, so it has
// to stay well below that.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "machine_window/edsac_form.h"
#include "offscreen_application.h"
#include "options/user_options.h"

namespace edsac {
namespace {

using bench::EnsureApplication;

using enum FunctionCode;

struct Rig {
    explicit Rig(int scale, bool shortTanks) : settings(PreferenceDefaults()) {
        EnsureApplication();
        settings.Set(&Settings::EdsacFormScaleFactor, scale);
        settings.Set(&Settings::ShortTanks, shortTanks);
        settings.Set(&Settings::RealTime, false);
        controller = std::make_unique<DesktopController>(settings);
        form = std::make_unique<TEdsacForm>(*controller);
        form->FormShow();
        // The benchmark calls the tick itself.
        controller->RunTimer()->stop();

        // Every order writes a cell of tank 0 or the accumulator: a counter
        // and four copies that move through the tank, then back to the top.
        MachineState& m = controller->Machine().state;
        m.Store[0] = 1;
        int a = 2;
        for (int copy = 0; copy < 4; ++copy) {
            m.Store[a++] = MakeOrder(A, 20, false);         // acc = counter
            m.Store[a++] = MakeOrder(A, 0, false);          // + 1
            m.Store[a++] = MakeOrder(U, 20, false);         // counter = acc
            m.Store[a++] = MakeOrder(T, 21 + copy, false);  // copy, acc = 0
        }
        m.Store[a] = MakeOrder(E, 2, false);  // acc is 0: always back
        m.SequenceControlTank = 2;
        m.Running = true;
    }
    UserOptions settings;
    std::unique_ptr<DesktopController> controller;
    std::unique_ptr<TEdsacForm> form;
};

void TickCounters(benchmark::State& state, const Rig& rig, std::uint64_t ordersBefore) {
    const double orders = static_cast<double>(rig.controller->Machine().console.OrdersObeyed() - ordersBefore);
    state.counters["orders_per_tick"] = orders / static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(orders));
}

// Args: scale factor, Short Tanks on.
void BM_Timer1Tick(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::uint64_t before = rig.controller->Machine().console.OrdersObeyed();
    for (auto _ : state) {
        rig.controller->RunLoopTick();
        benchmark::DoNotOptimize(rig.form->Bitmap().constBits());
    }
    rig.controller->RunTimer()->stop();
    if (!rig.controller->Machine().state.Running) state.SkipWithError("the program stopped");
    TickCounters(state, rig, before);
}
BENCHMARK(BM_Timer1Tick)
    ->ArgNames({"scale", "short_tanks"})
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

// The same tick followed by the repaint it asked for, done at once rather
// than by the event loop: the whole picture copied to the window.
void BM_Timer1TickAndPaint(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), true);
    QWidget* picture = rig.form->findChild<QWidget*>(QStringLiteral("imMediumScreen"));
    const std::uint64_t before = rig.controller->Machine().console.OrdersObeyed();
    for (auto _ : state) {
        rig.controller->RunLoopTick();
        picture->repaint();
    }
    rig.controller->RunTimer()->stop();
    if (!rig.controller->Machine().state.Running) state.SkipWithError("the program stopped");
    TickCounters(state, rig, before);
}
BENCHMARK(BM_Timer1TickAndPaint)->ArgName("scale")->Arg(200)->Unit(benchmark::kMicrosecond);

// Full Speed: each tick obeys orders for about 15 ms, then refreshes the
// displays once, and the next tick follows at once. The tick and the
// repaint it asked for are the whole cost of a run, so orders per second
// of the two together is what the user gets.
void BM_FullSpeedTick(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), state.range(1) != 0);
    rig.settings.Set(&Settings::FullSpeed, true);
    QWidget* picture = rig.form->findChild<QWidget*>(QStringLiteral("imMediumScreen"));
    const std::uint64_t before = rig.controller->Machine().console.OrdersObeyed();
    for (auto _ : state) {
        rig.controller->RunLoopTick();
        picture->repaint();
    }
    rig.controller->RunTimer()->stop();
    if (!rig.controller->Machine().state.Running) state.SkipWithError("the program stopped");
    TickCounters(state, rig, before);
    const double orders = static_cast<double>(rig.controller->Machine().console.OrdersObeyed() - before);
    state.counters["orders_per_second"] = benchmark::Counter(orders, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullSpeedTick)
    ->ArgNames({"scale", "short_tanks"})
    ->Args({100, 1})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace edsac
