/*
 * Drives the debugging session from two Qt timers and turns its callbacks into signals. Commands
 * and ticks run inside a HoldMenus, which gathers their menu notices into one signal at the end.
 * Paper changes are gathered too, but only within a full-speed tick: RunLoopTick raises
 * fullSpeedTick_, PaperChanged then just marks the paper stale, and TickEnded shows it. The run
 * timer goes from construction on, while the loader timer runs only when LoaderTimerChanged turns
 * it on.
 */
#include "desktop/desktop_controller.h"

#include <QTimer>

#include "desktop/desktop_host.h"

namespace edsac {

namespace {

constexpr int kRunLoopIntervalMs = 20;
constexpr int kLoaderIntervalMs = 100;

}  // namespace

// The session is built on *host_, so host_ must stay declared before session_ in the class:
// members are initialised in declaration order and destroyed in reverse.
DesktopController::DesktopController(UserOptions& options, QObject* parent)
    : QObject(parent), options_(options), settings_(options.Values()), host_(std::make_unique<DesktopHost>(*this)),
      session_(std::make_unique<DebugSession>(options, *host_)) {
    session_->SetListener(this);
    options_.AddObserver(*this);
    runTimer_ = new QTimer(this);
    runTimer_->setInterval(kRunLoopIntervalMs);
    connect(runTimer_, &QTimer::timeout, this, [this] { RunLoopTick(); });
    runTimer_->start();
    loaderTimer_ = new QTimer(this);
    loaderTimer_->setInterval(kLoaderIntervalMs);
    connect(loaderTimer_, &QTimer::timeout, this, [this] { LoaderTick(); });
}

// Detaches from the session before the members go, so that its teardown cannot call back into a
// half-destroyed listener. The options belong to the caller, and would otherwise keep a pointer to
// a dead observer.
DesktopController::~DesktopController() {
    runTimer_->stop();
    loaderTimer_->stop();
    session_->SetListener(nullptr);
    options_.RemoveObserver(*this);
}

DesktopController::HoldMenus::~HoldMenus() {
    // Holds nest: with two open, the inner one's end brings the count to 1 and tells nothing, the
    // outer one's brings it to 0 and emits. The flag is cleared before the signal, so a slot that
    // opens a new hold starts with none pending.
    if (--c_.menusHeld_ == 0 && c_.menusStale_) {
        c_.menusStale_ = false;
        emit c_.menusStale();
    }
}

void DesktopController::MenusStale() {
    if (menusHeld_ > 0) {
        menusStale_ = true;
        return;
    }
    emit menusStale();
}

bool DesktopController::StepBack() {
    HoldMenus hold(*this);
    return session_->StepBack();
}

bool DesktopController::RunBack() {
    HoldMenus hold(*this);
    return session_->RunBack();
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

void DesktopController::PowerOn() { session_->PowerOn(); }

// The member pointer serves only to pick the session's own command, and is never called on the
// Console here. One that matches none of the six does nothing, so a new button needs a branch of
// its own.
void DesktopController::ConsoleCommand(void (Console::*command)()) {
    HoldMenus hold(*this);
    DebugSession& s = *session_;
    if (command == &Console::Start)
        s.Start();
    else if (command == &Console::Stop)
        s.Stop();
    else if (command == &Console::Reset)
        s.Reset();
    else if (command == &Console::Clear)
        s.Clear();
    else if (command == &Console::SingleEP)
        s.SingleEP();
    else if (command == &Console::ZeroizeClock)
        s.ZeroizeClock();
}

void DesktopController::StopAnnounced(const std::string& sentence, bool atStopPoint) {
    const QString text = QString::fromStdString(sentence);
    if (atStopPoint) emit stopPointReached(text);
    emit stopAnnounced(text);
}

// A history move redraws the displays into the picture; it shows them once
// repainted.
void DesktopController::HistoryChanged() {
    emit historyChanged();
    emit pictureStale();
    MenusStale();
}

void DesktopController::SyncPaper() {
    paperStale_ = false;
    emit paperChanged();
}

// Outside a full-speed tick the change is shown at once; within one, any number of changes leave a
// single flag for TickEnded.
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
    // Setting the interval of a running QTimer, or starting it again, begins its wait anew.
    // Repeated calls with unchanged values therefore leave it alone, or they could keep putting
    // off the next tick.
    if (loaderTimer_->interval() != intervalMs) loaderTimer_->setInterval(intervalMs);
    if (!loaderTimer_->isActive()) loaderTimer_->start();
}

// The paper of a full-speed tick is shown once, before its stop is told.
void DesktopController::TickEnded() {
    // Dropped before the paper is synced, so any later change is shown at once.
    fullSpeedTick_ = false;
    if (paperStale_) SyncPaper();
}

void DesktopController::RunLoopTick() {
    // Counted from the end of the tick, so that slow ticks never pile up.
    runTimer_->stop();
    // Must be set before the session's tick, during which PaperChanged reads it.
    fullSpeedTick_ = FullSpeedActive();
    {
        // The inner scope ends the hold, and so tells the menus, before the next interval is
        // chosen and the timer restarted.
        HoldMenus hold(*this);
        session_->RunLoopTick();
    }
    // At full speed the next tick comes as soon as the events that this
    // one posted (the repaint among them) have been handled.
    const int interval = FullSpeedActive() && Machine().state.Running ? 0 : kRunLoopIntervalMs;
    if (runTimer_->interval() != interval) runTimer_->setInterval(interval);
    runTimer_->start();
}

void DesktopController::LoaderTick() {
    HoldMenus hold(*this);
    session_->LoaderTick();
}

}  // namespace edsac
