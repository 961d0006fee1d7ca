#include "debugger/debug_command_line.h"

#include <istream>
#include <string>

#include "cli/exit_status.h"
#include "cli/headless_machine.h"
#include "cli/run_results.h"
#include "cli/tape_results.h"
#include "cli/trace_buffer.h"
#include "debugger/debug_commands.h"
#include "debugger/debug_output.h"

namespace edsac {

namespace {

// Reads and obeys lines until quit or the end of the input; false when
// standard output failed.
bool ObeyLines(DebugCommands& commands, DebugOutput& out, std::istream& in, bool prompt) {
    std::string line;
    for (;;) {
        if (prompt && !out.Prompt(kDebugPrompt)) return false;
        if (!std::getline(in, line)) {
            // The person's shell prompt starts on a line of its own.
            if (prompt) out.Say("");
            return out.Flush();
        }
        const bool more = commands.Obey(line);
        if (out.Failed()) return false;
        if (!more) return true;
    }
}

// The stop the state file tells: the machine's own, or "limit" where the
// debugger stopped it between two orders.
StopReason StateStop(const Edsac& e) {
    const StopReason stop = e.machine.LastStop();
    return stop == StopReason::StopButton ? StopReason::OrderLimit : stop;
}

}  // namespace

int DebugCommandLine(const RunOptions& o, RunInputs inputs, RunResults& results, TapeResults& tapeResults,
                     std::istream& in, std::ostream& out, TraceBuffer& messages, bool prompt) {
    // The machine's messages and --trace lines are among the replies.
    TraceBuffer replies(out);
    replies.SetInitialOrders(o.initialOrders);
    HeadlessMachine machine(o, std::move(inputs), replies, SystemWallClock(), MachineUse::kDebugger);
    DebugOutput output(out, replies);
    bool written = false;
    {
        DebugCommands commands(machine, o, output);
        written = ObeyLines(commands, output, in, prompt);
    }
    if (!written) {
        messages.AddMessage("edsac-run: cannot write standard output");
        return kExitUsage;
    }
    std::string error;
    if (!results.Write(machine.Machine(), StateStop(machine.Machine()), messages, error) ||
        !tapeResults.Write(machine.Machine(), machine.RunProfile(), machine.Machine().machine.Map(), messages, error)) {
        messages.AddMessage("edsac-run: " + error);
        return kExitUsage;
    }
    return 0;
}

}  // namespace edsac
