// The machine's only door to the outside world. The desktop program, the
// headless runner and the tests each implement it; every call defaults to
// doing nothing, so a host overrides only what it has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/sound_effect_id.h"

namespace edsac {

// Identifies the program (editor) whose text is the current program; 0 is
// "none". Run control compares it with the program it loaded last.
using ProgramId = std::uintptr_t;

class Host {
public:
    virtual ~Host() = default;

    // A modal error box; returns when the user has closed it. The text is
    // raw bytes (an illegal tape character is quoted as it stood).
    virtual void ShowError(std::string_view message) { (void)message; }
    // Plays the effect (the host applies the sound settings) and returns
    // when it has ended.
    virtual void PlaySoundEffect(SoundEffectId effect) { (void)effect; }
    // A console command the machine's state did not allow, after its
    // refusal sound: `reason` names the command and why ("Reset: the
    // machine cannot go on from this stop; ..."), for a host that can show
    // it where the user looks.
    virtual void CommandRefused(std::string_view reason) { (void)reason; }

    // The store or the registers were cleared: what the displays drew last
    // is no longer known.
    virtual void LongTankStale() {}
    virtual void RegistersStale() {}
    virtual void RefreshLongTank() {}
    virtual void RefreshShortTanks() {}
    virtual void RefreshClock() {}
    // Once per run-loop tick: show the picture the displays drew into.
    virtual void RepaintMachinePicture() {}
    virtual void SetStopLamp(bool on) { (void)on; }
    // The machine stopped at a breakpoint or a watch ("Breakpoint at 123").
    // The stop lamp is already lit; by default the message is an error box.
    virtual void StopPointReached(std::string_view message) { ShowError(message); }
    virtual void UpdateMenus() {}
    // The teleprinter's paper changed (text or print position).
    virtual void PaperChanged() {}
    // Whether the store and registers must be shown after every order. A
    // host that says no lets the run loop obey its batches without stopping
    // to notify between orders, which more than halves their cost.
    virtual bool NeedsOrderNotices() { return true; }

    // The initial-orders loading timer: enabled exactly while a load runs.
    virtual void SetLoaderTimer(bool enabled, int intervalMs) {
        (void)enabled;
        (void)intervalMs;
    }
    // Start takes the long tank shown from the tank selector's position.
    virtual void SelectLongTankFromSelector() {}

    // Whether a program is present (on the desktop, the controller keeps
    // it), which program is current, and its text.
    virtual bool ProgramPresent() { return false; }
    virtual ProgramId CurrentProgram() { return 0; }
    virtual std::string CurrentProgramText() { return {}; }
};

// A host that does nothing, for code run without one.
Host& NullHost();

}  // namespace edsac
