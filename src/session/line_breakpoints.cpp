/*
 * Keeps each program's breakpoints in a list sorted by line and carries them through edits. An
 * edit changes only the line a breakpoint is on; the lines it was bound to in earlier loads stay
 * as they were. Splice turns a replaced block into moves for Move to apply, BindToText records the
 * present lines under a load, and InForce and BoundTo answer from those records, not from the
 * present line. A program whose last breakpoint goes loses its entry too.
 */
#include "session/line_breakpoints.h"

#include <algorithm>

namespace edsac {

namespace {

void SortByLine(std::vector<LineBreakpoint>& lines) {
    std::sort(lines.begin(), lines.end(),
              [](const LineBreakpoint& a, const LineBreakpoint& b) { return a.line < b.line; });
}

}  // namespace

std::vector<LineBreakpoint> LineBreakpoints::Of(ProgramId program) const {
    const auto it = book_.find(program);
    return it == book_.end() ? std::vector<LineBreakpoint>{} : it->second;
}

// The pointer is into the program's list, so adding, removing or moving breakpoints there can
// leave it dangling.
const LineBreakpoint* LineBreakpoints::Find(ProgramId program, int line) const {
    const auto it = book_.find(program);
    if (it == book_.end()) return nullptr;
    for (const LineBreakpoint& b : it->second)
        if (b.line == line) return &b;
    return nullptr;
}

bool LineBreakpoints::Any() const {
    return std::any_of(book_.begin(), book_.end(), [](const auto& entry) { return !entry.second.empty(); });
}

bool LineBreakpoints::Add(ProgramId program, int line, std::map<std::uint64_t, int> bound) {
    // Checked before book_[program], which would create an empty entry even for a refused line.
    if (line < 0 || Find(program, line)) return false;
    std::vector<LineBreakpoint>& lines = book_[program];
    lines.push_back({line, std::move(bound), true});
    SortByLine(lines);
    return true;
}

bool LineBreakpoints::Remove(ProgramId program, int line) {
    const auto it = book_.find(program);
    if (it == book_.end()) return false;
    std::vector<LineBreakpoint>& lines = it->second;
    const auto found =
        std::find_if(lines.begin(), lines.end(), [line](const LineBreakpoint& b) { return b.line == line; });
    if (found == lines.end()) return false;
    lines.erase(found);
    if (lines.empty()) book_.erase(it);
    return true;
}

// False also when the breakpoint is already in the state asked for, so true means a real change.
bool LineBreakpoints::SetEnabled(ProgramId program, int line, bool enabled) {
    const auto it = book_.find(program);
    if (it == book_.end()) return false;
    for (LineBreakpoint& b : it->second)
        if (b.line == line && b.enabled != enabled) {
            b.enabled = enabled;
            return true;
        }
    return false;
}

bool LineBreakpoints::Move(ProgramId program, const std::vector<LineMove>& moves) {
    const auto it = book_.find(program);
    if (it == book_.end()) return false;
    std::vector<LineBreakpoint> moved;
    bool changed = false;
    // Each is looked up by its old line and put in a new list, so moves 3 to 4 and 4 to 3 together
    // swap the two.
    for (const LineBreakpoint& b : it->second) {
        const auto move =
            std::find_if(moves.begin(), moves.end(), [&b](const LineMove& m) { return m.from == b.line; });
        if (move == moves.end() || move->to == b.line) {
            moved.push_back(b);
            continue;
        }
        changed = true;
        if (move->to < 0) continue;
        LineBreakpoint carried = b;
        carried.line = move->to;
        moved.push_back(carried);
    }
    if (!changed) return false;
    // Two carried onto one line are one breakpoint.
    SortByLine(moved);
    // Unique compares neighbours only, hence the sort first. The one dropped takes its bindings
    // and enabled flag with it.
    moved.erase(std::unique(moved.begin(), moved.end(),
                            [](const LineBreakpoint& a, const LineBreakpoint& b) { return a.line == b.line; }),
                moved.end());
    if (moved.empty())
        book_.erase(it);
    else
        it->second = std::move(moved);
    return true;
}

bool LineBreakpoints::Splice(ProgramId program, int first, int removed, int inserted) {
    const auto it = book_.find(program);
    if (it == book_.end() || removed == inserted) return false;
    std::vector<LineMove> moves;
    for (const LineBreakpoint& b : it->second) {
        if (b.line < first) continue;
        if (b.line >= first + removed)
            moves.push_back({b.line, b.line + inserted - removed});
        else if (b.line - first >= inserted)
            moves.push_back({b.line, -1});
    }
    return Move(program, moves);
}

void LineBreakpoints::BindToText(ProgramId program, std::uint64_t load) {
    const auto it = book_.find(program);
    if (it == book_.end()) return;
    // Bindings to other loads stay beside this one.
    for (LineBreakpoint& b : it->second) b.bound[load] = b.line;
}

std::vector<LineBinding> LineBreakpoints::InForce() const {
    std::vector<LineBinding> bindings;
    for (const auto& [program, marks] : book_)
        for (const LineBreakpoint& b : marks)
            if (b.enabled)
                for (const auto& [load, line] : b.bound) bindings.push_back({load, {program, line}});
    return bindings;
}

const LineBreakpoint* LineBreakpoints::BoundTo(std::uint64_t load, const TapeLine& line) const {
    const auto it = book_.find(line.tape);
    if (it == book_.end()) return nullptr;
    // Turned-off breakpoints are found too.
    for (const LineBreakpoint& b : it->second)
        if (b.BoundIn(load) == line.line) return &b;
    return nullptr;
}

}  // namespace edsac
