// The teleprinter's paper as the debugger prints it among its replies: a
// line once the carriage has left it, and, when the machine stops, the
// line being printed as it stands. The paper itself is kept whole (the
// paper command shows it, and a move through the history cuts it back),
// so what has been shown is counted, from the top of the paper.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace edsac {

class DebugOutput;
class Teleprinter;

class DebugPaper {
public:
    // The lines the carriage has left since the last look.
    void ShowFinished(const Teleprinter& teleprinter, DebugOutput& out);
    // At a stop: those, and the print line when it holds what was not
    // shown. A print line shown unfinished is not shown again when it is
    // finished as it stood.
    void ShowAtStop(const Teleprinter& teleprinter, DebugOutput& out);
    // Before the machine runs on from where it stands: the lines past the
    // paper as it now is are printed again by the run (a move back through
    // the history cut them off).
    void RunsFromHere(const Teleprinter& teleprinter);

private:
    static constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

    std::uint64_t shown_ = 0;  // finished lines shown
    std::uint64_t unfinished_ = kNone;
    std::u32string unfinishedText_;  // the print line shown unfinished, and its text then
};

}  // namespace edsac
