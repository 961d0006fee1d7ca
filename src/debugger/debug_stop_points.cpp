/*
 * Gathers the session's line breakpoints and its address stop points into one list, and gives each
 * entry a number that lasts while the point exists. The session owns the points; the numbers are
 * matched to them again at each call of Numbered, so removing or enabling a point goes straight to
 * the session and leaves the numbers alone.
 */
#include "debugger/debug_stop_points.h"

#include <algorithm>

#include "debugger/tape_listing.h"
#include "session/debug_session.h"

namespace edsac {

namespace {

// Line points fall to kBreakpoint here, so callers deal with them before asking.
UserStopPoints::Kind KindOf(const DebugStopPoint& point) {
    return point.kind == DebugStopPoint::Kind::Watch ? UserStopPoints::kWatch : UserStopPoints::kBreakpoint;
}

std::string LinePlace(const DebugSession& session, const DebugStopPoint& point) {
    std::string text = "on line " + std::to_string(point.line.line + 1);
    const std::string name = session.TapeNameOf(point.tape);
    if (!name.empty()) text += " of " + name;
    if (session.WaitsForLoad(point.tape, point.line)) return text + ", which stops a run once the tape is loaded again";
    const std::vector<int> cells = session.CellsOf(point.tape, point.line);
    if (!cells.empty()) text += ", at " + CellsText(cells);
    return text;
}

}  // namespace

std::vector<DebugStopPoint> ListStopPoints(const DebugSession& session) {
    std::vector<DebugStopPoint> points;
    for (const auto& [tape, lines] : session.AllLineBreakpoints())
        for (const LineBreakpoint& line : lines)
            points.push_back({DebugStopPoint::Kind::Line, tape, line, -1, line.enabled});
    for (const UserStopPoints::Entry& entry : session.StopPointMarks().List()) {
        const auto kind =
            entry.kind == UserStopPoints::kWatch ? DebugStopPoint::Kind::Watch : DebugStopPoint::Kind::Breakpoint;
        // Tape and line are fillers for an address point, as the address -1 is for a line.
        points.push_back({kind, 0, {}, entry.address, entry.enabled});
    }
    return points;
}

namespace {

// The enabled flag is left out of the match, so a point keeps its number when it is disabled.
bool SamePoint(const DebugStopPoint& a, const DebugStopPoint& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == DebugStopPoint::Kind::Line) return a.tape == b.tape && a.line.line == b.line.line;
    return a.address == b.address;
}

}  // namespace

// Known points come first, in their old order and with the session's present state; new ones
// follow with fresh numbers. With 1, 2 and 3 known and next_ at 4, deleting 2 and setting another
// point gives 1, 3, 4.
std::vector<std::pair<int, DebugStopPoint>> StopPointNumbers::Numbered(const DebugSession& session) {
    std::vector<std::pair<int, DebugStopPoint>> numbered;
    const std::vector<DebugStopPoint> points = ListStopPoints(session);
    for (const auto& [number, point] : known_)
        for (const DebugStopPoint& now : points)
            if (SamePoint(point, now)) numbered.emplace_back(number, now);
    for (const DebugStopPoint& now : points) {
        const bool known = std::any_of(numbered.begin(), numbered.end(),
                                       [&now](const auto& entry) { return SamePoint(entry.second, now); });
        if (!known) numbered.emplace_back(next_++, now);
    }
    // Points that are gone drop out here, so one set again after that is numbered as new.
    known_ = numbered;
    return numbered;
}

void StopPointNumbers::LinesSpliced(ProgramId tape, int first, int removed, int inserted) {
    for (auto& [number, point] : known_) {
        if (point.kind != DebugStopPoint::Kind::Line || point.tape != tape || point.line.line < first) continue;
        if (point.line.line >= first + removed) point.line.line += inserted - removed;
    }
}

std::string StopPointPlace(const DebugSession& session, const DebugStopPoint& point) {
    switch (point.kind) {
        case DebugStopPoint::Kind::Line: return LinePlace(session, point);
        case DebugStopPoint::Kind::Breakpoint: return "at " + std::to_string(point.address);
        case DebugStopPoint::Kind::Watch: return "on " + std::to_string(point.address);
    }
    return {};
}

std::string StopPointText(const DebugSession& session, const DebugStopPoint& point) {
    const char* kind = point.kind == DebugStopPoint::Kind::Watch ? "watch " : "breakpoint ";
    return kind + StopPointPlace(session, point) + (point.enabled ? "" : " (disabled)");
}

void RemoveStopPoint(DebugSession& session, const DebugStopPoint& point) {
    if (point.kind == DebugStopPoint::Kind::Line)
        session.SetLineBreakpoint(point.tape, point.line.line, false);
    else
        session.SetStopPoint(point.address, KindOf(point), false);
}

void EnableStopPoint(DebugSession& session, const DebugStopPoint& point, bool enabled) {
    if (point.kind == DebugStopPoint::Kind::Line)
        session.SetLineBreakpointEnabled(point.tape, point.line.line, enabled);
    else
        session.SetStopPointEnabled(point.address, KindOf(point), enabled);
}

}  // namespace edsac
