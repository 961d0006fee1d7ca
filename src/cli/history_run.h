// What edsac-run does with a run's history once the machine has stopped:
// tells who last wrote the cells --last-writer names, and goes back --back
// orders, the paper cut back to what had been printed there. The sentences
// are the debugging session's, as the desktop says them.
#pragma once

#include <string>

#include "cli/run_options.h"
#include "core/machine.h"

namespace edsac {

class DebugSession;
class PaperWriter;
class Teleprinter;
class TraceBuffer;

// After the run: the last writers told (--last-writer) and, with --back,
// the machine gone back and the paper held through the run (`held`)
// written to `paper`, cut back to there. `stop` becomes the stop the state
// file tells: the one the machine stands at there, or "limit" between two
// orders. False when standard output failed.
bool FinishHistory(const RunOptions& o, DebugSession& session, const std::string& held, PaperWriter& paper,
                   TraceBuffer& messages, StopReason& stop);

// The paper written so far (`held`, the finished lines each with its line
// end) cut to the lines the teleprinter's paper, gone back, counts as
// printed above its own.
std::string HeldPaperBefore(const std::string& held, const Teleprinter& teleprinter);

}  // namespace edsac
