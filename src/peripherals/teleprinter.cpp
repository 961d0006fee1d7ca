/*
 * Models the printer's carriage, shift and paper, and keeps the paper within a bound on lines and
 * characters. PrintCode sends each code to the literal or the normal path, both of which write
 * into the last line and move down through FeedLine, where old lines are torn off the top.
 * characters_ must equal the summed length of the kept lines, so whatever changes a line adjusts
 * it too. Mark and CutBackTo let a history return to an earlier or later moment without storing
 * the paper.
 */
#include "peripherals/teleprinter.h"

#include "host/host.h"

#include <limits>

namespace edsac {

namespace {

using tape_code::kBell;
using tape_code::kBlank;
using tape_code::kCarriageReturn;
using tape_code::kFigureShift;
using tape_code::kLetterShift;
using tape_code::kLineFeed;
using tape_code::kSpace;

constexpr int kHorizontalScrollColumn = 35;

}  // namespace

void Teleprinter::PrintCode(int code) {
    // Only the low five bits count, which keeps the index into the 32-entry literal table in
    // range.
    code &= 31;
    if (literal_)
        PrintLiteral(code);
    else
        PrintNormal(code);
    host_.PaperChanged();
}

void Teleprinter::PrintNormal(int code) {
    paper_.HasOutput = true;
    host_.UpdateMenus();
    switch (code) {
        case kFigureShift: shift_ = TeleprinterShift::Figures; return;
        case kLetterShift: shift_ = TeleprinterShift::Letters; return;
        case kBlank: return;
        case kCarriageReturn:
            host_.PlaySoundEffect(kSoundCarriageReturn);
            paper_.Column = 1;
            printColumnCount_ = 0;
            return;
        case kLineFeed:
            host_.PlaySoundEffect(kSoundLineFeed);
            FeedLine();
            return;
        default: break;
    }
    // The same code in letter shift falls through and prints a character.
    if (code == kBell && shift_ == TeleprinterShift::Figures) {
        host_.PlaySoundEffect(kSoundTeleprinterBell);
        return;
    }
    // A space moves the carriage and leaves what stands under it visible.
    if (code != kSpace) PrintCharacter(OutputCharacter(code, shift_));
    // The column stops at the margin while the count goes on until the next carriage return; it
    // stops at the largest int instead of overflowing.
    if (paper_.Column < kRightMargin) ++paper_.Column;
    if (printColumnCount_ < std::numeric_limits<int>::max()) ++printColumnCount_;
    if (printColumnCount_ >= kHorizontalScrollColumn) paper_.HorizontalScrollBar = true;
    host_.PlaySoundEffect(code == kSpace ? kSoundSpace : kSoundPrint);
}

void Teleprinter::PrintCharacter(char32_t c) {
    std::u32string& line = paper_.Lines[paper_.Line - 1];
    const auto at = static_cast<std::size_t>(paper_.Column - 1);
    const std::size_t before = line.size();
    // Spaces and line feeds can leave the carriage beyond the text, so the gap is filled: column 5
    // on "AB" pads to five places and writes into the fifth.
    if (line.size() <= at) line.resize(at + 1, U' ');
    line[at] = c;
    characters_ += line.size() - before;
}

void Teleprinter::PrintLiteral(int code) {
    std::u32string& line = paper_.Lines[paper_.Line - 1];
    const auto at = static_cast<std::size_t>(paper_.Column - 1);
    const std::size_t before = line.size();
    if (line.size() < at) line.resize(at, U' ');
    // Literal output inserts and pushes later text right, where normal printing overwrites. Shift
    // codes appear here as symbols and leave shift_ alone.
    line.insert(at, 1, static_cast<char32_t>(kLiteralCodeTable[code]));
    characters_ += line.size() - before;
    ++paper_.Column;
    // The print line is always the paper's last: a new line is added only
    // by moving down onto it.
    if (++literalGroupCount_ == 5) {
        literalGroupCount_ = 1;
        FeedLine();
        paper_.Column = 1;
    }
}

// The column is left alone, so the next character lands below and to the right of the last one
// unless a carriage return comes too.
void Teleprinter::FeedLine() {
    paper_.Lines.emplace_back();
    ++paper_.Line;
    DropLinesOverTheBound();
}

bool Teleprinter::DropLinesOverTheBound() {
    // The default of 100,000 lines allows 8,000,000 characters. Many long lines can therefore push
    // old ones off before the line limit is reached.
    const std::size_t keptCharacters = keptLines_ * kKeptCharactersPerLine;
    bool dropped = false;
    // The print line stays whatever its length: the margin bounds it.
    while (paper_.Lines.size() > keptLines_ || (characters_ > keptCharacters && paper_.Lines.size() > 1)) {
        TearOffTopLine();
        dropped = true;
    }
    return dropped;
}

void Teleprinter::DropFinishedLines() {
    while (paper_.Lines.size() > 1) TearOffTopLine();
}

void Teleprinter::TearOffTopLine() {
    // The length must be taken off before the line is gone. Line falls as DroppedLines rises, so a
    // line's number since the last discard does not change.
    characters_ -= paper_.Lines.front().size();
    paper_.Lines.pop_front();
    --paper_.Line;
    ++paper_.DroppedLines;
}

// The print line's number is an int.
std::size_t Teleprinter::Bounded(std::size_t lines) {
    constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return lines < 1 ? 1 : lines > kMost ? kMost : lines;
}

void Teleprinter::SetKeptLines(std::size_t lines) {
    keptLines_ = Bounded(lines);
    if (DropLinesOverTheBound()) host_.PaperChanged();
}

void Teleprinter::DiscardOutput() {
    // Once shown, the horizontal scroll bar stays.
    const bool scrollBar = paper_.HorizontalScrollBar;
    // A fresh paper has one empty line, which the printing methods rely on. The shift and the
    // literal mode are the machine's state and stay as they are.
    paper_ = TeleprinterPaper{};
    paper_.HorizontalScrollBar = scrollBar;
    characters_ = 0;
    printColumnCount_ = 0;
    literalGroupCount_ = 1;
    host_.PaperChanged();
    host_.UpdateMenus();
}

PaperMark Teleprinter::Mark() const {
    // With 3 lines dropped and 5 kept this is 8, a total that does not change when more lines are
    // torn off the top.
    return {paper_.DroppedLines + paper_.Lines.size(),
            paper_.Lines.back(),
            paper_.Column,
            paper_.HasOutput,
            paper_.HorizontalScrollBar,
            shift_,
            printColumnCount_,
            literalGroupCount_};
}

// Works in line totals that include dropped lines. Newer lines come off the bottom; if the paper
// is then too short, the missing ones are copied from the later paper; last, the print line and
// carriage are restored from the mark.
void Teleprinter::CutBackTo(const PaperMark& mark, const TeleprinterPaper* later) {
    const auto total = [&] { return paper_.DroppedLines + paper_.Lines.size(); };
    while (!paper_.Lines.empty() && total() > mark.lines) {
        characters_ -= paper_.Lines.back().size();
        paper_.Lines.pop_back();
    }
    const auto laterLine = [&](std::uint64_t index) -> const std::u32string* {
        // index is zero-based from the last discard, so the later paper's dropped lines must be
        // subtracted to find its place there.
        if (!later || index < later->DroppedLines || index >= later->DroppedLines + later->Lines.size()) return nullptr;
        return &later->Lines[static_cast<std::size_t>(index - later->DroppedLines)];
    };
    if (!paper_.Lines.empty() && total() < mark.lines) {
        // The print line was finished later on: it is as the later paper has it.
        if (const std::u32string* line = laterLine(total() - 1)) {
            // Unsigned wrap-around keeps the sum right even if the later line were shorter.
            characters_ += line->size() - paper_.Lines.back().size();
            paper_.Lines.back() = *line;
        } else {
            characters_ = 0;
            paper_.Lines.clear();
        }
    }
    while (!paper_.Lines.empty() && total() < mark.lines) {
        const std::u32string* line = laterLine(total());
        if (!line) {
            // A line the later paper lacks would leave a gap, and kept lines must be consecutive,
            // so everything above goes.
            characters_ = 0;
            paper_.Lines.clear();
            break;
        }
        paper_.Lines.push_back(*line);
        characters_ += line->size();
    }
    if (paper_.Lines.empty()) {
        paper_.Lines.emplace_back();
        // For a mark at 50 lines, 49 count as dropped and the one empty line becomes the fiftieth.
        paper_.DroppedLines = mark.lines - 1;
    } else if (total() < mark.lines) {
        paper_.DroppedLines = mark.lines - paper_.Lines.size();
    }
    characters_ -= paper_.Lines.back().size();
    // Needed even for a line copied from the later paper, which may have been printed on after the
    // mark.
    paper_.Lines.back() = mark.printLine;
    characters_ += mark.printLine.size();
    paper_.Line = static_cast<int>(paper_.Lines.size());
    paper_.Column = mark.column;
    paper_.HasOutput = mark.hasOutput;
    paper_.HorizontalScrollBar = mark.horizontalScrollBar;
    shift_ = mark.shift;
    printColumnCount_ = mark.printColumnCount;
    literalGroupCount_ = mark.literalGroupCount;
    // Comes after Line is set, since tearing off a line lowers it.
    DropLinesOverTheBound();
    host_.PaperChanged();
    host_.UpdateMenus();
}

// Writes one to three bytes a character, enough for code points up to U+FFFF: 0xa3 becomes c2 a3.
std::string ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

std::u32string DroppedLinesNotice(const TeleprinterPaper& paper) {
    if (paper.DroppedLines == 0) return {};
    // Short enough to read whole in the pane at its smallest. In square
    // brackets, a comment to the tape reader: saved output read back as a
    // tape is not spoilt by it.
    const std::string count = std::to_string(paper.DroppedLines);
    std::u32string notice = U"[";
    // Decimal digits are ASCII, so each char widens directly to the same code point.
    notice.append(count.begin(), count.end());
    notice += paper.DroppedLines == 1 ? U" earlier line dropped]" : U" earlier lines dropped]";
    return notice;
}

std::string Teleprinter::OutputText() const {
    std::string text;
    if (paper_.DroppedLines) text = ToUtf8(DroppedLinesNotice(paper_)) + '\n';
    for (std::size_t i = 0; i < paper_.Lines.size(); ++i) {
        // The break goes before each line but the first, so the text does not gain one at its end.
        if (i) text += '\n';
        text += ToUtf8(paper_.Lines[i]);
    }
    return text;
}

}  // namespace edsac
