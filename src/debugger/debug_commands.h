// The debugger's commands over one debugging session (session/
// debug_session.h), one handler each: what edsac-run --debug obeys, a line
// at a time. Every reply is printed through the DebugOutput as plain
// lines: the session's own sentences for its stops and moves and its
// notices, the paper as it is printed, and one line for a mistake, after
// which the session goes on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run_options.h"
#include "debugger/debug_listener.h"
#include "debugger/debug_paper.h"
#include "debugger/debug_stop_points.h"
#include "debugger/debug_tapes.h"

namespace edsac {

class DebugOutput;
class DebugSession;
class HeadlessMachine;

class DebugCommands {
public:
    // The machine as made for the debugger (MachineUse::kDebugger); both
    // it and `out` must outlive this.
    DebugCommands(HeadlessMachine& machine, const RunOptions& o, DebugOutput& out);
    ~DebugCommands();
    DebugCommands(const DebugCommands&) = delete;
    DebugCommands& operator=(const DebugCommands&) = delete;

    // Obeys one line as typed (blank lines and lines that begin with #
    // are passed over). False once it was quit.
    bool Obey(const std::string& line);

    // "break LINE | TAPE:LINE | @ADDR  stop before ...": a line a command.
    static std::vector<std::string> HelpLines();

private:
    // Each returns its error, without the command's name, or "" when it
    // went ahead.
    using Handler = std::string (DebugCommands::*)(const std::string& arguments);
    struct Command {
        const char* name;
        const char* arguments;
        const char* help;
        Handler handler;
    };
    static const std::vector<Command>& Table();
    // The command a word names: its name, an abbreviation or a prefix of
    // one name alone; null with the error.
    static const Command* Find(const std::string& word, std::string& error);

    std::string Break(const std::string& arguments);
    std::string Watch(const std::string& arguments);
    std::string Delete(const std::string& arguments);
    std::string Disable(const std::string& arguments);
    std::string Enable(const std::string& arguments);
    std::string Info(const std::string& arguments);
    std::string Run(const std::string& arguments);
    std::string Continue(const std::string& arguments);
    std::string Dial(const std::string& arguments);
    std::string Step(const std::string& arguments);
    std::string Back(const std::string& arguments);
    std::string ReverseContinue(const std::string& arguments);
    std::string GoTo(const std::string& arguments);
    std::string WhoWrote(const std::string& arguments);
    std::string Print(const std::string& arguments);
    std::string Registers(const std::string& arguments);
    std::string Set(const std::string& arguments);
    std::string List(const std::string& arguments);
    std::string Edit(const std::string& arguments);
    std::string Insert(const std::string& arguments);
    std::string Write(const std::string& arguments);
    std::string Paper(const std::string& arguments);
    std::string Help(const std::string& arguments);
    std::string Quit(const std::string& arguments);

    std::string LineBreak(const std::string& arguments);
    // The stop point just set, told with its number.
    void SayNew(const char* what, const DebugStopPoint& point);
    // Deletes (no `enabled`), disables or enables the stop point
    // numbered, or each; `done` ("Deleted") begins each line told.
    std::string EachStopPoint(const std::string& arguments, const char* done, std::optional<bool> enabled);
    // The machine set going (Start, Reset, a dial) run to its stop, which
    // is told.
    std::string RunOn();
    // Why a history command cannot move: none yet, or the machine stands
    // where it cannot.
    std::string NoHistory() const;
    // Lines `first`..`last` of the tape (from 0), listed.
    void SayListing(ProgramId tape, int first, int last);
    void SayMovedBreakpoints(ProgramId tape, const std::vector<int>& before, int inserted);
    void SayRefusal(std::string_view reason);
    void SaySentence();

    HeadlessMachine& machine_;
    DebugSession& session_;
    RunOptions options_;
    DebugOutput& out_;
    DebugListener listener_;
    DebugPaper paper_;
    DebugTapes tapes_;
    StopPointNumbers numbers_;
    std::string command_;      // the name of the command being obeyed
    bool started_ = false;     // a run has loaded the machine
    std::size_t dialled_ = 0;  // --dial numbers dialled since the run began
    bool quit_ = false;
};

}  // namespace edsac
