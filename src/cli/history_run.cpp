/*
 * Answers questions about a finished run from its history and can put the machine back to an
 * earlier order. FinishHistory drives the rest: it tells the last writers while the history still
 * stands at the run's end, then moves the machine back, then joins the held paper to what the
 * teleprinter holds. That order matters, because going back changes the position, the stop and the
 * paper that the later steps read.
 */
#include "cli/history_run.h"

#include <algorithm>

#include "cli/paper_writer.h"
#include "cli/trace_buffer.h"
#include "core/edsac.h"
#include "core/history.h"
#include "core/word_text.h"

namespace edsac {

namespace {

// " (tape line 12)", " (line 12 of b.txt)" or nothing.
std::string TapeLineOf(const Edsac& e, int address, const std::vector<std::string>& tapeNames) {
    const TapeSpan& span = e.machine.Map().At(address).span;
    if (!span.Valid()) return {};
    const std::string line = std::to_string(span.line + 1);
    // The headless host numbers its tapes from 1, in the order given.
    if (tapeNames.size() > 1 && span.tape >= 1 && span.tape <= tapeNames.size())
        return " (line " + line + " of " + tapeNames[span.tape - 1] + ")";
    // Also the answer when several tapes were given but the span's tape number matches none of
    // them.
    return " (tape line " + line + ")";
}

}  // namespace

std::vector<std::string> LastWriterLines(Edsac& e, History& history, const std::vector<int>& cells, int initialOrders,
                                         const std::vector<std::string>& tapeNames) {
    std::vector<std::string> lines;
    for (const int cell : cells) {
        const std::optional<CellWrite> write = history.LastWriter(cell, history.Now());
        std::string line = "Cell " + std::to_string(cell);
        if (!write) {
            lines.push_back(line + " not written in the run");
            continue;
        }
        line += " last written at order " + std::to_string(write->order) + " by the order at " +
                std::to_string(write->address) + ": " + OrderText(write->word, initialOrders);
        lines.push_back(line + TapeLineOf(e, write->address, tapeNames));
    }
    return lines;
}

std::string GoBack(Edsac& e, History& history, std::uint64_t orders, int initialOrders) {
    const std::uint64_t now = history.Now();
    // The count is capped before it is subtracted, since unsigned numbers would wrap below the
    // start. From 1811 with a start of 0, 25 orders lead to 1786; from 10, the same 25 are cut to
    // 10 and lead to 0.
    const std::uint64_t target = now - std::min(orders, now - history.Begin());
    history.GoTo(target);
    const int next = e.state.SequenceControlTank & (kStoreSize - 1);
    std::string line = "Back " + std::to_string(now - target) + (now - target == 1 ? " order" : " orders");
    if (now - target < orders) line += " (the start of the run)";
    return line + " at order " + std::to_string(target) + "; next order at " + std::to_string(next) + ": " +
           OrderText(e.state.Store[next], initialOrders);
}

bool FinishHistory(const RunOptions& o, Edsac& e, History& history, const std::string& held, PaperWriter& paper,
                   TraceBuffer& messages, StopReason& stop) {
    // Must come before GoBack: LastWriterLines searches back from the history's present position.
    for (const std::string& line : LastWriterLines(e, history, o.lastWriters, o.initialOrders, o.tapes))
        messages.AddMessage(line);
    if (!o.back) return true;
    messages.AddMessage(GoBack(e, history, *o.back, o.initialOrders));
    // A StopButton stop found after going back is told as OrderLimit, which StopName turns into
    // "limit".
    stop = e.machine.LastStop() == StopReason::StopButton ? StopReason::OrderLimit : e.machine.LastStop();
    Teleprinter& teleprinter = e.teleprinter;
    // Oldest paper first: the held lines, then the teleprinter's finished lines, then its
    // unfinished one. The first failed write skips the others.
    return paper.Write(HeldPaperBefore(held, teleprinter)) && paper.WriteFinishedLines(teleprinter) &&
           paper.WriteRest(teleprinter);
}

// Walks over as many line ends as the teleprinter has dropped lines. With 2 dropped and held lines
// of 5 characters, line ends included, the cut moves from 0 to 5 to 10; later lines are left out
// because the teleprinter supplies its own.
std::string HeldPaperBefore(const std::string& held, const Teleprinter& teleprinter) {
    std::uint64_t lines = teleprinter.Paper().DroppedLines;
    std::size_t end = 0;
    while (lines > 0 && end < held.size()) {
        const std::size_t lineEnd = held.find('\n', end);
        if (lineEnd == std::string::npos) break;
        end = lineEnd + 1;
        --lines;
    }
    return held.substr(0, end);
}

}  // namespace edsac
