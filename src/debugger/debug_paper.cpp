/*
 * Turns the teleprinter's paper into replies by comparing a running count of shown lines with the
 * count of finished ones. Both counts include lines dropped from the top, so they stay comparable
 * as the paper is trimmed.
 */
#include "debugger/debug_paper.h"

#include <algorithm>

#include "debugger/debug_output.h"
#include "peripherals/teleprinter.h"

namespace edsac {

namespace {

// Lines above the print line, counted from the top of the paper.
std::uint64_t FinishedLines(const TeleprinterPaper& paper) {
    // Line counts from 1 within the kept lines: with 3 dropped and Line at 5, 7 lines are
    // finished.
    return paper.DroppedLines + static_cast<std::uint64_t>(paper.Line - 1);
}

}  // namespace

void DebugPaper::ShowFinished(const Teleprinter& teleprinter, DebugOutput& out) {
    const TeleprinterPaper& paper = teleprinter.Paper();
    const std::uint64_t finished = FinishedLines(paper);
    // Lines dropped before they were shown are skipped; without this the index below would wrap
    // round.
    shown_ = std::max(shown_, paper.DroppedLines);
    for (; shown_ < finished; ++shown_) {
        const std::u32string& line = paper.Lines[static_cast<std::size_t>(shown_ - paper.DroppedLines)];
        if (shown_ == unfinished_ && line == unfinishedText_) continue;
        out.Say(ToUtf8(line));
    }
}

void DebugPaper::ShowAtStop(const Teleprinter& teleprinter, DebugOutput& out) {
    ShowFinished(teleprinter, out);
    const TeleprinterPaper& paper = teleprinter.Paper();
    const std::uint64_t printLine = FinishedLines(paper);
    const std::u32string& text = paper.Lines.back();
    // A print line that has grown since the last stop is printed again whole.
    if (text.empty() || (printLine == unfinished_ && text == unfinishedText_)) return;
    out.Say(ToUtf8(text));
    unfinished_ = printLine;
    unfinishedText_ = text;
}

void DebugPaper::RunsFromHere(const Teleprinter& teleprinter) {
    const std::uint64_t finished = FinishedLines(teleprinter.Paper());
    if (shown_ <= finished) return;
    // The run prints the print line afresh too.
    shown_ = finished;
    // A remembered line at or past the print line is forgotten, or the same text printed afresh
    // would be skipped.
    if (unfinished_ != kNone && unfinished_ >= finished) unfinished_ = kNone;
}

}  // namespace edsac
