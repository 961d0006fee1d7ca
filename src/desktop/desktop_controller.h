// The desktop program's one owner of the machine. Who owns what:
// - DesktopController (this file) owns the machine (`Edsac`), the one
//   desktop `Host` (DesktopHost), the run loop's and the loader's timers,
//   and the program state: the current program's caption, whether a
//   program is present, the run state and the last stop message.
// - The machine window (TEdsacForm) and the main window (TfmMain) own no
//   machine state: they show what the controller's signals tell them and
//   command the machine through its methods. The store view likewise.
// - main() (and each test) creates the controller before the windows and
//   ends it after them.
// It has no widgets: error boxes, sounds and the output pane belong to
// whoever connects to its signals.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/edsac.h"
#include "desktop/program_source.h"
#include "desktop/program_stop_points.h"
#include "desktop/step_changes.h"
#include "desktop/tape_trace.h"
#include "desktop/user_stop_points.h"

class QTimer;

namespace edsac {

class DesktopHost;
class HistoryControl;

class DesktopController : public QObject {
    Q_OBJECT

public:
    explicit DesktopController(Settings& settings, QObject* parent = nullptr);
    ~DesktopController() override;

    Edsac& Machine() { return *edsac_; }
    const Edsac& Machine() const { return *edsac_; }
    Settings& Options() { return settings_; }

    // The program whose text Start copies onto the tape.
    void SetProgramSource(ProgramSource* source) { programSource_ = source; }
    ProgramSource* Source() const { return programSource_; }
    // A program is present under `caption`; an empty caption is still a
    // program (a file named with four characters or fewer).
    void SetProgram(const QString& caption);
    // No program: Start refuses.
    void SetNoProgram();
    bool ProgramPresent() const { return programPresent_; }
    QString ProgramCaption() const { return caption_; }

    // The last stop's announcement (the step's, after Single E.P.), until
    // the machine runs again, steps, loads or is cleared.
    QString StopMessage() const { return stopMessage_; }
    bool Running() const { return edsac_->state.Running; }

    // Commands.
    // Brings the machine to its starting state (the machine window's first
    // show).
    void PowerOn();
    // A console button or its menu command.
    void ConsoleCommand(void (Console::*command)());
    // The program's window closed: the stop points kept for it go.
    void ProgramClosed(ProgramId program) {
        programStopPoints_.Forget(program);
        tape_->ForgetProgram(program);
    }
    void Dial(int pulses);
    void SetRealTime(bool on);
    // The store was changed from outside the machine (the store view).
    void StoreEdited();
    // Full Speed and not Real Time: the run timer fires again at once, and
    // the output pane and the menus follow the machine once a tick.
    bool FullSpeedActive() const { return settings_.FullSpeed && !settings_.RealTime; }

    // The debugger's marks: the state of the machine, kept whether or not a
    // window shows them, and set and cleared by the stops, the steps,
    // Reset, Clear and Start.
    // The breakpoints and watches, in force or turned off.
    UserStopPoints& StopPointMarks() { return stopPoints_; }
    const UserStopPoints& StopPointMarks() const { return stopPoints_; }
    // Every change to the marks goes through here, so that whoever shows
    // them hears of it.
    void SetStopPoint(int address, UserStopPoints::Kind kind, bool on);
    void ToggleStopPoint(int address, UserStopPoints::Kind kind);
    void SetStopPointEnabled(int address, UserStopPoints::Kind kind, bool enabled);
    void ClearStopPoints();
    // Goes on from a stop until the next order is at `address` (or any
    // other stop comes first), without touching the user's breakpoints.
    void RunToHere(int address);
    // The row of the last breakpoint or watch stop, until the machine
    // moves on; -1 for none.
    int StopRow() const { return stopRow_; }
    // What the last step, or the run that last stopped, changed; empty
    // while the machine runs.
    const StepChanges& Changes() const { return changes_; }
    // The load map's consumers: line breakpoints, the running line and the
    // profile (desktop/tape_trace.h).
    TapeTrace& Tape() { return *tape_; }
    const TapeTrace& Tape() const { return *tape_; }

