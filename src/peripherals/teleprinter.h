// The teleprinter: turns the codes that output orders send into characters,
// shift changes and carriage movements on its paper. It behaves like a real
// one: carriage return and line feed are separate movements, and a character
// printed over a written line replaces what stands there.
#pragma once

#include <string>
#include <vector>

namespace edsac {

class Host;

enum class TeleprinterShift { Letters, Figures };

// The paper, as the output pane shows it. The print position is the
// teleprinter's own and is kept apart from any caret of a view.
struct TeleprinterPaper {
    std::vector<std::u32string> Lines{U""};
    int Line = 1;    // 1-based; always the last line
    int Column = 1;  // 1-based; may lie beyond the end of its line
    bool HasOutput = false;
    bool HorizontalScrollBar = false;  // on from the 35th character of a line
};

class Teleprinter {
public:
    explicit Teleprinter(Host& host) : host_(host) {}

    void PrintCode(int code);
    void DiscardOutput();

    bool LiteralOutput() const { return literal_; }
    void SetLiteralOutput(bool on) { literal_ = on; }
    TeleprinterShift Shift() const { return shift_; }
    void SetShift(TeleprinterShift shift) { shift_ = shift; }
    int PrintColumnCount() const { return printColumnCount_; }

    const TeleprinterPaper& Paper() const { return paper_; }
    // Takes the lines above the print line, which no later code can change,
    // off the paper: the print line becomes line 1. For edsac-run, which has
    // written them out and keeps none of the paper.
    void DropFinishedLines() {
        paper_.Lines.erase(paper_.Lines.begin(), paper_.Lines.end() - 1);
        paper_.Line = 1;
    }
    // The paper's lines joined by "\n", in UTF-8.
    std::string OutputText() const;

private:
    void PrintNormal(int code);
    void PrintLiteral(int code);
    void PrintCharacter(char32_t c);

    Host& host_;
    TeleprinterPaper paper_;
    TeleprinterShift shift_ = TeleprinterShift::Letters;
    bool literal_ = false;
    int printColumnCount_ = 0;
    int literalGroupCount_ = 1;
};

// The character a printable code gives in a shift (0 for codes that print
// nothing there).
char32_t OutputCharacter(int code, TeleprinterShift shift);
// The tape symbol of each code: what literal output prints, and what the
// tape reader reads as the code.
inline constexpr char kLiteralCodeTable[] = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV";

// UTF-8 of a line of paper.
std::string ToUtf8(const std::u32string& text);

}  // namespace edsac
