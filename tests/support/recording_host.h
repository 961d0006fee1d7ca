// A host that records what the machine asked of it, for tests.
#pragma once

#include <string>
#include <vector>

#include "core/wall_clock.h"
#include "host/host.h"

namespace edsac::test {

class RecordingHost : public QuietHost {
public:
    void ShowError(std::string_view message) override { errors.emplace_back(message); }
    void PlaySoundEffect(SoundEffectId effect) override { sounds.push_back(effect); }
    void CommandRefused(std::string_view reason) override { refusals.emplace_back(reason); }
    void LongTankStale() override { ++longTankStale; }
    void RegistersStale() override { ++registersStale; }
    void RefreshLongTank() override { ++longTankRefreshes; }
    void RefreshShortTanks() override { ++shortTankRefreshes; }
    void RefreshClock() override { ++clockRefreshes; }
    void RepaintMachinePicture() override { ++repaints; }
    void SetStopLamp(bool on) override { stopLamp.push_back(on); }
    void StopPointReached(std::string_view message) override { stopPointMessages.emplace_back(message); }
    void UpdateMenus() override { ++menuUpdates; }
    void PaperChanged() override { ++paperChanges; }
    void SelectLongTankFromSelector() override { ++selectorReads; }
    bool NeedsOrderNotices() override { return orderNotices; }
    void SetLoaderTimer(bool enabled, int intervalMs) override {
        ++loaderTimerCalls;
        loaderEnabled = enabled;
        loaderInterval = intervalMs;
    }
    bool ProgramPresent() override { return program != 0; }
    ProgramId CurrentProgram() override { return program; }
    std::string CurrentProgramText() override { return programText; }

    // A program (editor) with this text becomes the current one.
    void SetProgram(ProgramId id, std::string text) {
        program = id;
        programText = std::move(text);
    }

    std::vector<std::string> errors;
    std::vector<std::string> stopPointMessages;
    std::vector<std::string> refusals;
    std::vector<int> sounds;
    std::vector<bool> stopLamp;
    int longTankStale = 0, registersStale = 0, longTankRefreshes = 0, shortTankRefreshes = 0;
    int clockRefreshes = 0, repaints = 0, menuUpdates = 0, paperChanges = 0, selectorReads = 0;
    int loaderTimerCalls = 0;
    bool loaderEnabled = false;
    int loaderInterval = 0;
    ProgramId program = 0;
    std::string programText;
    // False lets the run loop take its batch path, which tells nothing
    // between orders.
    bool orderNotices = true;
};

// A wall clock that moves only when slept on or told to.
class FakeClock : public WallClock {
public:
    std::int64_t TimeOfDayMs() override { return now; }
    void SleepMs(std::int64_t ms) override {
        sleptMs += ms;
        now += ms;
    }
    std::int64_t now = 12 * 3600 * 1000;
    std::int64_t sleptMs = 0;
};

}  // namespace edsac::test
