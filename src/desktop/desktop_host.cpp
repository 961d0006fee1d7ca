#include "desktop/desktop_host.h"

#include "desktop/desktop_controller.h"

namespace edsac {

namespace {

// The machine's texts are raw bytes: an illegal tape character is quoted
// as it stood.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void DesktopHost::ShowError(std::string_view message) {
    // The paper behind the box is the paper up to the stop.
    if (c_.paperStale_) c_.SyncPaper();
    // The windows behind the box show the machine as it stands while the
    // box is up, not as the last tick left it.
    c_.session_->CatchUp();
    emit c_.errorRaised(Latin1(message));
}

void DesktopHost::PlaySoundEffect(SoundEffectId effect) { emit c_.soundRequested(effect); }

void DesktopHost::CommandRefused(std::string_view reason) { emit c_.commandRefused(Latin1(reason)); }

void DesktopHost::LongTankStale() { emit c_.longTankStale(); }

void DesktopHost::RegistersStale() { emit c_.registersStale(); }

void DesktopHost::RefreshLongTank() { emit c_.longTankChanged(); }

void DesktopHost::RefreshShortTanks() { emit c_.shortTanksChanged(); }

void DesktopHost::RefreshClock() {
    emit c_.clockChanged();
    c_.MenusStale();
}

void DesktopHost::RepaintMachinePicture() { emit c_.pictureStale(); }

void DesktopHost::SetStopLamp(bool on) { emit c_.stopLampChanged(on); }

// The controller announces the stop once the tick or the command that
// made it is over, as it announces every other stop.
void DesktopHost::StopPointReached(std::string_view message) { (void)message; }

void DesktopHost::UpdateMenus() {
    // A full-speed tick ends with the clock's refresh, which updates the
    // menus: once per character printed would be thousands a tick.
    if (c_.fullSpeedTick_) return;
    c_.MenusStale();
}

void DesktopHost::PaperChanged() { c_.PaperChanged(); }

void DesktopHost::SetLoaderTimer(bool enabled, int intervalMs) { c_.LoaderTimerChanged(enabled, intervalMs); }

void DesktopHost::SelectLongTankFromSelector() { emit c_.selectLongTankFromSelector(); }

bool DesktopHost::ProgramPresent() { return c_.programPresent_; }

ProgramId DesktopHost::CurrentProgram() { return c_.programSource_ ? c_.programSource_->CurrentProgram() : 0; }

std::string DesktopHost::CurrentProgramText() {
    return c_.programSource_ ? c_.programSource_->CurrentProgramText() : std::string();
}

}  // namespace edsac
