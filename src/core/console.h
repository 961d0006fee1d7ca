// Run control: the console's five buttons, the telephone dial, the stop lamp,
// the initial-orders loader and the run loop. Every operation is a plain
// function; the host's timers and buttons call them:
//   the loading timer (enabled through Host::SetLoaderTimer) -> LoaderTick
//   the 20 ms run-loop timer, disabled while it runs          -> RunLoopTick
#pragma once

#include <cstdint>
#include <limits>

#include "core/machine.h"
#include "host/host.h"
#include "options/user_options.h"

namespace edsac {

class TapeReader;

// The console's commands that went ahead, as a watcher is told of them.
enum class ConsoleCommand { Start, LoadDone, Clear, Reset, SingleEP, Stop, Dial, ZeroizeClock };

// Told of what the console does (the history, core/history.h): when the
// count of orders obeyed reaches the mark the watcher set
// (Console::SetNoticeAt), and after each command that went ahead. Start is
// told before its load begins, and LoadDone when the load has placed its
// last word and the machine is set running.
class ConsoleWatcher {
public:
    virtual ~ConsoleWatcher() = default;
    virtual void OrdersReached(std::uint64_t count) = 0;
    virtual void AfterCommand(ConsoleCommand command) = 0;
};

class Console {
public:
    // The run loop tells `runHost` (by default `host`) of its batches and
    // ticks; everything else goes to `host`.
    Console(Machine& machine, TapeReader& tape, UserOptions& options, Host& host, RealTimeBase& realTimeBase,
            Host* runHost = nullptr)
        : machine_(machine), state_(machine.State()), tape_(tape), options_(options), settings_(options.Values()),
          host_(host), runHost_(runHost ? *runHost : host), realTimeBase_(realTimeBase) {}

    // The console buttons. Each either goes ahead or plays the refusal sound,
    // tells the host why (Host::CommandRefused) and changes nothing.
    // Going on from a stop (Reset, the dial) obeys the next order even if a
    // breakpoint is on it, however the machine came there (a breakpoint
    // stop, Single E.P., a Z, a move in the history); Start looks at a
    // breakpoint on its first order.
    void Start();
    void Clear();
    void Reset();
    void SingleEP();
    void Stop();
    // n = 1..10: adds 2n to the accumulator's top part and continues.
    void Dial(int n);

    // One step of the initial-orders load (the loading timer's tick).
    void LoaderTick();
    bool Loading() const { return loading_; }
    int LoaderIntervalMs() const { return loaderIntervalMs_; }
    int LoadIndex() const { return loadIndex_; }

    // One tick of the run loop: a batch of orders (200, or 50 in real time,
    // ending early after an output order or a stop), the real-time wait,
    // the clock and the picture. At full speed (and not in real time) the
    // tick obeys batches until about 15 ms have passed or the machine
    // stops, and the displays are brought up to date once, at the end.
    void RunLoopTick();
    // The batch alone, at most `batchSize` orders; returns the number obeyed.
    int RunBatch(int batchSize);

    void ResetRealTimeBase();
    // The clock button.
    void ZeroizeClock();
    // The "Real Time" switch.
    void SetRealTime(bool on);

    // Every order obeyed, the initial orders' included.
    std::uint64_t OrdersObeyed() const { return ordersObeyed_; }
    // For the history, which takes the machine back to an earlier order.
    void SetOrdersObeyed(std::uint64_t count) { ordersObeyed_ = count; }
    void SetLoadedEditor(ProgramId program) { loadedEditor_ = program; }
    // Null (the default) for none. The console does not own it.
    void SetWatcher(ConsoleWatcher* watcher) { watcher_ = watcher; }
    // The count at which the watcher is next told; the batches end there,
    // at no cost to them, as at the order limit.
    void SetNoticeAt(std::uint64_t count) {
        noticeAt_ = count;
        Bound();
    }
    // Orders beyond the limit are not obeyed: the run loop ends instead and
    // the stop reason becomes OrderLimit; the flags stay as they are.
    void SetOrderLimit(std::uint64_t limit) {
        orderLimit_ = limit;
        Bound();
    }
    bool OrderLimitReached() const { return ordersObeyed_ >= orderLimit_; }
    // Called before each order is obeyed (for tracing); null for none.
    using OrderHook = void (*)(void* context, const MachineState& state);
    void SetOrderHook(OrderHook hook, void* context) {
        hook_ = hook;
        hookContext_ = context;
    }

    ProgramId LoadedEditor() const { return loadedEditor_; }

private:
    // `command` as the user knows it: "Reset", "Single E.P.".
    void Refuse(const char* command);
    void LoadCurrentProgram();
    void ObeyOrder();
    int RunWatchedBatch(int batchSize);
    int RunUnwatchedBatch(int batchSize);
    void RunFullSpeed();
    void StopLoader();
    void Told(ConsoleCommand command) {
        if (watcher_) watcher_->AfterCommand(command);
    }
    void Bound() { bound_ = orderLimit_ < noticeAt_ ? orderLimit_ : noticeAt_; }
    // At the bound: true when it was the watcher's mark, now told, and the
    // batch may go on; false at the order limit.
    [[gnu::noinline, gnu::cold]] bool PassNotice();
    // A batch the bound cut short, which obeyed `obeyed` orders; apart, so
    // that the batch keeps nothing across the call.
    [[gnu::cold]] int CutShort(int obeyed);

    Machine& machine_;
    MachineState& state_;
    TapeReader& tape_;
    UserOptions& options_;
    const Settings& settings_;
    Host& host_;
    Host& runHost_;
    RealTimeBase& realTimeBase_;

    bool loading_ = false;
    int loadIndex_ = 0;
    int loaderIntervalMs_ = 100;
    ProgramId loadedEditor_ = 0;
    std::uint64_t ordersObeyed_ = 0;
    std::uint64_t orderLimit_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t noticeAt_ = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t bound_ = std::numeric_limits<std::uint64_t>::max();  // the nearer of the two
    OrderHook hook_ = nullptr;
    void* hookContext_ = nullptr;
    ConsoleWatcher* watcher_ = nullptr;
};

}  // namespace edsac
