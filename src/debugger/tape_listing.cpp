/*
 * Finds which store cells each tape line filled, and lays the lines out as a listing. The cells
 * come either from the machine's load map or from a trial load of the text; both give the same
 * map, so TapeListing works alike on either. Lines are counted from 0 throughout and become
 * 1-based only when printed.
 */
#include "debugger/tape_listing.h"

#include <algorithm>

#include "core/edsac.h"
#include "debugger/tape_lines.h"
#include "session/debug_session.h"

namespace edsac {

namespace {

// Least widths: a longer number or cell text is printed whole and pushes the rest of its row
// right.
constexpr int kLineWidth = 4;
constexpr std::size_t kCellsWidth = 9;  // "1020-1023"

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

// Walks the store upwards, so each line's cells are already in the increasing order CellsText
// needs.
LineCells LoadedLineCells(const DebugSession& session, ProgramId tape) {
    LineCells cells;
    const LoadMap& map = session.Machine().machine.Map();
    for (int address = 0; address < kStoreSize; ++address) {
        if (!map.Has(address)) continue;
        const TapeSpan& span = map.At(address).span;
        if (span.tape == tape) cells[span.line].push_back(address);
    }
    return cells;
}

LineCells CheckedLineCells(const std::string& text, const TapeCheckOptions& options, std::string& stop) {
    const TapeCheck check = CheckTape(text, options);
    LineCells cells;
    for (const LoadedWord& word : check.words) {
        std::vector<int>& line = cells[word.line];
        // A cell the line filled twice is kept once; CellsText would print the repeat as "64,64".
        if (std::find(line.begin(), line.end(), word.address) == line.end()) line.push_back(word.address);
    }
    // CellsText joins only neighbours that rise by one: unsorted 66, 64, 65 would print as
    // "66,64-65", not "64-66".
    for (auto& [line, addresses] : cells) std::sort(addresses.begin(), addresses.end());
    stop.clear();
    if (check.Failed() && !check.message.empty())
        stop = "A load of the tape stops at line " + std::to_string(check.errorLine + 1) + ": " + check.message;
    return cells;
}

std::string CellsText(const std::vector<int>& cells) {
    std::string text;
    // For 64, 65, 66, 70: j runs from 0 to 2 and gives "64-66", then i = 3 gives "70". An empty
    // list gives empty text.
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t j = i;
        while (j + 1 < cells.size() && cells[j + 1] == cells[j] + 1) ++j;
        if (!text.empty()) text += ',';
        text += std::to_string(cells[i]);
        if (j > i) text += '-' + std::to_string(cells[j]);
        i = j + 1;
    }
    return text;
}

std::vector<std::string> TapeListing(const TapeLines& lines, int first, int last, const LineCells& cells,
                                     const ListingMarks& marks) {
    std::vector<std::string> listing;
    for (int line = first; line <= last; ++line) {
        const bool breakpoint =
            std::find(marks.breakpoints.begin(), marks.breakpoints.end(), line) != marks.breakpoints.end();
        const auto given = cells.find(line);
        std::string cellsText = given == cells.end() ? std::string() : CellsText(given->second);
        // Pads short cell text with spaces; the max keeps resize from cutting off a longer one.
        cellsText.resize(std::max(cellsText.size(), kCellsWidth), ' ');
        std::string text = std::string(breakpoint ? "*" : " ") + (line == marks.running ? ">" : " ");
        text += RightAligned(std::to_string(line + 1), kLineWidth) + "  " + cellsText + "  " + lines.Line(line);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        listing.push_back(text);
    }
    return listing;
}

}  // namespace edsac
