// The machine's only door to the outside world, in three parts by what
// they are for: the notices it gives as it runs, the services it waits
// on, and the program it reads. Each is pure: the history's gate
// (core/host_gate.h) passes on every call, so a call added here that the
// gate does not pass on fails to compile rather than being dropped.
// A host that has only some of them derives from QuietHost, which does
// nothing for the rest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/sound_effect_id.h"

namespace edsac {

// Identifies the program (editor) whose text is the current program; 0 is
// "none". Run control compares it with the program it loaded last.
using ProgramId = std::uintptr_t;

// What the machine tells as it runs; none of it waits on the user.
class HostNotices {
public:
    virtual ~HostNotices() = default;

    // A console command the machine's state did not allow, after its
    // refusal sound: `reason` names the command and why ("Reset: the
    // machine cannot go on from this stop; ..."), for a host that can show
    // it where the user looks.
    virtual void CommandRefused(std::string_view reason) = 0;

    // The store or the registers were cleared: what the displays drew last
    // is no longer known.
    virtual void LongTankStale() = 0;
    virtual void RegistersStale() = 0;
    virtual void RefreshLongTank() = 0;
    virtual void RefreshShortTanks() = 0;
    virtual void RefreshClock() = 0;
    // Once per run-loop tick: show the picture the displays drew into.
    virtual void RepaintMachinePicture() = 0;
    virtual void SetStopLamp(bool on) = 0;
    // The machine stopped at a breakpoint or a watch ("Breakpoint at 123").
    // The stop lamp is already lit.
    virtual void StopPointReached(std::string_view message) = 0;
    virtual void UpdateMenus() = 0;
    // The teleprinter's paper changed (text or print position).
    virtual void PaperChanged() = 0;
    // Whether the store and registers must be shown after every order. A
    // host that says no lets the run loop obey its batches without stopping
    // to notify between orders, which more than halves their cost.
    virtual bool NeedsOrderNotices() = 0;

    // The initial-orders loading timer: enabled exactly while a load runs.
    virtual void SetLoaderTimer(bool enabled, int intervalMs) = 0;
    // Start takes the long tank shown from the tank selector's position.
    virtual void SelectLongTankFromSelector() = 0;
};

// What the machine waits on: each returns when it is over.
class HostServices {
public:
    virtual ~HostServices() = default;

    // A modal error box; returns when the user has closed it. The text is
    // raw bytes (an illegal tape character is quoted as it stood).
    virtual void ShowError(std::string_view message) = 0;
    // Plays the effect (the host applies the sound settings) and returns
    // when it has ended.
    virtual void PlaySoundEffect(SoundEffectId effect) = 0;
};

// The program Start reads: whether one is present (on the desktop, the
// controller keeps it), which is current, and its text.
class HostProgram {
public:
    virtual ~HostProgram() = default;

    virtual bool ProgramPresent() = 0;
    virtual ProgramId CurrentProgram() = 0;
    virtual std::string CurrentProgramText() = 0;
};

// The three together, as the machine is handed them.
class Host : public HostNotices, public HostServices, public HostProgram {};

// Every call does nothing (no program, notices after every order), so a
// host overrides only what it has.
class QuietHost : public Host {
public:
    void CommandRefused(std::string_view reason) override { (void)reason; }
    void LongTankStale() override {}
    void RegistersStale() override {}
    void RefreshLongTank() override {}
    void RefreshShortTanks() override {}
    void RefreshClock() override {}
    void RepaintMachinePicture() override {}
    void SetStopLamp(bool on) override { (void)on; }
    // With nowhere else to show it, the message is an error box.
    void StopPointReached(std::string_view message) override { ShowError(message); }
    void UpdateMenus() override {}
    void PaperChanged() override {}
    bool NeedsOrderNotices() override { return true; }
    void SetLoaderTimer(bool enabled, int intervalMs) override {
        (void)enabled;
        (void)intervalMs;
    }
    void SelectLongTankFromSelector() override {}

    void ShowError(std::string_view message) override { (void)message; }
    void PlaySoundEffect(SoundEffectId effect) override { (void)effect; }

    bool ProgramPresent() override { return false; }
    ProgramId CurrentProgram() override { return 0; }
    std::string CurrentProgramText() override { return {}; }
};

// A host that does nothing, for code run without one.
Host& NullHost();

}  // namespace edsac
