#include "desktop/desktop_controller.h"

#include <QTimer>
#include <utility>

#include "core/power_on.h"
#include "core/stop_announcement.h"
#include "desktop/desktop_host.h"
#include "desktop/history_control.h"

namespace edsac {

namespace {

constexpr int kRunLoopIntervalMs = 20;
constexpr int kLoaderIntervalMs = 100;

}  // namespace

DesktopController::DesktopController(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), host_(std::make_unique<DesktopHost>(*this)),
      edsac_(std::make_unique<Edsac>(settings, *host_)), tape_(std::make_unique<TapeTrace>(*edsac_, settings)),
      history_(std::make_unique<HistoryControl>(*this, *edsac_)), stopPoints_(edsac_->machine.Points()) {
    rest_.Take(edsac_->state);
    runTimer_ = new QTimer(this);
    runTimer_->setInterval(kRunLoopIntervalMs);
    connect(runTimer_, &QTimer::timeout, this, [this] { RunLoopTick(); });
    runTimer_->start();
    loaderTimer_ = new QTimer(this);
    loaderTimer_->setInterval(kLoaderIntervalMs);
    connect(loaderTimer_, &QTimer::timeout, this, [this] { LoaderTick(); });
}

DesktopController::~DesktopController() {
    runTimer_->stop();
    loaderTimer_->stop();
}

void DesktopController::SetProgram(const QString& caption) {
    caption_ = caption;
    programPresent_ = true;
    emit programChanged();
}

void DesktopController::SetNoProgram() {
    caption_.clear();
    programPresent_ = false;
    emit programChanged();
}

void DesktopController::PowerOn() {
    edsac::PowerOn(*edsac_);
    history_->Start();
}

void DesktopController::ConsoleCommand(void (Console::*command)()) {
    const ProgramId loaded = edsac_->console.LoadedEditor();
    const bool moving = edsac_->state.Running || edsac_->console.Loading();
    // A step is taken from a machine at rest; the stop it leaves behind is
    // no longer the one told.
    // Back in time, a step goes forward through the run as it was, and
    // the orders after it stay to go on to.
    if (command == &Console::SingleEP && !moving && history_->StepForward()) return;
    if (command == &Console::SingleEP && !moving) WithdrawStopMessage();
    (edsac_->console.*command)();
    if (edsac_->console.LoadedEditor() != loaded) {
        programStopPoints_.ProgramChanged(stopPoints_, loaded, edsac_->console.LoadedEditor());
        tape_->Rebind();
        emit stopPointsChanged();
    }
    if (command == &Console::Start && edsac_->console.Loading()) {
        WithdrawStopMessage();
        stopPoints_.DropOneShot();
        tape_->Started();
    }
    // Clear changes every cell, but it is no order's doing: the marks go.
    if (command == &Console::Clear && !moving) {
        WithdrawStopMessage();
        rest_.Take(edsac_->state);
        ClearMarks();
        tape_->CameToRest();
        emit cameToRest();
    }
    MachineStepped(command == &Console::Clear);
    history_->CommandDone();
}

void DesktopController::Dial(int pulses) {
    edsac_->console.Dial(pulses);
    MachineStepped();
    history_->CommandDone();
}

void DesktopController::SetRealTime(bool on) { edsac_->console.SetRealTime(on); }

void DesktopController::StoreEdited() {
    // An edit is the user's change, not the program's: the next step's
    // changes are counted from it.
    rest_.Take(edsac_->state);
    tape_->CameToRest();
    emit storeEdited();
    history_->Changed(OutsideChange::StoreEdited);
}

// Told as a stop is told, without its sounds: the rest, its marks and
// message, then the machine.
void DesktopController::ShowHistoryMove(const QString& message, const StepChanges& changes, int stopRow) {
    WithdrawStopMessage();
    ordersSeen_ = ordersAtRest_ = edsac_->console.OrdersObeyed();
    moving_ = false;
    ranToHere_ = false;
    loadingSeen_ = edsac_->console.Loading();
    stopPoints_.DropOneShot();
    rest_.Take(edsac_->state);
    changes_ = changes;
    stopRow_ = stopRow;
    tape_->CameToRest();
    emit marksChanged();
    emit cameToRest();
    stopMessage_ = message;
    if (stopRow >= 0) emit stopPointReached(message);
    emit stopAnnounced(message);
    emit machineChanged();
    // The displays were drawn into the picture; it shows them once repainted.
    emit pictureStale();
    emit menusStale();
}

void DesktopController::SetStopPoint(int address, UserStopPoints::Kind kind, bool on) {
    stopPoints_.Set(address, kind, on);
    emit stopPointsChanged();
}

void DesktopController::ToggleStopPoint(int address, UserStopPoints::Kind kind) {
    stopPoints_.Toggle(address, kind);
    emit stopPointsChanged();
}

void DesktopController::SetStopPointEnabled(int address, UserStopPoints::Kind kind, bool enabled) {
    stopPoints_.SetEnabled(address, kind, enabled);
    emit stopPointsChanged();
}

void DesktopController::ClearStopPoints() {
    tape_->ClearLineBreakpoints();
    stopPoints_.Clear();
    emit stopPointsChanged();
}

// Reset goes on from the stop; the one-shot breakpoint is dropped at the
// next rest, whatever stop that is.
void DesktopController::RunToHere(int address) {
    if (edsac_->state.Running || edsac_->console.Loading()) {
        ConsoleCommand(&Console::Reset);  // refused, and told why
        return;
    }
    stopPoints_.SetOneShot(address);
    ConsoleCommand(&Console::Reset);
    if (!edsac_->state.Running) stopPoints_.DropOneShot();
}

void DesktopController::WithdrawStopMessage() {
    if (!stopMessage_.isEmpty()) emit stopMessageWithdrawn(std::exchange(stopMessage_, QString()));
}

void DesktopController::ClearMarks() {
    const bool had = stopRow_ >= 0 || changes_.cells.any() || changes_.registers.any();
    stopRow_ = -1;
    changes_ = {};
    if (had) emit marksChanged();
}

// Rest is where the marks are set: a run that stopped, a step, a load that
// ended without a run. Moving clears them, since they tell of a stop that
// is over.
void DesktopController::FollowRest() {
    const bool moving = edsac_->state.Running || edsac_->console.Loading();
    const std::uint64_t obeyed = edsac_->console.OrdersObeyed();
    const bool loading = edsac_->console.Loading();
    // The initial orders placed by Start are no order's doing: a run's
    // changes are counted from the store as the load left it.
    if (loadingSeen_ && !loading) rest_.Take(edsac_->state);
    loadingSeen_ = loading;
    if (moving) {
        if (!moving_) {
            moving_ = true;
            ClearMarks();
            tape_->Moving();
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
    if (ran && (stop == StopReason::Breakpoint || stop == StopReason::Watch))
        stopRow_ = edsac_->machine.LastHit().address;
    // The one-shot stop is no user's breakpoint: its stop is told as Run
    // to Here's before the stop goes.
    ranToHere_ = ran && stop == StopReason::Breakpoint && stopPoints_.OneShot() >= 0 &&
                 edsac_->machine.LastHit().address == stopPoints_.OneShot();
    changes_ = rest_.ChangesTo(edsac_->state);
    rest_.Take(edsac_->state);
    stopPoints_.DropOneShot();
    emit marksChanged();
    tape_->CameToRest();
    emit cameToRest();
}

// A stop on the tape is told once, after the orders that led to it: a
// later look at a machine that has obeyed nothing since finds it told.
// Likewise every stop is announced once: the machine stands stopped having
// run or obeyed an order since it was last looked at.
void DesktopController::MachineStepped(bool cleared) {
    const std::uint64_t obeyed = edsac_->console.OrdersObeyed();
    const bool ran = obeyed != ordersSeen_;
    ordersSeen_ = obeyed;
    const bool running = edsac_->state.Running;
    const bool stopped = !running && (running_ || ran);
    if (running || stopped || cleared || edsac_->console.Loading()) WithdrawStopMessage();
    FollowRest();
    if (running != running_) {
        running_ = running;
        emit runStateChanged(running);
    }
    if (stopped) AnnounceStop();
    const StopReason stop = edsac_->machine.LastStop();
    if (ran && !running && (stop == StopReason::IllegalCharacter || stop == StopReason::EndOfTape)) emit tapeStopped();
    emit machineChanged();
}

void DesktopController::AnnounceStop() {
    const Edsac& e = *edsac_;
    stopMessage_ = QString::fromStdString(LatestStopAnnouncement(e));
    const StopReason stop = e.machine.LastStop();
    const QString breakpointAt = QStringLiteral("Breakpoint at ");
    if (std::exchange(ranToHere_, false) && stop == StopReason::Breakpoint && stopMessage_.startsWith(breakpointAt))
        stopMessage_ = QStringLiteral("Run to Here: stopped at ") + stopMessage_.mid(breakpointAt.size());
    if (e.state.Halted && (stop == StopReason::Breakpoint || stop == StopReason::Watch))
        emit stopPointReached(stopMessage_);
    emit stopAnnounced(stopMessage_);
}

void DesktopController::SyncPaper() {
    paperStale_ = false;
    emit paperChanged();
}

void DesktopController::PaperChanged() {
    if (!fullSpeedTick_) {
        SyncPaper();
        return;
    }
    paperStale_ = true;
}

void DesktopController::LoaderTimerChanged(bool enabled, int intervalMs) {
    if (!enabled) {
        loaderTimer_->stop();
        return;
    }
    if (loaderTimer_->interval() != intervalMs) loaderTimer_->setInterval(intervalMs);
    if (!loaderTimer_->isActive()) loaderTimer_->start();
}

void DesktopController::RunLoopTick() {
    // Counted from the end of the tick, so that slow ticks never pile up.
    runTimer_->stop();
    fullSpeedTick_ = FullSpeedActive();
    edsac_->console.RunLoopTick();
    fullSpeedTick_ = false;
    if (paperStale_) SyncPaper();
    // At full speed the next tick comes as soon as the events that this
    // one posted (the repaint among them) have been handled.
    const int interval = FullSpeedActive() && edsac_->state.Running ? 0 : kRunLoopIntervalMs;
    if (runTimer_->interval() != interval) runTimer_->setInterval(interval);
    runTimer_->start();
    MachineStepped();
}

void DesktopController::LoaderTick() {
    edsac_->console.LoaderTick();
    MachineStepped();
}

}  // namespace edsac
