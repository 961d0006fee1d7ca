// What edsac-run does with a run's history once the machine has stopped:
// tells who last wrote the cells --last-writer names, and goes back --back
// orders, the paper cut back to what had been printed there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/run_options.h"
#include "core/machine.h"

namespace edsac {

struct Edsac;
class History;
class PaperWriter;
class Teleprinter;
class TraceBuffer;

// After the run: the last writers told (--last-writer) and, with --back,
// the machine gone back and the paper held through the run (`held`)
// written to `paper`, cut back to there. `stop` becomes the stop the state
// file tells: the one the machine stands at there, or "limit" between two
// orders. False when standard output failed.
bool FinishHistory(const RunOptions& o, Edsac& e, History& history, const std::string& held, PaperWriter& paper,
                   TraceBuffer& messages, StopReason& stop);

// A line for each cell, for standard error:
//   "Cell 5 last written at order 703 by the order at 2: T 5 F (tape line 12)"
//   "Cell 300 not written in the run"
// The tape line (from 1) is the load map's for the writing order's cell;
// with more than one tape, the tape is named too.
std::vector<std::string> LastWriterLines(Edsac& e, History& history, const std::vector<int>& cells, int initialOrders,
                                         const std::vector<std::string>& tapeNames);

// Takes the machine back `orders` orders (no further than the start of the
// history) and returns the line that tells where it now stands:
//   "Back 25 orders at order 1786; next order at 68: A 100 F"
std::string GoBack(Edsac& e, History& history, std::uint64_t orders, int initialOrders);

// The paper written so far (`held`, the finished lines each with its line
// end) cut to the lines the teleprinter's paper, gone back, counts as
// printed above its own.
std::string HeldPaperBefore(const std::string& held, const Teleprinter& teleprinter);

}  // namespace edsac
