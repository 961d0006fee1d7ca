// The headless runner's host: messages go to standard error, the program
// tapes stand in for editor windows, and sounds play only when asked for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/trace_buffer.h"
#include "host/host.h"

namespace edsac {

class CliHost final : public QuietHost {
public:
    CliHost(TraceBuffer& err, std::vector<std::string> tapeTexts) : err_(err), tapes_(std::move(tapeTexts)) {}

    void ShowError(std::string_view message) override;
    // A breakpoint or a watch is told by the run's closing sentence, as
    // every other stop is.
    void StopPointReached(std::string_view message) override { (void)message; }
    void PlaySoundEffect(SoundEffectId effect) override {
        if (sound_) sound_(effect);
    }
    // A refused console command is said only where someone asked for it
    // (the debugger); a batch run never makes one.
    void CommandRefused(std::string_view reason) override {
        if (refused_) refused_(reason);
    }
    // Nothing here shows the store while the machine runs.
    bool NeedsOrderNotices() override { return false; }
    // There is always a program: no TAPE means an empty tape.
    bool ProgramPresent() override { return true; }
    ProgramId CurrentProgram() override { return current_ + 1; }
    std::string CurrentProgramText() override { return current_ < tapes_.size() ? tapes_[current_] : std::string(); }

    bool NextTapeRemains() const { return current_ + 1 < tapes_.size(); }
    void AdvanceTape() { ++current_; }
    // Start reads the first tape again (the debugger's run).
    void FirstTape() { current_ = 0; }
    // The debugger's edit of a tape: what the reader is given from then on.
    void SetTapeText(ProgramId program, std::string text) {
        if (program >= 1 && program <= tapes_.size()) tapes_[program - 1] = std::move(text);
    }
    void SetSoundPlayer(std::function<void(SoundEffectId)> play) { sound_ = std::move(play); }
    void SetRefusalHandler(std::function<void(std::string_view)> told) { refused_ = std::move(told); }

private:
    TraceBuffer& err_;
    std::vector<std::string> tapes_;
    std::size_t current_ = 0;
    std::function<void(SoundEffectId)> sound_;
    std::function<void(std::string_view)> refused_;
};

}  // namespace edsac
