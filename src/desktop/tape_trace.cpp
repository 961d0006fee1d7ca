/*
 * Keeps line breakpoints, the running line and the profile in step with the machine, and signals
 * observers once the new state can be read. Line breakpoints exist twice: as tape lines in the
 * machine's list and as marks on addresses in its stop points, which Rebind derives from the list
 * through the load map. The running line is a copy made by CameToRest and dropped by Moving. The
 * profile counts by address and is summed into lines only on request.
 */
#include "desktop/tape_trace.h"

#include <algorithm>

namespace edsac {

TapeTrace::TapeTrace(Edsac& edsac, Settings& settings, QObject* parent)
    : QObject(parent), edsac_(edsac), settings_(settings) {}

std::vector<int> TapeTrace::LineBreakpoints(ProgramId program) const {
    std::vector<int> lines;
    for (const TapeLine& line : edsac_.machine.LineBreakpoints())
        if (line.tape == program) lines.push_back(line.line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool TapeTrace::HasLineBreakpoint(ProgramId program, int line) const {
    const std::vector<TapeLine>& lines = edsac_.machine.LineBreakpoints();
    return std::find(lines.begin(), lines.end(), TapeLine{program, line}) != lines.end();
}

void TapeTrace::SetLineBreakpoint(ProgramId program, int line, bool on) {
    // Asking for the state a line already has changes nothing and sends no signal, so observers
    // hear of real changes only.
    if (program == 0 || line < 0 || HasLineBreakpoint(program, line) == on) return;
    edsac_.machine.SetLineBreakpoint({program, line}, on);
    emit lineBreakpointsChanged(program);
}

void TapeTrace::MoveLineBreakpoints(ProgramId program, const std::vector<int>& lines) {
    const std::vector<int> before = LineBreakpoints(program);
    std::vector<int> after = lines;
    // LineBreakpoints returns a sorted list, so the new lines are sorted and stripped of
    // duplicates before the two are compared: {7, 3, 3} becomes {3, 7} and equals an existing {3,
    // 7}.
    std::sort(after.begin(), after.end());
    after.erase(std::unique(after.begin(), after.end()), after.end());
    if (after == before) return;
    // Off first, so that a line that moves onto another's old number binds
    // afresh to the cells of its new number.
    for (int line : before) edsac_.machine.SetLineBreakpoint({program, line}, false);
    for (int line : after)
        if (line >= 0) edsac_.machine.SetLineBreakpoint({program, line}, true);
    emit lineBreakpointsChanged(program);
}

// An empty list takes off all the program's lines; a program that had none causes no signal.
void TapeTrace::ForgetProgram(ProgramId program) { MoveLineBreakpoints(program, {}); }

void TapeTrace::ClearLineBreakpoints() {
    // The programs are gathered before the list is emptied, because afterwards nothing tells whom
    // to notify. Each is named once, however many lines it had.
    std::vector<ProgramId> programs;
    for (const TapeLine& line : edsac_.machine.LineBreakpoints())
        if (std::find(programs.begin(), programs.end(), line.tape) == programs.end()) programs.push_back(line.tape);
    edsac_.machine.ClearLineBreakpoints();
    for (ProgramId program : programs) emit lineBreakpointsChanged(program);
}

std::optional<TapeLine> TapeTrace::LineBreakpointAt(int address) const {
    if (!edsac_.machine.Points().LineBreakpoint(address)) return std::nullopt;
    // The mark on the address does not say which line put it there. The load map supplies the
    // line, which must still be in the machine's list to be returned.
    const TapeSpan& span = edsac_.machine.Map().At(address).span;
    const TapeLine line{span.tape, span.line};
    if (!span.Valid() || !HasLineBreakpoint(line.tape, line.line)) return std::nullopt;
    return line;
}

bool TapeTrace::TakeOffLineBreakpointAt(int address) {
    const std::optional<TapeLine> line = LineBreakpointAt(address);
    if (!line) return false;
    SetLineBreakpoint(line->tape, line->line, false);
    return true;
}

void TapeTrace::Rebind() {
    StopPoints& points = edsac_.machine.Points();
    for (int a : points.LineBreakpoints()) points.SetLineBreakpoint(a, false);
    const LoadMap& map = edsac_.machine.Map();
    for (const TapeLine& line : edsac_.machine.LineBreakpoints())
        for (int a : map.CellsOf(line)) points.SetLineBreakpoint(a, true);
}

void TapeTrace::CameToRest() {
    // The mask keeps the address inside the store, wrapping it round; this holds only while
    // kStoreSize is a power of two.
    const int address = edsac_.state.SequenceControlTank & (kStoreSize - 1);
    const LoadMap& map = edsac_.machine.Map();
    RunningLine now;
    if (map.Has(address)) {
        now.span = map.At(address).span;
        now.address = address;
        now.changed = map.ChangedSinceLoading(address, edsac_.state);
        now.word = edsac_.state.Store[address];
    }
    // Assigned even when no tape gave the cell, so that the line of an earlier rest does not
    // linger.
    running_ = now;
    emit runningLineChanged();
    if (Profiling()) emit profileChanged();
}

void TapeTrace::Moving() {
    if (!running_.Valid()) return;
    running_ = {};
    emit runningLineChanged();
}

void TapeTrace::SetProfiling(bool on) {
    // The setting is stored before the early return, since Profiling tells what is attached to the
    // machine and not what the user chose. Turning the profile on here keeps the old counts;
    // Started clears them.
    settings_.Profile = on;
    if (on == Profiling()) return;
    edsac_.machine.SetProfile(on ? &profile_ : nullptr);
    emit profileChanged();
}

void TapeTrace::Started() {
    profile_.Clear();
    edsac_.machine.SetProfile(settings_.Profile ? &profile_ : nullptr);
    emit profileChanged();
}

std::map<int, std::uint64_t> TapeTrace::LineCounts(ProgramId program) const {
    std::map<int, std::uint64_t> counts;
    // With the profile detached, profile_ may still hold earlier counts, which are not reported.
    if (!Profiling()) return counts;
    const LoadMap& map = edsac_.machine.Map();
    for (int a = 0; a < kStoreSize; ++a) {
        const std::uint64_t orders = profile_.At(a).orders;
        if (orders == 0 || !map.Has(a)) continue;
        const TapeSpan& span = map.At(a).span;
        if (span.tape == program) counts[span.line] += orders;
    }
    return counts;
}

QString TapeTrace::CellLineText(int address) const {
    const LoadMap& map = edsac_.machine.Map();
    if (!map.Has(address)) return {};
    const TapeSpan& span = map.At(address).span;
    const QString name = TapeName(span.tape);
    const QString line = QString::number(span.line + 1);
    return name.isEmpty() ? QStringLiteral("line ") + line : name + QLatin1Char(':') + line;
}

}  // namespace edsac
