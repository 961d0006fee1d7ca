// The door the machine's parts use to reach their host, which the history
// can close while it replays the past: a replay must not repaint, sound,
// pace or show a message box for orders the user already saw obeyed. It
// also remembers the stop lamp, which lives only on the host's side. Every
// call of Host is pure, so each must be passed on (or held) here by name.
#pragma once

#include <type_traits>

#include "host/host.h"

namespace edsac {

class HostGate final : public Host {
public:
    explicit HostGate(Host& host) : host_(host) {}

    // Closed: every call does nothing, and the run loop is told that no one
    // watches order by order. What the program is stays answered: it is not
    // a notice.
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }
    // The lamp as last set, whether or not the host was told.
    bool StopLampLit() const { return stopLamp_; }

    void ShowError(std::string_view message) override {
        if (!muted_) host_.ShowError(message);
    }
    void PlaySoundEffect(SoundEffectId effect) override {
        if (!muted_) host_.PlaySoundEffect(effect);
    }
    void CommandRefused(std::string_view reason) override {
        if (!muted_) host_.CommandRefused(reason);
    }
    void LongTankStale() override {
        if (!muted_) host_.LongTankStale();
    }
    void RegistersStale() override {
        if (!muted_) host_.RegistersStale();
    }
    void RefreshLongTank() override {
        if (!muted_) host_.RefreshLongTank();
    }
    void RefreshShortTanks() override {
        if (!muted_) host_.RefreshShortTanks();
    }
    void RefreshClock() override {
        if (!muted_) host_.RefreshClock();
    }
    void RepaintMachinePicture() override {
        if (!muted_) host_.RepaintMachinePicture();
    }
    void SetStopLamp(bool on) override {
        stopLamp_ = on;
        if (!muted_) host_.SetStopLamp(on);
    }
    void StopPointReached(std::string_view message) override {
        if (!muted_) host_.StopPointReached(message);
    }
    void UpdateMenus() override {
        if (!muted_) host_.UpdateMenus();
    }
    void PaperChanged() override {
        if (!muted_) host_.PaperChanged();
    }
    bool NeedsOrderNotices() override { return !muted_ && host_.NeedsOrderNotices(); }
    void SetLoaderTimer(bool enabled, int intervalMs) override {
        if (!muted_) host_.SetLoaderTimer(enabled, intervalMs);
    }
    void SelectLongTankFromSelector() override {
        if (!muted_) host_.SelectLongTankFromSelector();
    }
    bool ProgramPresent() override { return host_.ProgramPresent(); }
    ProgramId CurrentProgram() override { return host_.CurrentProgram(); }
    std::string CurrentProgramText() override { return host_.CurrentProgramText(); }

private:
    Host& host_;
    bool muted_ = false;
    bool stopLamp_ = false;
};

static_assert(!std::is_abstract_v<HostGate>, "the gate passes on (or holds) every call of the host");

}  // namespace edsac
