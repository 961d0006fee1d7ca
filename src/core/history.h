// The machine's past: every order of a run can be visited again, exactly.
//
// The machine is small and wholly deterministic, so the history keeps no
// trace of the orders themselves. It keeps snapshots of the whole machine
// (core/machine_snapshot.h) every so many orders, and one after everything
// that did not come from the machine itself: each console command, a dial,
// a cell edited, a tape changed. Going to order n restores the nearest
// snapshot at or before n and obeys the orders from there to n again, with
// the host's door closed (Edsac::gate): no display, sound, real-time
// pacing or message box sees the replay. Between two snapshots there are
// only orders, so the replay gives the run exactly as it was.
//
// Order counts are the console's (Console::OrdersObeyed). The state "at
// order n" is the machine once the console has counted n orders, after
// whatever the user did at that count (a Z stop at n and the dial that
// went on from it: the state at n is the dialled one).
//
// Who owns it: the desktop controller and the headless runner each own one
// History beside their Edsac, made after it and destroyed before it. The
// history attaches itself to the console as its watcher while it is
// enabled: the console tells it of every command, and of the counts at
// which it wants its periodic snapshots (the batches end there, so the run
// loop pays nothing for the history between them).
//
// Who calls what, and when:
// - Enable(true) when history is wanted; it starts at the machine as it is.
//   Enable(false) forgets it all and detaches from the console.
// - The console tells it of the orders run and of Start, the end of the load,
//   Clear, Reset, Single E.P., Stop, the dial and the clock button by
//   itself. The owner calls Changed() after any other change to the
//   machine made from outside: a cell edited in the store view, a tape
//   changed under the reader (a postmortem routine), the paper fed or
//   discarded. A change made while back in time first drops the future;
//   Changed() says whether it did, so that the caller can say so
//   ("History after order 1234 discarded"); so does DroppedFuture() for the
//   console's own commands. The machine must be set going from the past
//   only by a console command (Reset, the dial, Single E.P., Start), never
//   by setting Running, so that the future is dropped.
// - The paper after a move: the teleprinter's paper is cut back to the
//   lines printed at that order (Teleprinter::CutBackTo); a move forward
//   takes the later lines back from the present's paper, which the history
//   keeps while the machine is in the past. A view of the paper that only
//   appends must show it afresh on PaperChanged.
// - GoTo, StepBack, StepForward, RunBack and LastWriter while the machine
//   is stopped (not running, not loading; a run that the console's order
//   limit ended counts as stopped); they refuse otherwise. After a
//   move the host has been told to bring every display up to date (the
//   store, the registers, the clock, the paper, the menus, the stop lamp).
//   The machine is left stopped: as it was at that order when it was
//   stopped there, otherwise as if Stop had been pressed just before the
//   next order (without the bell), and going on (Reset) from there obeys
//   that order even if a breakpoint is on it.
// - Scans (PreviousStop, LastWriter) replay silently and leave the machine
//   where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/console.h"
#include "core/machine.h"
#include "core/stop_points.h"
#include "peripherals/teleprinter.h"

namespace edsac {

struct Edsac;
struct MachineSnapshot;

// A write to a cell found in the history.
struct CellWrite {
    std::uint64_t order = 0;  // the order count just after the writing order was obeyed
    int address = 0;          // where the writing order stood
    std::int32_t word = 0;    // the writing order itself
};

// A breakpoint or watch stop that the machine's stop points, as they are
// now, would have made in the run the history holds.
struct HistoryStop {
    std::uint64_t order = 0;  // the order count at the stop
    StopReason reason = StopReason::Breakpoint;
    StopPointHit hit;
};

// What, besides the console's own commands, changed the machine from
// outside.
enum class OutsideChange { StoreEdited, TapeChanged, PaperChanged, Other };

class History final : public ConsoleWatcher {
public:
    // Periodic snapshots are taken at least this many orders apart (the
    // console's batches set the exact places). A replay is never longer
    // than this and a batch, a few milliseconds at full speed.
    static constexpr std::uint64_t kSnapshotInterval = 1'000'000;
    // The most recent orders, which keep their snapshots at the full
    // rate; older snapshots are thinned (every other one dropped) to keep
    // within the memory budget rather than dropping the start.
    static constexpr std::uint64_t kDenseOrders = 100'000'000;
    static constexpr std::size_t kMemoryBudget = std::size_t{256} << 20;

    explicit History(Edsac& e);
    ~History() override;
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    void Enable(bool on);
    bool Enabled() const { return enabled_; }
    // Orders between periodic snapshots (kSnapshotInterval unless set);
    // for tests that want many snapshots in a short run.
    void SetSnapshotInterval(std::uint64_t orders) { interval_ = orders < 1 ? 1 : orders; }
    // The recent orders kept dense and the memory budget (kDenseOrders and
    // kMemoryBudget unless set); for tests of the thinning.
    void SetThinning(std::uint64_t denseOrders, std::size_t memoryBudget) {
        denseOrders_ = denseOrders;
        budget_ = memoryBudget;
    }

