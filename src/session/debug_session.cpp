#include "session/debug_session.h"

#include <string_view>
#include <utility>

#include "core/power_on.h"
#include "core/stop_announcement.h"
#include "session/debug_sentences.h"

namespace edsac {

namespace {

bool AtStopPoint(StopReason stop) { return stop == StopReason::Breakpoint || stop == StopReason::Watch; }

}  // namespace

DebugSession::DebugSession(UserOptions& options, Host& host, WallClock& clock)
    : options_(options), settings_(options.Values()), edsac_(std::make_unique<Edsac>(options, host, clock)),
      history_(std::make_unique<History>(*edsac_)), stopPoints_(edsac_->machine.Points()) {
    rest_.Take(edsac_->state);
}

DebugSession::~DebugSession() = default;

void DebugSession::PowerOn(bool history) {
    edsac::PowerOn(*edsac_);
    history_->Enable(history);
    rest_.Take(edsac_->state);
    listener_->HistoryChanged();
}

// ---------------------------------------------------------------------------
// The console.

void DebugSession::Command(void (Console::*command)()) {
    notice_.clear();
    const ProgramId loaded = edsac_->console.LoadedEditor();
    (edsac_->console.*command)();
    ProgramMayHaveChanged(loaded);
    TrackTape();
    AfterMachineMoved();
    HistoryCommandDone();
}

void DebugSession::Start() {
    notice_.clear();
    const ProgramId loaded = edsac_->console.LoadedEditor();
    edsac_->console.Start();
    ProgramMayHaveChanged(loaded);
    if (Loading()) {
        WithdrawStopMessage();
        stopPoints_.DropOneShot();
        Started();
    }
    AfterMachineMoved();
    HistoryCommandDone();
}

void DebugSession::Stop() { Command(&Console::Stop); }

void DebugSession::Reset() { Command(&Console::Reset); }

void DebugSession::Clear() {
    notice_.clear();
    const bool moving = Running() || Loading();
    edsac_->console.Clear();
    // Clear changes every cell, but it is no order's doing: the marks go.
    if (!moving) {
        WithdrawStopMessage();
        rest_.Take(edsac_->state);
        ClearMarks();
        UpdateRunningLine();
        listener_->CameToRest();
    }
    AfterMachineMoved(true);
    HistoryCommandDone();
}

void DebugSession::SingleEP() {
    const bool moving = Running() || Loading();
    // Back in time, a step goes forward through the run as it was, and
    // the orders after it stay to go on to.
    if (!moving && history_->CanMove() && Position() < Last()) {
        StepForward();
        return;
    }
    // A step is taken from a machine at rest; the stop it leaves behind is
    // no longer the one told.
    if (!moving) WithdrawStopMessage();
    Command(&Console::SingleEP);
}

void DebugSession::Dial(int pulses) {
    notice_.clear();
    edsac_->console.Dial(pulses);
    AfterMachineMoved();
    HistoryCommandDone();
}

void DebugSession::ZeroizeClock() {
    notice_.clear();
    edsac_->console.ZeroizeClock();
    HistoryCommandDone();
    listener_->MachineChanged();
}

// Reset goes on from the stop; the one-shot breakpoint is dropped at the
// next rest, whatever stop that is.
void DebugSession::RunToHere(int address) {
    if (Running() || Loading()) {
        Reset();  // refused, and told why
        return;
    }
    stopPoints_.SetOneShot(address);
    Reset();
    if (!Running()) stopPoints_.DropOneShot();
}

void DebugSession::RunLoopTick() {
    edsac_->console.RunLoopTick();
    TrackTape();
    listener_->TickEnded();
    AfterMachineMoved();
}

void DebugSession::LoaderTick() {
    edsac_->console.LoaderTick();
    AfterMachineMoved();
}

void DebugSession::CatchUp() {
    FollowRest();
    listener_->MachineChanged();
}

void DebugSession::ProgramMayHaveChanged(ProgramId before) {
    const ProgramId now = edsac_->console.LoadedEditor();
    if (now == before || !perProgram_) return;
    programStopPoints_.ProgramChanged(stopPoints_, before, now);
    RebindFlags();
    listener_->StopPointsChanged();
}

// Start: the counts begin again, the switch is looked at, and the
// program's line breakpoints bind to its lines as the tape now has them.
void DebugSession::Started() {
    profile_.Clear();
    edsac_->machine.SetProfile(settings_.Profile ? &profile_ : nullptr);
    const ProgramId program = edsac_->console.LoadedEditor();
    readerKey_ = {0, 0};
    TrackTape();
    listener_->ProfileChanged();
    listener_->LineBreakpointsChanged(program);
}

void DebugSession::TrackTape() {
    const TapeReader& reader = edsac_->tape;
    const std::pair<std::uint64_t, ProgramId> key{edsac_->machine.CurrentLoad(), reader.TapeId()};
    if (key == readerKey_) return;
    readerKey_ = key;
    if (key.first == kEveryLoad || key.second == 0 || loadedTapes_.count(key)) return;
    // A tape the reader takes up in this load (the one Start loads, the
    // next one a run goes on with) is the text its program has now: its
    // line breakpoints bind to their lines as they stand.
    loadedTapes_[key] = reader.InputTape();
    lines_.BindToText(key.second, key.first);
    BindLines();
    TellIdleLines(key.second);
    listener_->LineBreakpointsChanged(key.second);
    std::map<std::uint64_t, int> loads;
    for (const auto& [k, text] : loadedTapes_) loads[k.first] = 0;
    while (loads.size() > kLoadsKept) {
        const std::uint64_t oldest = loads.begin()->first;
        std::erase_if(loadedTapes_, [oldest](const auto& entry) { return entry.first.first == oldest; });
        loads.erase(loads.begin());
    }
}

// A breakpoint's line edited into one that loads no word (a comment)
// stops nothing: said as the tape is taken up, rather than left to be
// found by a run that never stops.
void DebugSession::TellIdleLines(ProgramId program) {
    if (!tapes_) return;
    std::vector<int> idle;
    for (const LineBreakpoint& mark : lines_.Of(program)) {
        const std::optional<int> at =
            tapes_->WordLineAtOrAfter(program, mark.line, {settings_.InitialOrders, settings_.IgnoreCase, 0});
        if (at != mark.line) idle.push_back(mark.line + 1);
    }
    if (idle.empty()) return;
    std::string lines;
    for (std::size_t i = 0; i < idle.size(); ++i)
        lines += (i == 0 ? "" : i + 1 == idle.size() ? " and " : ", ") + std::to_string(idle[i]);
    if (idle.size() == 1)
        Tell("The breakpoint on line " + lines + " stops nothing: the line loads no word");
    else
        Tell("The breakpoints on lines " + lines + " stop nothing: the lines load no word");
}

// A stop on the tape is told once, after the orders that led to it: a
// later look at a machine that has obeyed nothing since finds it told.
// Likewise every stop is announced once: the machine stands stopped having
// run or obeyed an order since it was last looked at.
void DebugSession::AfterMachineMoved(bool cleared) {
    const std::uint64_t obeyed = edsac_->console.OrdersObeyed();
    const bool ran = obeyed != ordersSeen_;
    ordersSeen_ = obeyed;
    const bool running = edsac_->state.Running;
    const bool stopped = !running && (wasRunning_ || ran);
    if (running || stopped || cleared || Loading()) WithdrawStopMessage();
    FollowRest();
    if (running != wasRunning_) {
        wasRunning_ = running;
        listener_->RunStateChanged(running);
    }
    if (stopped) AnnounceStop();
    const StopReason stop = edsac_->machine.LastStop();
    if (ran && !running && (stop == StopReason::IllegalCharacter || stop == StopReason::EndOfTape))
        listener_->TapeStopped();
    listener_->MachineChanged();
}

// Rest is where the marks are set: a run that stopped, a step, a load that
// ended without a run. Moving clears them, since they tell of a stop that
// is over.
void DebugSession::FollowRest() {
    const bool moving = Running() || Loading();
    const std::uint64_t obeyed = edsac_->console.OrdersObeyed();
    const bool loading = Loading();
    // The initial orders placed by Start are no order's doing: a run's
    // changes are counted from the store as the load left it.
    if (loadingSeen_ && !loading) rest_.Take(edsac_->state);
    loadingSeen_ = loading;
    if (moving) {
        if (!moving_) {
            moving_ = true;
            ClearMarks();
            if (running_.Valid()) {
                running_ = {};
                listener_->RunningLineChanged();
            }
        }
        return;
    }
    const bool ran = std::exchange(moving_, false);
    if (!ran && obeyed == ordersAtRest_) return;
    ordersAtRest_ = obeyed;
    stopRow_ = -1;
    const StopReason stop = edsac_->machine.LastStop();
    // A step from a breakpoint leaves the reason as it was: only a run's
    // stop marks a row.
    if (ran && AtStopPoint(stop)) stopRow_ = edsac_->machine.LastHit().address;
    // The one-shot stop is no user's breakpoint: its stop is told as Run
    // to Here's before the stop goes.
    ranToHere_ = ran && stop == StopReason::Breakpoint && stopPoints_.OneShot() >= 0 &&
                 edsac_->machine.LastHit().address == stopPoints_.OneShot();
    changes_ = rest_.ChangesTo(edsac_->state);
    rest_.Take(edsac_->state);
    stopPoints_.DropOneShot();
    listener_->MarksChanged();
    UpdateRunningLine();
    listener_->CameToRest();
}

void DebugSession::AnnounceStop() {
    const Edsac& e = *edsac_;
    stopMessage_ = LatestStopAnnouncement(e);
    const StopReason stop = e.machine.LastStop();
    const std::string breakpointAt = "Breakpoint at ";
    if (std::exchange(ranToHere_, false) && stop == StopReason::Breakpoint && stopMessage_.starts_with(breakpointAt))
        stopMessage_ = "Run to Here: stopped at " + stopMessage_.substr(breakpointAt.size());
    listener_->StopAnnounced(stopMessage_, e.state.Halted && AtStopPoint(stop));
}

void DebugSession::WithdrawStopMessage() {
    if (!stopMessage_.empty()) listener_->StopWithdrawn(std::exchange(stopMessage_, std::string()));
}

void DebugSession::ClearMarks() {
    const bool had = stopRow_ >= 0 || changes_.cells.any() || changes_.registers.any();
    stopRow_ = -1;
    changes_ = {};
    if (had) listener_->MarksChanged();
}

void DebugSession::Tell(const std::string& notice) {
    notice_ = notice;
    listener_->Told(notice);
}

void DebugSession::HistoryCommandDone() {
    if (history_->DroppedFuture()) {
        answer_.reset();
        Tell(DroppedText(Position()));
    }
    listener_->HistoryChanged();
}

void DebugSession::HistoryOutsideChange(OutsideChange what) {
    if (history_->Changed(what)) {
        answer_.reset();
        Tell(DroppedText(Position()));
    }
    listener_->HistoryChanged();
}

// ---------------------------------------------------------------------------
// The running line.

// A stop made by an order (a Z, a letter that names no order, a write to
// a watched cell) is that order's: its line is the one to look at. Every
// other rest stands before the next order.
void DebugSession::UpdateRunningLine() {
    const MachineState& m = edsac_->state;
    const StopReason stop = edsac_->machine.LastStop();
    const bool byOrder =
        m.Halted && (stop == StopReason::StopOrder || stop == StopReason::NoOrder || stop == StopReason::Watch);
    const int address = (byOrder ? m.OrderAddress : m.SequenceControlTank) & (kStoreSize - 1);
    const LoadMap& map = edsac_->machine.Map();
    RunningLine now;
    if (map.Has(address)) {
        now.span = map.At(address).span;
        now.address = address;
        now.changed = map.ChangedSinceLoading(address, m);
        now.word = m.Store[address];
    }
    running_ = now;
    listener_->RunningLineChanged();
    if (Profiling()) listener_->ProfileChanged();
}

// ---------------------------------------------------------------------------
// The history.

bool DebugSession::StepBack() {
    if (!CanGoBack()) return false;
    return GoTo(Position() - 1);
}

bool DebugSession::StepForward() {
    if (!history_->CanMove() || Position() >= Last()) return false;
    return GoTo(Position() + 1);
}

bool DebugSession::GoTo(std::uint64_t order) {
    if (!CanMove() || !history_->Contains(order)) return false;
    notice_.clear();
    StepChanges changes;
    if (!MoveTo(order, changes)) return false;
    ShowMove(PlaceText(*edsac_, Position(), Last()), changes, -1);
    return true;
}

std::string DebugSession::GoBack(std::uint64_t orders) {
    const std::uint64_t now = Position();
    const std::uint64_t target = now - std::min(orders, now - First());
    if (target != now) GoTo(target);
    return BackText(*edsac_, orders, now - Position(), Position());
}

bool DebugSession::RunBack() {
    if (!CanGoBack()) return false;
    notice_.clear();
    answer_.reset();
    if (!history_->RunBack()) return false;
    TrackTape();
    const StopReason stop = edsac_->machine.LastStop();
    const bool atStopPoint = edsac_->state.Halted && AtStopPoint(stop);
    ShowMove(RunBackText(*edsac_, Position(), atStopPoint), {}, atStopPoint ? edsac_->machine.LastHit().address : -1);
    return true;
}

bool DebugSession::WhoWrote(int address) {
    if (!history_->CanMove() || Last() <= First() || address < 0 || address >= kStoreSize) return false;
    notice_.clear();
    const std::uint64_t now = Position();
    // Asked again where the last answer left the machine: the write before.
    const bool again = answer_ && answer_->address == address && answer_->order == now;
    std::optional<CellWrite> write =
        now > First() ? history_->LastWriter(address, again ? now - 1 : now) : std::nullopt;
    bool later = false;
    // Back in time, the answer may lie in the future the history keeps.
    if (!write && !again && InPast()) {
        write = history_->NextWriter(address, now);
        later = write.has_value();
    }
    if (!write) {
        answer_.reset();
        Tell(NoWriterText(address, again));
        return false;
    }
    StepChanges changes;
    if (!MoveTo(write->order, changes)) return false;
    answer_ = Answer{address, write->order};
    const LoadMap& map = edsac_->machine.Map();
    const bool loading = !map.Has(write->address) && map.Has(address);
    const std::string line = TapeLineOf(loading ? address : write->address);
    ShowMove(later ? LaterWriterText(*edsac_, address, now, *write, line, loading)
                   : WriterText(*edsac_, address, *write, line, loading),
             changes, -1);
    if (map.Has(write->address))
        listener_->WriterFound(map.At(write->address).span);
    else if (map.Has(address))
        listener_->WriterFound(map.At(address).span);  // the loading of the cell
    return true;
}

std::string DebugSession::LastWriterText(int address) {
    const std::optional<CellWrite> write = history_->LastWriter(address, Position());
    if (!write) return NoWriterText(address, false);
    const LoadMap& map = edsac_->machine.Map();
    const bool loading = !map.Has(write->address) && map.Has(address);
    return WriterText(*edsac_, address, *write, TapeLineOf(loading ? address : write->address), loading);
}

// The changes are those of the order just before `order`, as Single E.P.
// would have marked them on coming there; at the history's first order
// there is no order before, and nothing is marked.
bool DebugSession::MoveTo(std::uint64_t order, StepChanges& changes) {
    changes = {};
    const bool after = order > First();
    MachineState justBefore;
    if (!history_->GoTo(order, after ? &justBefore : nullptr)) return false;
    TrackTape();
    if (after) {
        RestSnapshot before;
        before.Take(justBefore);
        changes = before.ChangesTo(edsac_->state);
    }
    return true;
}

// Told as a stop is told, without its sounds: the rest, its marks and
// message, then the machine.
void DebugSession::ShowMove(const std::string& message, const StepChanges& changes, int stopRow) {
    WithdrawStopMessage();
    ordersSeen_ = ordersAtRest_ = edsac_->console.OrdersObeyed();
    moving_ = false;
    ranToHere_ = false;
    loadingSeen_ = Loading();
    stopPoints_.DropOneShot();
    rest_.Take(edsac_->state);
    changes_ = changes;
    stopRow_ = stopRow;
    listener_->MarksChanged();
    UpdateRunningLine();
    listener_->CameToRest();
    stopMessage_ = message;
    listener_->StopAnnounced(message, stopRow >= 0);
    listener_->MachineChanged();
    listener_->HistoryChanged();
}

// ---------------------------------------------------------------------------
// Breakpoints and watches by address.

void DebugSession::SetStopPoint(int address, UserStopPoints::Kind kind, bool on) {
    stopPoints_.Set(address, kind, on);
    listener_->StopPointsChanged();
}

void DebugSession::ToggleStopPoint(int address, UserStopPoints::Kind kind) {
    stopPoints_.Toggle(address, kind);
    listener_->StopPointsChanged();
}

void DebugSession::SetStopPointEnabled(int address, UserStopPoints::Kind kind, bool enabled) {
    stopPoints_.SetEnabled(address, kind, enabled);
    listener_->StopPointsChanged();
}

void DebugSession::ClearStopPoints() {
    const auto programs = lines_.All();
    lines_.Clear();
    BindLines();
    stopPoints_.Clear();
    for (const auto& [program, marks] : programs) listener_->LineBreakpointsChanged(program);
    listener_->StopPointsChanged();
}

bool DebugSession::AnyStopPoints() const { return !stopPoints_.List().empty() || lines_.Any(); }

// ---------------------------------------------------------------------------
// Breakpoints by tape line.

std::optional<int> DebugSession::SetLineBreakpoint(ProgramId program, int line, bool on) {
    if (program == 0 || line < 0) return std::nullopt;
    if (!on) {
        if (lines_.Remove(program, line)) {
            BindLines();
            listener_->LineBreakpointsChanged(program);
        }
        return std::nullopt;
    }
    if (lines_.Find(program, line)) return line;
    const std::optional<int> at =
        tapes_ ? tapes_->WordLineAtOrAfter(program, line, {settings_.InitialOrders, settings_.IgnoreCase, 0})
               : std::optional<int>(line);
    const std::string asked = "Line " + std::to_string(line + 1);
    if (!at) {
        Tell(asked + " loads no word, nor does any line after it: no breakpoint set");
        return std::nullopt;
    }
    if (*at != line) {
        const std::string there = "line " + std::to_string(*at + 1);
        if (lines_.Find(program, *at)) {
            Tell(asked + " loads no word; " + there + ", the next that does, has a breakpoint already");
            return at;
        }
        Tell(asked + " loads no word: the breakpoint is on " + there + ", the next line that does");
    }
    const std::map<std::uint64_t, int> bound = BindingsFor(program, *at);
    lines_.Add(program, *at, bound);
    BindLines();
    if (const LineBreakpoint* mark = lines_.Find(program, *at); mark && WaitsForLoad(program, *mark))
        Tell("Line " + std::to_string(*at + 1) +
             " has changed since the tape was loaded: its breakpoint stops a run once the tape is loaded again");
    listener_->LineBreakpointsChanged(program);
    return at;
}

std::optional<int> DebugSession::ToggleLineBreakpoint(ProgramId program, int line) {
    return SetLineBreakpoint(program, line, !HasLineBreakpoint(program, line));
}

void DebugSession::SetLineBreakpointEnabled(ProgramId program, int line, bool enabled) {
    if (!lines_.SetEnabled(program, line, enabled)) return;
    BindLines();
    listener_->LineBreakpointsChanged(program);
}

void DebugSession::MoveLineBreakpoints(ProgramId program, const std::vector<LineMove>& moves) {
    if (!lines_.Move(program, moves)) return;
    BindLines();
    listener_->LineBreakpointsChanged(program);
}

void DebugSession::LinesSpliced(ProgramId program, int first, int removed, int inserted) {
    if (!lines_.Splice(program, first, removed, inserted)) return;
    BindLines();
    listener_->LineBreakpointsChanged(program);
}

std::optional<TapeLine> DebugSession::LineBreakpointAt(int address) const {
    const TapeSpan& span = edsac_->machine.Map().At(address).span;
    if (!span.Valid()) return std::nullopt;
    const LineBreakpoint* mark = lines_.BoundTo(edsac_->machine.CurrentLoad(), {span.tape, span.line});
    if (!mark) return std::nullopt;
    return TapeLine{span.tape, mark->line};
}

std::uint8_t DebugSession::MarkFlags(int address) const {
    std::uint8_t flags = stopPoints_.Flags(address);
    const std::optional<TapeLine> line = LineBreakpointAt(address);
    if (line) {
        const LineBreakpoint* mark = lines_.Find(line->tape, line->line);
        if (mark && !mark->enabled) flags |= UserStopPoints::kLineBreakpointOff;
    }
    return flags;
}

bool DebugSession::TakeOffLineBreakpointAt(int address) {
    const std::optional<TapeLine> line = LineBreakpointAt(address);
    if (!line) return false;
    SetLineBreakpoint(line->tape, line->line, false);
    return true;
}

void DebugSession::ProgramClosed(ProgramId program) {
    programStopPoints_.Forget(program);
    const bool had = !lines_.Of(program).empty();
    lines_.Forget(program);
    std::erase_if(loadedTapes_,
                  [&](const auto& entry) { return entry.first.second == program && entry.first != readerKey_; });
    if (!had) return;
    BindLines();
    listener_->LineBreakpointsChanged(program);
}

void DebugSession::BindLines() { edsac_->machine.SetLineBindings(lines_.InForce()); }

// The user's marks were taken away or given back wholesale: the lines'
// flags are made again from the load map.
void DebugSession::RebindFlags() { edsac_->machine.SetLineBindings(edsac_->machine.LineBindings()); }

std::map<std::uint64_t, int> DebugSession::BindingsFor(ProgramId program, int line) const {
    std::map<std::uint64_t, int> bound;
    if (!tapes_) return bound;
    const std::string now = TapeFromText(tapes_->TapeText(program));
    const std::string_view text = LineOfTape(now, line);
    for (const auto& [key, tape] : loadedTapes_)
        if (key.second == program && LineOfTape(tape, line) == text) bound[key.first] = line;
    return bound;
}

// ---------------------------------------------------------------------------
// Changes from outside.

void DebugSession::EditCell(int address, std::int32_t word) {
    if (address < 0 || address >= kStoreSize) return;
    // A short word: the sandwich digit stays, as a short store order leaves it.
    std::int32_t& cell = edsac_->state.Store[address];
    cell = (cell & kSandwichDigit) | (word & kMask17);
    StoreEdited();
}

// An edit is the user's change, not the program's: the next step's
// changes are counted from it.
void DebugSession::StoreEdited() {
    notice_.clear();
    rest_.Take(edsac_->state);
    UpdateRunningLine();
    listener_->StoreEdited();
    HistoryOutsideChange(OutsideChange::StoreEdited);
}

void DebugSession::SetInputTape(std::string_view text) {
    notice_.clear();
    edsac_->tape.SetTape(TapeFromText(text));
    TapeChanged();
}

void DebugSession::FeedPaper() {
    constexpr int kLineFeed = 24;
    notice_.clear();
    edsac_->teleprinter.PrintCode(kLineFeed);
    PaperChanged();
}

void DebugSession::DiscardPaper() {
    notice_.clear();
    edsac_->teleprinter.DiscardOutput();
    PaperChanged();
}

void DebugSession::TapeChanged() {
    TrackTape();
    HistoryOutsideChange(OutsideChange::TapeChanged);
}

void DebugSession::PaperChanged() { HistoryOutsideChange(OutsideChange::PaperChanged); }

void DebugSession::SetInitialOrders(int initialOrders) { options_.Set(&Settings::InitialOrders, initialOrders); }

void DebugSession::SetRealTime(bool on) { edsac_->console.SetRealTime(on); }

void DebugSession::SetProfiling(bool on) {
    options_.Set(&Settings::Profile, on);
    if (on == Profiling()) return;
    edsac_->machine.SetProfile(on ? &profile_ : nullptr);
    listener_->ProfileChanged();
}

// ---------------------------------------------------------------------------
// What is shown.

std::map<int, std::uint64_t> DebugSession::LineCounts(ProgramId program) const {
    std::map<int, std::uint64_t> counts;
    if (!Profiling()) return counts;
    const LoadMap& map = edsac_->machine.Map();
    for (int a = 0; a < kStoreSize; ++a) {
        const std::uint64_t orders = profile_.At(a).orders;
        if (orders == 0 || !map.Has(a)) continue;
        const TapeSpan& span = map.At(a).span;
        if (span.tape == program) counts[span.line] += orders;
    }
    return counts;
}

std::vector<int> DebugSession::LineBreakpointLines(ProgramId program) const {
    std::vector<int> lines;
    for (const LineBreakpoint& mark : lines_.Of(program)) lines.push_back(mark.line);
    return lines;
}

bool DebugSession::WaitsForLoad(ProgramId program, const LineBreakpoint& mark) const {
    const std::uint64_t load = edsac_->machine.CurrentLoad();
    return loadedTapes_.count({load, program}) && mark.BoundIn(load) < 0;
}

std::vector<int> DebugSession::CellsOf(ProgramId program, const LineBreakpoint& mark) const {
    const int line = mark.BoundIn(edsac_->machine.CurrentLoad());
    if (line < 0) return {};
    return edsac_->machine.Map().CellsOf({program, line});
}

std::string DebugSession::TapeNameOf(ProgramId program) const {
    return tapes_ ? tapes_->TapeName(program) : std::string();
}

std::string DebugSession::CellLineText(int address) const {
    const LoadMap& map = edsac_->machine.Map();
    if (!map.Has(address)) return {};
    const TapeSpan& span = map.At(address).span;
    const std::string name = TapeNameOf(span.tape);
    const std::string line = std::to_string(span.line + 1);
    return name.empty() ? "line " + line : name + ":" + line;
}

std::string DebugSession::TapeLineOf(int address) const {
    const LoadMap& map = edsac_->machine.Map();
    if (!map.Has(address)) return {};
    return TapeLineText(map, address, TapeNameOf(map.At(address).span.tape));
}

}  // namespace edsac
