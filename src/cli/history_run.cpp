/*
 * Finishes a run whose history was kept: the last writers are told, then the session goes back and
 * the held paper is cut to match the teleprinter as it stands there.
 */
#include "cli/history_run.h"

#include "cli/paper_writer.h"
#include "cli/trace_buffer.h"
#include "session/debug_session.h"

namespace edsac {

bool FinishHistory(const RunOptions& o, DebugSession& session, const std::string& held, PaperWriter& paper,
                   TraceBuffer& messages, StopReason& stop) {
    // Asked before going back, so the answers describe the end of the run.
    for (const int cell : o.lastWriters) messages.AddMessage(session.LastWriterText(cell));
    if (!o.back) return true;
    messages.AddMessage(session.GoBack(*o.back));
    Edsac& e = session.Machine();
    stop = e.machine.LastStop() == StopReason::StopButton ? StopReason::OrderLimit : e.machine.LastStop();
    Teleprinter& teleprinter = e.teleprinter;
    return paper.Write(HeldPaperBefore(held, teleprinter)) && paper.WriteFinishedLines(teleprinter) &&
           paper.WriteRest(teleprinter);
}

// Held lines A, B and C with a dropped count of 2 give A and B; with too few line ends the cut
// falls after the last one.
std::string HeldPaperBefore(const std::string& held, const Teleprinter& teleprinter) {
    std::uint64_t lines = teleprinter.Paper().DroppedLines;
    std::size_t end = 0;
    while (lines > 0 && end < held.size()) {
        const std::size_t lineEnd = held.find('\n', end);
        if (lineEnd == std::string::npos) break;
        end = lineEnd + 1;
        --lines;
    }
    return held.substr(0, end);
}

}  // namespace edsac