    // The machine's history, kept from power-on (desktop/history_control.h).
    HistoryControl& History() { return *history_; }
    const HistoryControl& History() const { return *history_; }
    // The history moved the machine: it is at rest there, as after a stop,
    // with `message` told, the changes of the order before marked and, for
    // a breakpoint's or watch's stop, its row.
    void ShowHistoryMove(const QString& message, const StepChanges& changes, int stopRow);

    // The two timers' work; each timer calls these, tests may too.
    void RunLoopTick();
    void LoaderTick();
    QTimer* RunTimer() const { return runTimer_; }
    QTimer* LoaderTimer() const { return loaderTimer_; }

signals:
    // After every run-loop and loader tick and every console command: the
    // store and registers may have changed.
    void machineChanged();
    // The machine started or stopped running, seen after a tick or command.
    void runStateChanged(bool running);
    // The current program or its presence changed.
    void programChanged();
    // The teleprinter's paper changed: the output pane follows. Within a
    // full-speed tick this comes once, at its end.
    void paperChanged();
    void stopLampChanged(bool on);
    // Every stop, once, in the words of core/stop_announcement.h: a Z, a
    // code that names no order, the end of the tape, an illegal character,
    // a breakpoint, a watch, Stop pressed, and each Single E.P. After the
    // paper and before machineChanged; the sounds and boxes of the stop
    // come before it.
    void stopAnnounced(const QString& sentence);
    // The machine stopped at a breakpoint or a watch; once per stop, with
    // the same sentence, just before stopAnnounced.
    void stopPointReached(const QString& message);
    // The machine runs again, loads or is cleared: a stop message shown is
    // out of date.
    void stopMessageWithdrawn(const QString& message);
    // The machine stopped on an illegal character or at the end of the
    // tape, after the message about it was shown; once per stop.
    void tapeStopped();
    // A console command was refused (after its sound), and why.
    void commandRefused(const QString& reason);
    // A modal error box; the machine waits until the connected slot returns.
    void errorRaised(const QString& message);
    // A sound effect; the machine waits until the connected slot returns.
    void soundRequested(SoundEffectId effect);
    // The commands' enabled states may have changed.
    void menusStale();
    // The machine picture's parts.
    void longTankStale();
    void registersStale();
    void longTankChanged();
    void shortTanksChanged();
    void clockChanged();
    void pictureStale();
    // Start takes the long tank shown from the tank selector's position.
    void selectLongTankFromSelector();
    // The store was edited from outside: the displays redraw.
    void storeEdited();
    // The machine came to rest after a step, a run's stop, or a Clear: the
    // next order and the changes are new.
    void cameToRest();
    // The stop row or the changes were set or cleared.
    void marksChanged();
    // A breakpoint or watch was set, taken off, turned off or on.
    void stopPointsChanged();

private:
    friend class DesktopHost;

    void MachineStepped(bool cleared = false);
    void AnnounceStop();
    void SyncPaper();
    void PaperChanged();
    void LoaderTimerChanged(bool enabled, int intervalMs);
    void WithdrawStopMessage();
    void FollowRest();
    void ClearMarks();

    Settings& settings_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<Edsac> edsac_;
    std::unique_ptr<TapeTrace> tape_;
    // Made after the machine and ended before it.
    std::unique_ptr<HistoryControl> history_;
    ProgramSource* programSource_ = nullptr;
    QString caption_;
    bool programPresent_ = false;
    QString stopMessage_;
    ProgramStopPoints programStopPoints_;
    bool running_ = false;
    // Within a full-speed tick the paper is synced once, at its end.
    bool fullSpeedTick_ = false;
    bool paperStale_ = false;
    // Orders obeyed when the machine was last looked at after a step.
    std::uint64_t ordersSeen_ = 0;
    UserStopPoints stopPoints_;
    RestSnapshot rest_;
    StepChanges changes_;
    int stopRow_ = -1;
    // Moving (running or loading) since the machine was last at rest, and
    // the orders obeyed then.
    bool moving_ = false;
    bool ranToHere_ = false;    // the rest just seen is Run to Here's one-shot stop
    bool loadingSeen_ = false;  // the console was placing the initial orders when last looked at
    std::uint64_t ordersAtRest_ = 0;
    QTimer* runTimer_ = nullptr;
    QTimer* loaderTimer_ = nullptr;
};

}  // namespace edsac
