// The teleprinter: turns the codes that output orders send into characters,
// shift changes and carriage movements on its paper. It behaves like a real
// one: carriage return and line feed are separate movements, and a character
// printed over a written line replaces what stands there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "peripherals/tape_code.h"

namespace edsac {

class Host;

// The paper, as the output pane shows it. The print position is the
// teleprinter's own and is kept apart from any caret of a view. Only the
// latest lines are kept: the ones above them have been torn off, and
// DroppedLines counts them, so that a line's number since the last discard
// is DroppedLines + its index in Lines.
struct TeleprinterPaper {
    std::deque<std::u32string> Lines{U""};
    std::uint64_t DroppedLines = 0;
    int Line = 1;    // 1-based in Lines; always the last line
    int Column = 1;  // 1-based, up to the right margin; may lie beyond the end of its line
    bool HasOutput = false;
    bool HorizontalScrollBar = false;  // on from the 35th character of a line
};

// What the history keeps of the paper at a moment: no copy of it, since
// only its print line can change once printed (the lines above it are
// final), but how many lines it had and that line as it stood, with the
// carriage and the shift.
struct PaperMark {
    std::uint64_t lines = 1;  // DroppedLines + the lines on the paper
    std::u32string printLine;
    int column = 1;
    bool hasOutput = false;
    bool horizontalScrollBar = false;
    TeleprinterShift shift = TeleprinterShift::Letters;
    int printColumnCount = 0;
    int literalGroupCount = 1;
};

class Teleprinter {
public:
    // Enough to scroll back through any program's results, and little
    // enough that a program printing for ever does not fill the memory.
    static constexpr std::size_t kDesktopKeptLines = 100'000;
    // Long lines take their room: the paper keeps no more text than this
    // many characters a line would make of its kept lines.
    static constexpr std::size_t kKeptCharactersPerLine = 80;
    // Where the carriage stops; characters sent beyond print over the last
    // column, as on a real machine, so that a program that never ends a
    // line does not grow it for ever. Far wider than any real carriage.
    static constexpr int kRightMargin = 10'000;

    explicit Teleprinter(Host& host, std::size_t keptLines = kDesktopKeptLines) : host_(host) {
        keptLines_ = Bounded(keptLines);
    }

    // The most lines the paper keeps, the print line included (at least
    // one); lines above go as new ones come.
    void SetKeptLines(std::size_t lines);
    std::size_t KeptLines() const { return keptLines_; }

    void PrintCode(int code);
    void DiscardOutput();

    bool LiteralOutput() const { return literal_; }
    void SetLiteralOutput(bool on) { literal_ = on; }
    TeleprinterShift Shift() const { return shift_; }
    void SetShift(TeleprinterShift shift) { shift_ = shift; }
    int PrintColumnCount() const { return printColumnCount_; }

    const TeleprinterPaper& Paper() const { return paper_; }
    PaperMark Mark() const;
    // Puts the paper as it was at the mark: the lines printed since are
    // torn off and the print line is as it stood. A mark further on than
    // the paper takes the lines up to it from `later`, a paper of the same
    // run that went further, where it has them. Lines neither has (dropped
    // over the bound, or taken off by edsac-run) are counted as dropped.
    void CutBackTo(const PaperMark& mark, const TeleprinterPaper* later = nullptr);
    // Takes the lines above the print line, which no later code can change,
    // off the paper: the print line becomes line 1. For edsac-run, which has
    // written them out and keeps none of the paper.
    void DropFinishedLines();
    // The paper's lines joined by "\n", in UTF-8, below the notice of what
    // was dropped when lines were: what saving and printing the output give.
    std::string OutputText() const;

private:
    void PrintNormal(int code);
    void PrintLiteral(int code);
    void PrintCharacter(char32_t c);
    void FeedLine();
    // True when lines went.
    bool DropLinesOverTheBound();
    void TearOffTopLine();
    static std::size_t Bounded(std::size_t lines);

    Host& host_;
    TeleprinterPaper paper_;
    std::size_t keptLines_ = kDesktopKeptLines;
    std::size_t characters_ = 0;  // on the kept paper
    TeleprinterShift shift_ = TeleprinterShift::Letters;
    bool literal_ = false;
    int printColumnCount_ = 0;
    int literalGroupCount_ = 1;
};

// UTF-8 of a line of paper.
std::string ToUtf8(const std::u32string& text);

// The line that stands above the kept paper once lines were dropped, saying
// how many; empty while none were.
std::u32string DroppedLinesNotice(const TeleprinterPaper& paper);

}  // namespace edsac
