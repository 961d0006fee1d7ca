// What the debugger hears from its session: the notices are printed as
// they are told (a future dropped, a breakpoint gone to the next line),
// and the sentence of each stop or move through the history is kept for
// the command that made it to print once it is done, so that a stop the
// command goes on from (the end of a tape another follows) is not told.
#pragma once

#include <string>
#include <utility>

#include "session/session_listener.h"

namespace edsac {

class DebugOutput;

class DebugListener final : public SessionListener {
public:
    explicit DebugListener(DebugOutput& out) : out_(out) {}

    void StopAnnounced(const std::string& sentence, bool atStopPoint) override;
    void Told(const std::string& notice) override;

    // The last stop or move told since the last take; empty for none.
    std::string TakeSentence() { return std::exchange(sentence_, std::string()); }

private:
    DebugOutput& out_;
    std::string sentence_;
};

}  // namespace edsac
