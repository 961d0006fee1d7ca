// edsac-run --debug: an interactive debugger on standard input and output,
// in the spirit of gdb, over the debugging session the batch run uses. It
// reads a command a line, from a person or a script alike, and prints its
// replies, the paper as it is printed and the machine's messages on
// standard output, in the order they happen. A prompt, "(edsac) ", is
// shown only to a person (standard input a terminal).
#pragma once

#include <iosfwd>

#include "cli/run_inputs.h"
#include "cli/run_options.h"

namespace edsac {

class RunResults;
class TapeResults;
class TraceBuffer;

inline constexpr char kDebugPrompt[] = "(edsac) ";

// Runs the session until quit or the end of `in`, then writes the result
// files the options name (--state, --listing, --load-map, --profile) of
// the machine as it stands, their messages to `messages`. Returns 0, or
// kExitUsage when standard output or a result could not be written.
int DebugCommandLine(const RunOptions& o, RunInputs inputs, RunResults& results, TapeResults& tapeResults,
                     std::istream& in, std::ostream& out, TraceBuffer& messages, bool prompt);

}  // namespace edsac