    // The order count the machine stands at now.
    std::uint64_t Now() const;
    // The first order count the history can go to, and the last: the
    // furthest the machine has run (the present). Both 0 when disabled.
    std::uint64_t Begin() const;
    std::uint64_t End() const;
    bool Contains(std::uint64_t order) const { return enabled_ && order >= Begin() && order <= End(); }
    // The machine stands before the present.
    bool InPast() const { return enabled_ && Now() < End(); }
    // Whether a move may be made now: enabled, stopped (or ended by the
    // console's order limit), not loading.
    bool CanMove() const;

    // Takes the machine to order n (within Begin()..End()); false, and
    // nothing changed, when it cannot. With `justBefore`, also the
    // machine's state at order n - 1 as the same replay passed it: what the
    // order before n changed, without a second replay. At Begin(), where
    // no order came before, it is the state at n itself: nothing changed.
    bool GoTo(std::uint64_t order, MachineState* justBefore = nullptr);
    bool StepBack() { return Now() > Begin() && GoTo(Now() - 1); }
    bool StepForward() { return Now() < End() && GoTo(Now() + 1); }

    // The last stop before Now() that the machine's breakpoints and watches
    // make (none when no stop point is set or none is met).
    std::optional<HistoryStop> PreviousStop();
    // Goes back to PreviousStop(), or to Begin() when there is none, and
    // leaves the machine stopped as it was stopped there (LastStop and
    // LastHit those of that stop). False when it cannot move.
    bool RunBack();

    // The last write to `cell` by an order counted at or before `atOrBefore`
    // (its CellWrite::order <= atOrBefore); none when no order in the
    // history wrote it. The write before that: LastWriter(cell, w.order - 1).
    // A write by a long order counts for both cells of its pair. The loading
    // of the tape is searched too.
    std::optional<CellWrite> LastWriter(int cell, std::uint64_t atOrBefore);
    // The first write to `cell` by an order counted after `after` (its
    // CellWrite::order > after), up to End(): the answer, when the machine
    // stands back in time, that lies in the future kept.
    std::optional<CellWrite> NextWriter(int cell, std::uint64_t after);

    // The owner's notice of a change from outside, made just now. Returns
    // true when the machine was back in time and the future was dropped.
    bool Changed(OutsideChange what);
    // Whether the last command or change dropped a future; cleared by the
    // next command or change. The orders dropped were those after Now().
    bool DroppedFuture() const { return dropped_; }

    // What the snapshots take, in bytes, and how many there are.
    std::size_t MemoryHeld() const;
    std::size_t SnapshotCount() const;

    // ConsoleWatcher.
    void OrdersReached(std::uint64_t count) override;
    void AfterCommand(ConsoleCommand command) override;

private:
    struct Entry;

    void Record(bool periodic);
    bool DropFutureIfInPast();
    void Thin();
    // Before the machine leaves the present: its snapshot, and its paper,
    // from which a move forward takes the lines back.
    void KeepPresent();
    bool PresentKept() const;
    // The snapshot to start a replay to `order` from: the last at or before it.
    std::size_t SnapshotBefore(std::uint64_t order) const;
    void Restore(std::size_t index);
    // Obeys orders silently up to `order` (or a stop); the console's count
    // follows.
    void ReplayTo(std::uint64_t order);
    // Restore and replay, unseen; `justBefore` as for GoTo.
    void MoveTo(std::uint64_t order, MachineState* justBefore = nullptr);
    void LeaveStopped();
    void TellHost();
    // Runs the span from snapshot `index` to `limit` with `points`,
    // calling `hit` at each stop point met, going on after each.
    template <typename Hit>
    void Scan(std::size_t index, std::uint64_t limit, const StopPoints& points, bool forceArmed, Hit&& hit);
    // Scans the spans back from `atOrBefore` until one has a hit, then
    // puts the machine back exactly as it was.
    template <typename Hit>
    void ScanBack(std::uint64_t atOrBefore, const StopPoints& points, bool forceArmed, Hit&& hit);
    // Scans the spans forward from `after` until one has a hit past it.
    template <typename Hit>
    void ScanForward(std::uint64_t after, const StopPoints& points, bool forceArmed, Hit&& hit);
    // Runs `scan` unseen and then puts the machine back exactly as it was.
    template <typename Body>
    void KeepingMachine(Body&& scan);

    Edsac& e_;
    bool enabled_ = false;
    std::vector<Entry> snapshots_;  // in order of their counts; the first at Begin()
    std::uint64_t end_ = 0;
    std::uint64_t interval_ = kSnapshotInterval;
    std::uint64_t denseOrders_ = kDenseOrders;
    std::size_t budget_ = kMemoryBudget;
    bool dropped_ = false;
    std::optional<TeleprinterPaper> presentPaper_;  // the paper at End(), once the machine has left it
    std::uint64_t presentPaperAt_ = 0;
    int recordsUnchecked_ = 0;                       // snapshots taken since the memory was last looked at
    std::shared_ptr<const std::string> readerTape_;  // the text the tape reader holds
};

}  // namespace edsac
