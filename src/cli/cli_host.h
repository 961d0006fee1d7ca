// The headless runner's host: messages go to standard error, the program
// tapes stand in for editor windows, and sounds play only when asked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/trace_buffer.h"
#include "host/host.h"

namespace edsac {

class CliHost final : public Host {
public:
    CliHost(TraceBuffer& err, std::vector<std::string> tapeTexts) : err_(err), tapes_(std::move(tapeTexts)) {}

    void ShowError(std::string_view message) override;
    // A breakpoint or a watch is told by the run's closing sentence, as
    // every other stop is.
    void StopPointReached(std::string_view message) override { (void)message; }
    void PlaySoundEffect(SoundEffectId effect) override {
        if (sound_) sound_(effect);
    }
    // Nothing here shows the store while the machine runs.
    bool NeedsOrderNotices() override { return false; }
    // There is always a program: no TAPE means an empty tape.
    bool ProgramPresent() override { return true; }
    ProgramId CurrentProgram() override { return current_ + 1; }
    std::string CurrentProgramText() override { return current_ < tapes_.size() ? tapes_[current_] : std::string(); }

    bool NextTapeRemains() const { return current_ + 1 < tapes_.size(); }
    void AdvanceTape() { ++current_; }
    void SetSoundPlayer(std::function<void(SoundEffectId)> play) { sound_ = std::move(play); }

private:
    TraceBuffer& err_;
    std::vector<std::string> tapes_;
    std::size_t current_ = 0;
    std::function<void(SoundEffectId)> sound_;
};

}  // namespace edsac
