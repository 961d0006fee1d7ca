// Running edsac-run's machine to the stop that ends the run.
#pragma once

#include <vector>

#include "core/machine.h"

namespace edsac {

class DebugSession;
class CliHost;
class PaperWriter;
class TraceBuffer;

// Runs from where the load left the machine, writing the paper as it goes.
// The end of a tape with another to follow goes on with that tape, and a Z
// stop with `dial` numbers left goes on with the next number dialled; any
// other stop ends the run (a breakpoint and a watch among them, though the
// machine could go on). Returns the stop, or StopReason::None when standard
// output failed.
StopReason RunToFinalStop(DebugSession& session, CliHost& host, const std::vector<int>& dial, PaperWriter& paper,
                          TraceBuffer& trace);

}  // namespace edsac
