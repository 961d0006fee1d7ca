// One debugging session: the machine, its history and everything the
// debugger keeps about them, with one command for each thing a user does.
// Every front end is an adapter over it: the desktop's controller (its
// timers and Qt signals), edsac-run's batch run and its --debug command
// line. Each command does its whole job once: the history is told, a
// future dropped is said, the marks and the running line move, the stop
// is announced; the front end hears of it through its SessionListener.
//
// Who owns what: the session owns the machine (Edsac), the History, the
// breakpoints and watches of each program (by address, and by tape line),
// the marks of what the last step changed, the running line, the profile
// and the last stop's sentence. The front end owns the Host the machine
// reaches the outside through, the options (UserOptions), the TapeBook that knows the
// tapes' texts and names, and its timers, which call RunLoopTick and
// LoaderTick.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/edsac.h"
#include "core/history.h"
#include "core/profile.h"
#include "session/line_breakpoints.h"
#include "session/program_stop_points.h"
#include "session/running_line.h"
#include "session/session_listener.h"
#include "session/step_changes.h"
#include "session/tape_book.h"
#include "session/user_stop_points.h"

namespace edsac {

class DebugSession {
public:
    DebugSession(UserOptions& options, Host& host, WallClock& clock = SystemWallClock());
    ~DebugSession();
    DebugSession(const DebugSession&) = delete;
    DebugSession& operator=(const DebugSession&) = delete;

    // Null for none; neither is owned.
    void SetListener(SessionListener* listener) { listener_ = listener ? listener : &quiet_; }
    void SetTapes(TapeBook* tapes) { tapes_ = tapes; }
    // Whether each program keeps its own breakpoints and watches (the
    // desktop: a Start with another program puts them away), or one set
    // serves every tape the run reads (edsac-run).
    void SetStopPointsPerProgram(bool perProgram) { perProgram_ = perProgram; }

    Edsac& Machine() { return *edsac_; }
    const Edsac& Machine() const { return *edsac_; }
    bool Running() const { return edsac_->state.Running; }
    bool Loading() const { return edsac_->console.Loading(); }

    // The machine to its starting state, with the history kept from there
    // when `history` (the desktop keeps it always; edsac-run when asked).
    void PowerOn(bool history = true);

    // The console. Each refused command is told through the host as the
    // console tells it, and changes nothing.
    void Start();
    void Stop();
    void Reset();
    void Clear();
    // Back in time, a step forward through the run as it was, the future
    // kept; at the present, one order obeyed anew.
    void SingleEP();
    void Dial(int pulses);
    void ZeroizeClock();
    // Goes on from a stop until the next order is at `address` (or any
    // other stop comes first), without touching the user's breakpoints.
    void RunToHere(int address);
    // The front end's timers.
    void RunLoopTick();
    void LoaderTick();
    // The machine is brought to rest as it stands (a host about to show a
    // box mid-tick does this, so that what is behind it is up to date).
    void CatchUp();

    // The history.
    bool HistoryOn() const { return history_->Enabled(); }
    std::uint64_t First() const { return history_->Begin(); }
    std::uint64_t Last() const { return history_->End(); }
    std::uint64_t Position() const { return history_->Now(); }
    // Stopped, not loading, with more than the present kept.
    bool CanMove() const { return history_->CanMove() && Last() > First(); }
    // Stopped with history before the order the machine stands at.
    bool CanGoBack() const { return history_->CanMove() && Position() > First(); }
    bool InPast() const { return history_->InPast(); }
    bool StepBack();
    bool StepForward();
    // Back to the last breakpoint or watch stop before now, or to the start.
    bool RunBack();
    bool GoTo(std::uint64_t order);
    // Back `orders` orders, no further than the start; the sentence said.
    std::string GoBack(std::uint64_t orders);
    // To just after the order that last wrote `address` before now; asked
    // again there, to the write before; back in time with no write before,
    // to the first write after. False when it moved nothing (and why is told).
    bool WhoWrote(int address);
    // The sentence for the last write of each cell up to now, without
    // moving: edsac-run's --last-writer.
    std::string LastWriterText(int address);
    History& Past() { return *history_; }
    const History& Past() const { return *history_; }

    // Breakpoints and watches by address, of the program in the machine.
    const UserStopPoints& StopPointMarks() const { return stopPoints_; }
    void SetStopPoint(int address, UserStopPoints::Kind kind, bool on);
    void ToggleStopPoint(int address, UserStopPoints::Kind kind);
    void SetStopPointEnabled(int address, UserStopPoints::Kind kind, bool enabled);
    // Every breakpoint and watch, by address and by line, of the program
    // in the machine.
    void ClearStopPoints();
    // Any breakpoint or watch, by address or by line, in force or off.
    bool AnyStopPoints() const;

