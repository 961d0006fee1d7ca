// A tape's text as the debugger edits it: its lines, split at any line
// break (CR LF, LF or a lone CR) as the reader and the editor count them,
// and joined again with the break the text used, so that a tape written
// back after an edit differs from the file only in the lines edited.
#pragma once

#include <string>
#include <vector>

namespace edsac {

class TapeLines {
public:
    explicit TapeLines(const std::string& text);

    // Lines as the reader counts them: a break at the very end starts no
    // other line (cli/line_breakpoint_option.h's TapeLineCount).
    int Count() const { return static_cast<int>(lines_.size()); }
    // Line `line` from 0; the caller keeps within Count().
    const std::string& Line(int line) const { return lines_[static_cast<std::size_t>(line)]; }
    const std::vector<std::string>& Lines() const { return lines_; }

    // The line's text becomes `text`.
    void Replace(int line, std::string text);
    // A new line before `line` (Count(): after the last).
    void Insert(int line, std::string text);

    // The lines joined by the text's own line break, with the break at the
    // end that it had; an empty tape given a line ends it with one.
    std::string Text() const;

private:
    std::vector<std::string> lines_;
    std::string lineBreak_ = "\n";
    bool breakAtEnd_ = false;
};

}  // namespace edsac
