#include "cli/final_stop.h"

#include "cli/cli_host.h"
#include "cli/paper_writer.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"

namespace edsac {

namespace {

// Runs until the machine stops or the console has met the order limit
// (the machine is then still running); false when standard output failed.
bool RunUntilStopped(Edsac& e, PaperWriter& paper) {
    while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) {
        e.console.RunLoopTick();
        if (!paper.WriteFinishedLines(e.teleprinter)) return false;
    }
    return true;
}

}  // namespace

StopReason RunToFinalStop(Edsac& e, CliHost& host, const std::vector<int>& dial, PaperWriter& paper,
                          TraceBuffer& trace) {
    std::size_t dialled = 0;
    for (;;) {
        const bool written = RunUntilStopped(e, paper);
        trace.Flush();
        if (!written) return StopReason::None;
        const StopReason stop = e.machine.LastStop();
        if (stop == StopReason::EndOfTape && e.state.Resumable && host.NextTapeRemains()) {
            host.AdvanceTape();
            e.console.Reset();
            continue;
        }
        if (stop == StopReason::StopOrder && dialled < dial.size()) {
            e.console.Dial(dial[dialled++]);
            continue;
        }
        return stop;
    }
}

}  // namespace edsac
