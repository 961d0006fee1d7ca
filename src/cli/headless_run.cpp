#include "cli/headless_run.h"

#include <unistd.h>

#include <iostream>
#include <sstream>

#include "cli/final_stop.h"
#include "cli/headless_machine.h"
#include "cli/history_run.h"
#include "cli/line_breakpoint_option.h"
#include "cli/paper_writer.h"
#include "cli/run_files_check.h"
#include "cli/run_inputs.h"
#include "cli/run_options.h"
#include "cli/run_results.h"
#include "cli/tape_results.h"
#include "cli/trace_buffer.h"
#include "core/stop_announcement.h"
#include "debugger/debug_command_line.h"

namespace edsac {

namespace {

// Standard output could not be written: the run ends at once. A reader that
// went away ends it quietly.
int OutputFailed(const PaperWriter& paper, TraceBuffer& err) {
    if (!paper.ReaderGone()) err.AddMessage("edsac-run: cannot write standard output: " + paper.FailureReason());
    return kExitUsage;
}

// A usage error, an input that cannot be read or a result that cannot be
// written: all end the run with the one status.
int ExitWithError(const std::string& error, TraceBuffer& err) {
    err.AddMessage("edsac-run: " + error);
    return kExitUsage;
}

// Only the process's own standard streams can stand for files on disk.
StandardFiles StandardFilesOf(const std::istream& in, const std::ostream& out, const std::ostream& err) {
    StandardFiles files = ProcessStandardFiles();
    if (&in != &std::cin) files.input.reset();
    if (&out != &std::cout) files.output.reset();
    if (&err != &std::cerr) files.error.reset();
    return files;
}

// The debugger prompts a person, not a script: standard input a terminal.
bool PersonAt(const std::istream& in) { return &in == &std::cin && ::isatty(STDIN_FILENO) == 1; }

}  // namespace

int HeadlessRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return HeadlessRun(args, std::cin, out, err);
}

int HeadlessRun(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    TraceBuffer messages(err);
    PaperWriter paper(out);
    const ParsedOptions parsed = ParseRunOptions(args);
    if (!parsed.options) {
        ExitWithError(parsed.error, messages);
        messages.AddMessage("Try 'edsac-run --help'.");
        return kExitUsage;
    }
    const RunOptions& o = *parsed.options;
    if (o.help) return paper.Write(RunUsage()) ? 0 : OutputFailed(paper, messages);
    if (o.version) return paper.Write("edsac-run " EDSAC_VERSION "\n") ? 0 : OutputFailed(paper, messages);

    RunInputs inputs;
    RunResults results;
    TapeResults tapeResults;
    std::string error;
    if (!CheckRunFiles(o, StandardFilesOf(in, out, err), error) || !ReadRunInputs(o, in, inputs, error) ||
        !CheckLineBreakpointsInTapes(o.lineBreakpoints, o.tapes, inputs.tapes, error) || !results.Open(o, error) ||
        !tapeResults.Open(o, error))
        return ExitWithError(error, messages);
    messages.SetInitialOrders(o.initialOrders);
    if (o.debug) return DebugCommandLine(o, std::move(inputs), results, tapeResults, in, out, messages, PersonAt(in));

    HeadlessMachine machine(o, std::move(inputs), messages);
    // With --back the paper is held until the machine has gone back.
    std::ostringstream held;
    PaperWriter heldPaper(held);
    PaperWriter& runPaper = o.back ? heldPaper : paper;
    const StopReason stop = RunToFinalStop(machine.Session(), machine.Host(), o.dial, runPaper, messages);
    if (!runPaper.WriteRest(machine.Machine().teleprinter)) return OutputFailed(paper, messages);
    // The stop told as the workbench tells it, after the messages the run
    // made on its way there.
    if (stop != StopReason::None) messages.AddMessage(StopAnnouncement(machine.Machine(), stop));
    StopReason stateStop = stop;
    // Taken before the machine goes back: the profile's lines are the run's end's.
    const LoadMap runMap = machine.Machine().machine.Map();
    if (machine.HistoryKept() && !FinishHistory(o, machine.Session(), held.str(), paper, messages, stateStop))
        return OutputFailed(paper, messages);
    if (!results.Write(machine.Machine(), stateStop, messages, error) ||
        !tapeResults.Write(machine.Machine(), machine.RunProfile(), runMap, messages, error))
        return ExitWithError(error, messages);
    return ExitStatus(stop);
}

}  // namespace edsac
