// The machine's door to the desktop program: every call becomes the
// controller's state or one of its signals. It answers every call itself,
// so that a call the machine gains must be given its place here.
#pragma once

#include "host/host.h"

namespace edsac {

class DesktopController;

class DesktopHost final : public Host {
public:
    explicit DesktopHost(DesktopController& controller) : c_(controller) {}

    void ShowError(std::string_view message) override;
    void PlaySoundEffect(SoundEffectId effect) override;
    void CommandRefused(std::string_view reason) override;
    void LongTankStale() override;
    void RegistersStale() override;
    void RefreshLongTank() override;
    void RefreshShortTanks() override;
    void RefreshClock() override;
    void RepaintMachinePicture() override;
    void SetStopLamp(bool on) override;
    void StopPointReached(std::string_view message) override;
    void UpdateMenus() override;
    void PaperChanged() override;
    // The displays show the machine as every order leaves it.
    bool NeedsOrderNotices() override { return true; }
    void SetLoaderTimer(bool enabled, int intervalMs) override;
    void SelectLongTankFromSelector() override;
    bool ProgramPresent() override;
    ProgramId CurrentProgram() override;
    std::string CurrentProgramText() override;

private:
    // The controller owns this host and befriends it, so its private state is reachable here.
    DesktopController& c_;
};

}  // namespace edsac
