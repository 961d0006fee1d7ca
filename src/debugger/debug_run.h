// The debugger's machine running from where it stands to its next stop,
// as a batch run goes to its last: the paper shown as it is printed, and
// the end of a tape with another to follow gone on from with that tape.
// Every other stop ends it, the order limit among them: each run or
// continue may obey the --max-orders the options give, and is then
// stopped, to be looked at and gone on with.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

class CliHost;
class DebugListener;
class DebugOutput;
class DebugPaper;
class DebugSession;

struct DebugRunParts {
    DebugSession& session;
    CliHost& host;
    DebugListener& listener;
    DebugPaper& paper;
    DebugOutput& out;
};

// The machine has just been set going (Start, Reset, a dial). Returns the
// stop's sentence, as the session told it ("Breakpoint at 68: A 100 F");
// empty when standard output failed or the machine did not go.
std::string RunToNextStop(const DebugRunParts& parts, std::uint64_t maxOrders);

}  // namespace edsac