    // Breakpoints by tape line (lines from 0). Setting one on a line that
    // loads no word puts it on the next line that does, and says so; with
    // none after, it is refused and said why. Returns the line it is on,
    // or none.
    std::optional<int> SetLineBreakpoint(ProgramId program, int line, bool on);
    std::optional<int> ToggleLineBreakpoint(ProgramId program, int line);
    void SetLineBreakpointEnabled(ProgramId program, int line, bool enabled);
    std::vector<LineBreakpoint> LineBreakpointsOf(ProgramId program) const { return lines_.Of(program); }
    // Their lines alone, in increasing order.
    std::vector<int> LineBreakpointLines(ProgramId program) const;
    std::map<ProgramId, std::vector<LineBreakpoint>> AllLineBreakpoints() const { return lines_.All(); }
    // The cells a line's breakpoint stops at: those its bound line gave
    // in the load the machine holds.
    std::vector<int> CellsOf(ProgramId program, const LineBreakpoint& mark) const;
    // Its line has changed since the load the machine holds read the tape:
    // it binds to no cell of that load, and stops a run once the tape is
    // loaded again.
    bool WaitsForLoad(ProgramId program, const LineBreakpoint& mark) const;
    std::string TapeNameOf(ProgramId program) const;
    bool HasLineBreakpoint(ProgramId program, int line) const { return lines_.Find(program, line) != nullptr; }
    // An edit moved the program's lines (the desktop's editor tells which
    // breakpoint went where), or replaced lines: the breakpoints go with
    // their lines, still stopping at the cells those lines gave.
    void MoveLineBreakpoints(ProgramId program, const std::vector<LineMove>& moves);
    void LinesSpliced(ProgramId program, int first, int removed, int inserted);
    // The line breakpoint, in force or turned off, that the load bound to
    // `address`, by its line now.
    std::optional<TapeLine> LineBreakpointAt(int address) const;
    // Every mark at `address`: the stop points' (UserStopPoints::Flags)
    // and a tape line's breakpoint turned off there.
    std::uint8_t MarkFlags(int address) const;
    bool TakeOffLineBreakpointAt(int address);
    // The program's window closed: what was kept for it goes.
    void ProgramClosed(ProgramId program);

    // Changes from outside the machine.
    // A cell's short word set by the user (the store view, the debugger's
    // set); its sandwich digit stays.
    void EditCell(int address, std::int32_t word);
    // The store was changed some other way by the front end.
    void StoreEdited();
    // The reader's tape replaced under it, where it stands (a postmortem
    // routine made the machine's input): `text` as an editor holds it.
    void SetInputTape(std::string_view text);
    // The teleprinter's paper fed a line, or torn off and thrown away.
    void FeedPaper();
    void DiscardPaper();
    void SetInitialOrders(int initialOrders);
    void SetRealTime(bool on);
    void SetProfiling(bool on);

    // What the user reads and sees marked.
    // The last stop's sentence, until the machine runs, steps, loads or is
    // cleared.
    const std::string& StopMessage() const { return stopMessage_; }
    // The last notice told (a future dropped, a question unanswered),
    // until the next command: shown beside the stop, not instead of it.
    const std::string& Notice() const { return notice_; }
    // The row of the last breakpoint or watch stop; -1 for none.
    int StopRow() const { return stopRow_; }
    const StepChanges& Changes() const { return changes_; }
    const RunningLine& RunningLineNow() const { return running_; }
    bool Profiling() const { return edsac_->machine.ProfileInUse() != nullptr; }
    const Profile& Counts() const { return profile_; }
    // Orders obeyed per line of a program's tape, for the lines that ran.
    std::map<int, std::uint64_t> LineCounts(ProgramId program) const;
    // "Squares:12", or "line 12" for a tape without a name; empty for a
    // cell no tape gave.
    std::string CellLineText(int address) const;
    // "tape line 12" or "line 12 of b.txt", as the sentences name it.
    std::string TapeLineOf(int address) const;

private:
    class Quiet final : public SessionListener {};

    // After every command and tick: the rest, the stop, the notices.
    void AfterMachineMoved(bool cleared = false);
    void FollowRest();
    void AnnounceStop();
    void WithdrawStopMessage();
    void ClearMarks();
    void Tell(const std::string& notice);
    void HistoryCommandDone();
    // A console command's whole job: the program's stop points when it
    // changed the program, the rest, the stop, the history.
    void Command(void (Console::*command)());
    void HistoryOutsideChange(OutsideChange what);
    void TapeChanged();
    void PaperChanged();
    void ProgramMayHaveChanged(ProgramId before);
    void Started();
    // The machine's line breakpoints become the session's in force, bound
    // to the cells the load map gives.
    void BindLines();
    void RebindFlags();
    void UpdateRunningLine();
    // A history move: the machine at rest there with `message` told.
    bool MoveTo(std::uint64_t order, StepChanges& changes);
    void ShowMove(const std::string& message, const StepChanges& changes, int stopRow);
    // The loads a new breakpoint on `line` binds to: those whose tape had
    // the text the line has now at that number.
    std::map<std::uint64_t, int> BindingsFor(ProgramId program, int line) const;
    void TrackTape();
    void TellIdleLines(ProgramId program);

    UserOptions& options_;
    const Settings& settings_;
    std::unique_ptr<Edsac> edsac_;
    std::unique_ptr<History> history_;  // after the machine: goes before it
    Quiet quiet_;
    SessionListener* listener_ = &quiet_;
    TapeBook* tapes_ = nullptr;

    UserStopPoints stopPoints_;
    ProgramStopPoints programStopPoints_;
    bool perProgram_ = true;
    LineBreakpoints lines_;
    Profile profile_;
    RunningLine running_;
    RestSnapshot rest_;
    StepChanges changes_;
    int stopRow_ = -1;
    std::string stopMessage_;
    std::string notice_;

    // The tapes the reader has held in each load, as it held them: what a
    // line's breakpoint set after a load is checked against. The last few
    // loads only: a breakpoint set later binds to none older.
    static constexpr std::size_t kLoadsKept = 16;
    std::map<std::pair<std::uint64_t, ProgramId>, std::string> loadedTapes_;
    std::pair<std::uint64_t, ProgramId> readerKey_{0, 0};

    bool wasRunning_ = false;
    std::uint64_t ordersSeen_ = 0;
    bool moving_ = false;
    bool ranToHere_ = false;
    bool loadingSeen_ = false;
    std::uint64_t ordersAtRest_ = 0;
    // The last answer to "Who wrote this?": asked again for the same cell
    // while the machine still stands there, the write before it is sought.
    struct Answer {
        int address = -1;
        std::uint64_t order = 0;
    };
    std::optional<Answer> answer_;
};

}  // namespace edsac
