// The session's breakpoints and watches as the debugger numbers them, as
// gdb does: from 1, in the order they were set, each keeping its number
// until it is deleted (an edit that moves a line's breakpoint keeps it).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "session/line_breakpoints.h"

namespace edsac {

class DebugSession;

struct DebugStopPoint {
    enum class Kind { Line, Breakpoint, Watch };
    Kind kind = Kind::Breakpoint;
    ProgramId tape = 0;   // Line: its tape
    LineBreakpoint line;  // Line: the line, as the session keeps it
    int address = -1;     // Breakpoint, Watch
    bool enabled = true;
};

// The session's, unnumbered: those on tape lines (by tape and line), then
// the breakpoints by address, then the watches.
std::vector<DebugStopPoint> ListStopPoints(const DebugSession& session);

class StopPointNumbers {
public:
    // Every stop point of the session with its number, in increasing
    // order: those new since the last look numbered after the rest, in
    // ListStopPoints' order, and those gone forgotten.
    std::vector<std::pair<int, DebugStopPoint>> Numbered(const DebugSession& session);
    // `removed` lines at `first` of the tape became `inserted` lines, as
    // DebugSession::LinesSpliced moves its breakpoints.
    void LinesSpliced(ProgramId tape, int first, int removed, int inserted);

private:
    std::vector<std::pair<int, DebugStopPoint>> known_;
    int next_ = 1;
};

// "breakpoint on line 38 of Squares.txt, at 66", "breakpoint at 68",
// "watch on 86", with " (disabled)" after one turned off.
std::string StopPointText(const DebugSession& session, const DebugStopPoint& point);
// The same without the kind and the state: "on line 38 of Squares.txt,
// at 66", "at 68", "on 86".
std::string StopPointPlace(const DebugSession& session, const DebugStopPoint& point);

void RemoveStopPoint(DebugSession& session, const DebugStopPoint& point);
void EnableStopPoint(DebugSession& session, const DebugStopPoint& point, bool enabled);

}  // namespace edsac
