// The desktop program's adapter over the debugging session
// (session/debug_session.h). Who owns what:
// - DesktopController (this file) owns the session, the one desktop `Host`
//   (DesktopHost), the run loop's and the loader's timers, and what the
//   program is: its caption and whether one is present. It holds no
//   debugger state: the breakpoints, the history, the marks, the running
//   line and the stop's sentence are the session's, and every notice the
//   session gives becomes one of the signals below.
// - The machine window (TEdsacForm) and the main window (TfmMain) own no
//   machine state: they show what the signals tell them and command the
//   machine through the session. The store view likewise.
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
#include "options/user_options.h"
#include "session/debug_session.h"

class QTimer;

namespace edsac {

class DesktopHost;

class DesktopController : public QObject, private SessionListener, private OptionsObserver {
    Q_OBJECT

public:
    explicit DesktopController(UserOptions& options, QObject* parent = nullptr);
    ~DesktopController() override;

    DebugSession& Session() { return *session_; }
    const DebugSession& Session() const { return *session_; }
    Edsac& Machine() { return session_->Machine(); }
    const Edsac& Machine() const { return session_->Machine(); }
    // The one owner of the options: a window changing one goes through it.
    UserOptions& Options() { return options_; }
    const Settings& Values() const { return options_.Values(); }

    // The program whose text Start copies onto the tape.
    void SetProgramSource(ProgramSource* source) { programSource_ = source; }
    // The tapes' texts and names, for the session (the editor windows').
    void SetTapes(TapeBook* tapes) { session_->SetTapes(tapes); }
    // A program is present under `caption`; an empty caption is still a
    // program (a file named with four characters or fewer).
    void SetProgram(const QString& caption);
    // No program: Start refuses.
    void SetNoProgram();
    bool ProgramPresent() const { return programPresent_; }
    QString ProgramCaption() const { return caption_; }

    // The session's last stop sentence and notice, as the windows show them.
    QString StopMessage() const { return QString::fromStdString(session_->StopMessage()); }
    QString Notice() const { return QString::fromStdString(session_->Notice()); }
    bool Running() const { return session_->Running(); }

    // Commands.
    // Brings the machine to its starting state, the history kept from
    // there (the machine window's first show).
    void PowerOn();
    // A console button or its menu command.
    void ConsoleCommand(void (Console::*command)());
    void Dial(int pulses) { session_->Dial(pulses); }
    // Moves through the history, as the session's, with the menus told once.
    bool StepBack();
    bool RunBack();
    // Full Speed and not Real Time: the run timer fires again at once, and
    // the output pane and the menus follow the machine once a tick.
    bool FullSpeedActive() const { return settings_.FullSpeed && !settings_.RealTime; }
    // Somebody asked to see a tape line (the store view's double-click).
    void RequestLine(ProgramId program, int line) { emit lineRequested(program, line); }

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
    // Every stop, once, in the words of core/stop_announcement.h, and every
    // move through the history in its own: a Z, a code that names no
    // order, the end of the tape, an illegal character, a breakpoint, a
    // watch, Stop pressed, and each Single E.P. After the paper and before
    // machineChanged; the sounds and boxes of the stop come before it.
    void stopAnnounced(const QString& sentence);
    // The machine stopped at a breakpoint or a watch; once per stop, with
    // the same sentence, just before stopAnnounced.
    void stopPointReached(const QString& message);
    // The machine runs again, loads or is cleared: a stop message shown is
    // out of date.
    void stopMessageWithdrawn(const QString& message);
    // A notice to read beside the stop (session's Notice()).
    void told(const QString& notice);
    // The machine stopped on an illegal character or at the end of the
    // tape, after the message about it was shown; once per stop.
    void tapeStopped();
    // A console command was refused (after its sound), and why.
    void commandRefused(const QString& reason);
    // A modal error box; the machine waits until the connected slot returns.
    void errorRaised(const QString& message);
    // A sound effect; the machine waits until the connected slot returns.
    void soundRequested(SoundEffectId effect);
    // The commands' enabled states may have changed. Once per command or
    // tick however many of its notices made them stale: each refresh walks
    // every command's state.
    void menusStale();
    // An option changed, through the one owner of them (options/user_options.h).
    void optionChanged(const edsac::OptionField& field);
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
    // A breakpoint or watch by address was set, taken off, turned off or on.
    void stopPointsChanged();
    // A program's tape-line breakpoints changed.
    void lineBreakpointsChanged(edsac::ProgramId program);
    void runningLineChanged();
    void profileChanged();
    // The history's extent or the order shown changed.
    void historyChanged();
    // "Who wrote this?" found the order: the tape line that gave it.
    void writerLine(const edsac::TapeSpan& span);
    // A tape line asked to be shown (RequestLine).
    void lineRequested(edsac::ProgramId program, int line);

private:
    friend class DesktopHost;

    // SessionListener.
    void RunStateChanged(bool running) override { emit runStateChanged(running); }
    void StopAnnounced(const std::string& sentence, bool atStopPoint) override;
    void StopWithdrawn(const std::string& sentence) override {
        emit stopMessageWithdrawn(QString::fromStdString(sentence));
    }
    void Told(const std::string& notice) override { emit told(QString::fromStdString(notice)); }
    void TapeStopped() override { emit tapeStopped(); }
    void CameToRest() override { emit cameToRest(); }
    void MarksChanged() override { emit marksChanged(); }
    void RunningLineChanged() override { emit runningLineChanged(); }
    void TickEnded() override;
    void StoreEdited() override { emit storeEdited(); }
    void StopPointsChanged() override { emit stopPointsChanged(); }
    void LineBreakpointsChanged(ProgramId program) override { emit lineBreakpointsChanged(program); }
    void ProfileChanged() override { emit profileChanged(); }
    void HistoryChanged() override;
    void WriterFound(const TapeSpan& span) override { emit writerLine(span); }
    void MachineChanged() override { emit machineChanged(); }

    // OptionsObserver.
    void OptionChanged(const OptionField& field) override { emit optionChanged(field); }

    // While a command or tick runs the menus' notices are held, and told
    // once when the outermost is over.
    class HoldMenus {
    public:
        explicit HoldMenus(DesktopController& c) : c_(c) { ++c_.menusHeld_; }
        ~HoldMenus();
        HoldMenus(const HoldMenus&) = delete;
        HoldMenus& operator=(const HoldMenus&) = delete;

    private:
        DesktopController& c_;
    };
    void MenusStale();

    void SyncPaper();
    void PaperChanged();
    void LoaderTimerChanged(bool enabled, int intervalMs);

    UserOptions& options_;
    const Settings& settings_;
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<DebugSession> session_;
    ProgramSource* programSource_ = nullptr;
    QString caption_;
    bool programPresent_ = false;
    // Within a full-speed tick the paper is synced once, at its end.
    bool fullSpeedTick_ = false;
    bool paperStale_ = false;
    int menusHeld_ = 0;
    bool menusStale_ = false;
    QTimer* runTimer_ = nullptr;
    QTimer* loaderTimer_ = nullptr;
};

}  // namespace edsac
