#include "core/history.h"

#include <algorithm>
#include <limits>

#include "core/edsac.h"
#include "core/machine_snapshot.h"

namespace edsac {

struct History::Entry {
    MachineSnapshot snapshot;
    // Taken because orders had run on, not after a change from outside:
    // it may be thinned away, since a replay from the one before gives it.
    bool periodic = false;
};

namespace {

// The most orders one call of the batch loop is given.
constexpr std::uint64_t kLongestBatch = std::numeric_limits<int>::max() / 2;

int BatchOf(std::uint64_t room) { return static_cast<int>(std::min(room, kLongestBatch)); }

// Closes the host's door for as long as it lives, and opens it again only
// if it was open.
class Silence {
public:
    explicit Silence(HostGate& gate) : gate_(gate), wasMuted_(gate.Muted()) { gate_.SetMuted(true); }
    ~Silence() { gate_.SetMuted(wasMuted_); }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    HostGate& gate_;
    bool wasMuted_;
};

// Takes the profile off the machine for as long as it lives: orders
// obeyed again are not obeyed twice.
class ProfileAside {
public:
    explicit ProfileAside(Machine& machine) : machine_(machine), profile_(machine.ProfileInUse()) {
        machine_.SetProfile(nullptr);
    }
    ~ProfileAside() { machine_.SetProfile(profile_); }
    ProfileAside(const ProfileAside&) = delete;
    ProfileAside& operator=(const ProfileAside&) = delete;

private:
    Machine& machine_;
    Profile* profile_;
};

// Takes the machine's tape-line breakpoints off for as long as it lives: a
// replay through the load would bind them again as it maps the cells, and
// stop there.
class LinesAside {
public:
    explicit LinesAside(Machine& machine) : machine_(machine), lines_(machine.LineBindings()) {
        machine_.ClearLineBreakpoints();
    }
    ~LinesAside() { machine_.SetLineBindings(lines_); }
    LinesAside(const LinesAside&) = delete;
    LinesAside& operator=(const LinesAside&) = delete;

private:
    Machine& machine_;
    std::vector<LineBinding> lines_;
};

}  // namespace

History::History(Edsac& e) : e_(e) {}

History::~History() { Enable(false); }

void History::Enable(bool on) {
    if (on == enabled_) return;
    snapshots_.clear();
    readerTape_.reset();
    presentPaper_.reset();
    end_ = 0;
    dropped_ = false;
    enabled_ = on;
    e_.console.SetWatcher(on ? this : nullptr);
    if (on) {
        end_ = Now();
        Record(false);
    } else {
        e_.console.SetNoticeAt(std::numeric_limits<std::uint64_t>::max());
    }
}

std::uint64_t History::Now() const { return e_.console.OrdersObeyed(); }

std::uint64_t History::Begin() const { return snapshots_.empty() ? 0 : snapshots_.front().snapshot.orders; }

bool History::CanMove() const {
    // A run the order limit ended stands between two orders.
    const bool stopped = !e_.state.Running || e_.machine.LastStop() == StopReason::OrderLimit;
    return enabled_ && stopped && !e_.console.Loading();
}

// A run goes on only from the present: every command that sets the
// machine running from the past drops the future first. So the present is
// wherever the machine has run to since.
std::uint64_t History::End() const { return std::max(end_, Now()); }

void History::OrdersReached(std::uint64_t count) {
    (void)count;
    if (enabled_) Record(true);
}

void History::AfterCommand(ConsoleCommand command) {
    if (!enabled_) return;
    dropped_ = false;
    DropFutureIfInPast();
    presentPaper_.reset();
    // The load in progress is no state to come back to; its end is.
    if (command != ConsoleCommand::Start) Record(false);
}

bool History::Changed(OutsideChange what) {
    (void)what;  // every change is kept the same way: as the machine it left
    if (!enabled_) return false;
    dropped_ = false;
    DropFutureIfInPast();
    presentPaper_.reset();
    Record(false);
    return dropped_;
}

bool History::DropFutureIfInPast() {
    const std::uint64_t now = Now();
    if (now >= end_) return false;
    const auto firstLater = std::upper_bound(snapshots_.begin(), snapshots_.end(), now,
                                             [](std::uint64_t n, const Entry& x) { return n < x.snapshot.orders; });
    snapshots_.erase(firstLater, snapshots_.end());
    end_ = now;
    dropped_ = true;
    return true;
}

void History::Record(bool periodic) {
    const MachineSnapshot* previous = snapshots_.empty() ? nullptr : &snapshots_.back().snapshot;
    snapshots_.push_back({TakeSnapshot(e_, previous, periodic && previous), periodic});
    const std::uint64_t now = Now();
    end_ = std::max(end_, now);
    e_.console.SetNoticeAt(now + interval_);
    // After a change from outside the reader holds the text just taken.
    readerTape_ = snapshots_.back().snapshot.tape;
    Thin();
}

std::size_t History::SnapshotCount() const { return snapshots_.size(); }

std::size_t History::MemoryHeld() const {
    std::size_t bytes = snapshots_.capacity() * sizeof(Entry);
    const std::string* tape = nullptr;
    const LoadMap* map = nullptr;
    for (const Entry& x : snapshots_) {
        const MachineSnapshot& s = x.snapshot;
        bytes += s.Bytes() - sizeof(MachineSnapshot);
        if (s.tape.get() != tape) {
            tape = s.tape.get();
            bytes += tape->capacity();
        }
        if (s.loadMap.get() != map) {
            map = s.loadMap.get();
            bytes += sizeof(LoadMap);
        }
    }
    if (presentPaper_)
        for (const std::u32string& line : presentPaper_->Lines)
            bytes += sizeof(line) + line.capacity() * sizeof(char32_t);
    return bytes;
}

void History::Thin() {
    // Checked now and then: the sum walks every snapshot.
    if (++recordsUnchecked_ < 64) return;
    recordsUnchecked_ = 0;
    while (MemoryHeld() > budget_) {
        const std::uint64_t end = End();
        const std::uint64_t dense = end > denseOrders_ ? end - denseOrders_ : 0;
        bool drop = false;
        const auto thinned = std::remove_if(snapshots_.begin() + 1, snapshots_.end(), [&](const Entry& x) {
            if (!x.periodic || x.snapshot.orders >= dense) return false;
            drop = !drop;
            return drop;
        });
        if (thinned == snapshots_.end()) return;  // nothing left to thin
        snapshots_.erase(thinned, snapshots_.end());
        snapshots_.shrink_to_fit();
    }
}

std::size_t History::SnapshotBefore(std::uint64_t order) const {
    const auto after = std::upper_bound(snapshots_.begin(), snapshots_.end(), order,
                                        [](std::uint64_t n, const Entry& x) { return n < x.snapshot.orders; });
    return after == snapshots_.begin() ? 0 : static_cast<std::size_t>(after - snapshots_.begin()) - 1;
}

void History::Restore(std::size_t index) {
    readerTape_ =
        RestoreSnapshot(e_, snapshots_[index].snapshot, readerTape_, presentPaper_ ? &*presentPaper_ : nullptr);
}

// The last snapshot may be at the present's count and still not be the
// machine as it stands there: a stop point can stop a run before its first
// order.
bool History::PresentKept() const {
    if (snapshots_.empty()) return false;
    const MachineSnapshot& last = snapshots_.back().snapshot;
    const MachineState& m = e_.state;
    return last.orders == Now() && last.state.Running == m.Running && last.state.Halted == m.Halted &&
           last.state.Resumable == m.Resumable && last.run.lastStop == e_.machine.LastStop() &&
           last.stopLamp == e_.gate.StopLampLit();
}

void History::KeepPresent() {
    if (Now() < end_) return;
    end_ = Now();
    if (!PresentKept()) Record(false);
    if (!presentPaper_ || presentPaperAt_ != end_) {
        presentPaper_ = e_.teleprinter.Paper();
        presentPaperAt_ = end_;
    }
}

void History::ReplayTo(std::uint64_t order) {
    // The stop points set now had no part in the run being replayed; the
    // line breakpoints bind again to the cells of the load replayed to.
    const StopPoints points = e_.machine.Points();
    std::uint64_t count = Now();
    {
        LinesAside lines(e_.machine);
        e_.machine.Points().Clear();
        while (count < order && e_.state.Running) {
            const int obeyed = e_.machine.RunOrders(BatchOf(order - count));
            if (obeyed == 0) break;
            count += static_cast<std::uint64_t>(obeyed);
        }
    }
    e_.console.SetOrdersObeyed(count);
    e_.machine.Points() = points;
    e_.machine.SetRunState(e_.machine.RunState(), LoadMap(e_.machine.Map()));
}

void History::MoveTo(std::uint64_t order, MachineState* justBefore) {
    Silence silence(e_.gate);
    ProfileAside profile(e_.machine);
    const std::size_t at = SnapshotBefore(order);
    if (!justBefore || order <= Begin()) {
        Restore(at);
        ReplayTo(order);
        // No order came before the first: nothing changed coming there.
        if (justBefore) *justBefore = e_.state;
        return;
    }
    const std::size_t earlier = SnapshotBefore(order - 1);
    Restore(earlier);
    ReplayTo(order - 1);
    *justBefore = e_.state;
    // A snapshot at n itself holds what the user did at that count (a
    // dial, a Reset): the machine at n is that, not the order obeyed on.
    if (at != earlier) Restore(at);
    ReplayTo(order);
}

void History::LeaveStopped() {
    MachineState& m = e_.state;
    if (!m.Running) return;
    m.Running = false;
    m.Halted = true;
    m.Resumable = true;
    e_.machine.SetLastStop(StopReason::StopButton);
    e_.machine.PassOverNextOrder();
}

void History::TellHost() {
    HostGate& host = e_.gate;
    e_.console.ResetRealTimeBase();
    host.LongTankStale();
    host.RegistersStale();
    host.RefreshLongTank();
    host.RefreshShortTanks();
    host.RefreshClock();
    host.PaperChanged();
    host.SetStopLamp(host.StopLampLit());
    host.UpdateMenus();
}

bool History::GoTo(std::uint64_t order, MachineState* justBefore) {
    if (!CanMove() || !Contains(order)) return false;
    KeepPresent();
    MoveTo(order, justBefore);
    LeaveStopped();
    TellHost();
    return true;
}

template <typename Hit>
void History::Scan(std::size_t index, std::uint64_t limit, const StopPoints& points, bool forceArmed, Hit&& hit) {
    Restore(index);
    MachineRunState run = e_.machine.RunState();
    if (forceArmed) run.armed = true;
    e_.machine.SetRunState(run, LoadMap(e_.machine.Map()));
    e_.machine.Points() = points;
    MachineState& m = e_.state;
    std::uint64_t count = Now();
    // One order past the limit, so that a breakpoint met at the limit
    // itself (before the order after it) is seen; stops past it are not
    // this span's.
    while (count <= limit && m.Running) {
        const int obeyed = e_.machine.RunOrders(BatchOf(limit + 1 - count));
        count += static_cast<std::uint64_t>(obeyed);
        const StopReason stop = e_.machine.LastStop();
        if (!m.Running && (stop == StopReason::Breakpoint || stop == StopReason::Watch)) {
            if (count > limit) break;
            hit(HistoryStop{count, stop, e_.machine.LastHit()}, m);
            m.Running = true;
            m.Halted = false;
            e_.machine.SetLastStop(StopReason::None);
            continue;
        }
        if (obeyed == 0) break;
    }
}

template <typename Body>
void History::KeepingMachine(Body&& scan) {
    const std::uint64_t back = Now();
    KeepPresent();
    // The replay back gives all but how the machine stands stopped.
    const MachineState state = e_.state;
    const MachineRunState run = e_.machine.RunState();
    const bool lamp = e_.gate.StopLampLit();
    const StopPoints saved = e_.machine.Points();
    {
        Silence silence(e_.gate);
        ProfileAside profile(e_.machine);
        scan();
        e_.machine.Points() = saved;
        MoveTo(back);
        e_.state = state;
        e_.machine.SetRunState(run, LoadMap(e_.machine.Map()));
        e_.gate.SetStopLamp(lamp);
    }
    e_.console.ResetRealTimeBase();
}

template <typename Hit>
void History::ScanBack(std::uint64_t atOrBefore, const StopPoints& points, bool forceArmed, Hit&& hit) {
    KeepingMachine([&] {
        bool found = false;
        for (std::size_t i = SnapshotBefore(atOrBefore) + 1; i-- > 0 && !found;) {
            const std::uint64_t from = snapshots_[i].snapshot.orders;
            const std::uint64_t next = i + 1 < snapshots_.size() ? snapshots_[i + 1].snapshot.orders : End();
            const std::uint64_t limit = std::min(next, atOrBefore);
            if (limit <= from) continue;
            Scan(i, limit, points, forceArmed,
                 [&](const HistoryStop& stop, const MachineState& m) { found = hit(stop, m) || found; });
        }
    });
}

template <typename Hit>
void History::ScanForward(std::uint64_t after, const StopPoints& points, bool forceArmed, Hit&& hit) {
    KeepingMachine([&] {
        bool found = false;
        for (std::size_t i = SnapshotBefore(after); i < snapshots_.size() && !found; ++i) {
            const std::uint64_t from = snapshots_[i].snapshot.orders;
            const std::uint64_t limit = i + 1 < snapshots_.size() ? snapshots_[i + 1].snapshot.orders : End();
            if (limit <= from) continue;
            Scan(i, limit, points, forceArmed, [&](const HistoryStop& stop, const MachineState& m) {
                if (stop.order > after) found = hit(stop, m) || found;
            });
        }
    });
}

std::optional<HistoryStop> History::PreviousStop() {
    if (!CanMove() || Now() == 0 || !e_.machine.Points().Any()) return std::nullopt;
    const std::uint64_t before = Now() - 1;
    std::optional<HistoryStop> last;
    ScanBack(before, e_.machine.Points(), false, [&](const HistoryStop& stop, const MachineState&) {
        if (!last || stop.order >= last->order) last = stop;
        return true;
    });
    return last;
}

bool History::RunBack() {
    if (!CanMove()) return false;
    const std::optional<HistoryStop> stop = PreviousStop();
    if (!GoTo(stop ? stop->order : Begin())) return false;
    if (!stop) return true;
    MachineRunState run = e_.machine.RunState();
    run.lastStop = stop->reason;
    run.lastHit = stop->hit;
    run.resumeAt = stop->reason == StopReason::Breakpoint ? stop->hit.address : -1;
    e_.machine.SetRunState(run, LoadMap(e_.machine.Map()));
    e_.gate.SetStopLamp(true);
    return true;
}

std::optional<CellWrite> History::LastWriter(int cell, std::uint64_t atOrBefore) {
    if (!CanMove() || cell < 0 || cell >= kStoreSize || atOrBefore < Begin()) return std::nullopt;
    atOrBefore = std::min(atOrBefore, End());
    StopPoints watch;
    watch.SetWatch(cell, true);
    std::optional<CellWrite> last;
    // Only the watch stops: the user's line breakpoints, which the replay of
    // a load would bind, have no part in the search.
    LinesAside lines(e_.machine);
    ScanBack(atOrBefore, watch, true, [&](const HistoryStop& stop, const MachineState& m) {
        if (stop.reason != StopReason::Watch) return false;
        if (!last || stop.order >= last->order) last = CellWrite{stop.order, stop.hit.writer, m.OrderTank};
        return true;
    });
    return last;
}

std::optional<CellWrite> History::NextWriter(int cell, std::uint64_t after) {
    if (!CanMove() || cell < 0 || cell >= kStoreSize || after >= End()) return std::nullopt;
    StopPoints watch;
    watch.SetWatch(cell, true);
    std::optional<CellWrite> first;
    LinesAside lines(e_.machine);
    ScanForward(after, watch, true, [&](const HistoryStop& stop, const MachineState& m) {
        if (stop.reason != StopReason::Watch) return false;
        if (!first || stop.order < first->order) first = CellWrite{stop.order, stop.hit.writer, m.OrderTank};
        return true;
    });
    return first;
}

}  // namespace edsac
