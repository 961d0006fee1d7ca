#include "cli/final_stop.h"

#include "cli/cli_host.h"
#include "cli/paper_writer.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"
#include "session/debug_session.h"

namespace edsac {

namespace {

// Runs until the machine stops or the console has met the order limit
// (the machine is then still running); false when standard output failed.
bool RunUntilStopped(DebugSession& session, PaperWriter& paper) {
    Edsac& e = session.Machine();
    while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) {
        session.RunLoopTick();
        if (!paper.WriteFinishedLines(e.teleprinter)) return false;
    }
    return true;
}

}  // namespace

StopReason RunToFinalStop(DebugSession& session, CliHost& host, const std::vector<int>& dial, PaperWriter& paper,
                          TraceBuffer& trace) {
    const Edsac& e = session.Machine();
    std::size_t dialled = 0;
    for (;;) {
        const bool written = RunUntilStopped(session, paper);
        trace.Flush();
        if (!written) return StopReason::None;
        const StopReason stop = e.machine.LastStop();
        if (stop == StopReason::EndOfTape && e.state.Resumable && host.NextTapeRemains()) {
            host.AdvanceTape();
            session.Reset();
            continue;
        }
        if (stop == StopReason::StopOrder && dialled < dial.size()) {
            session.Dial(dial[dialled++]);
            continue;
        }
        return stop;
    }
}

}  // namespace edsac
