#include "debugger/tape_lines.h"

namespace edsac {

namespace {

// The break at `i`, which is a CR or an LF: its length.
std::size_t BreakLength(const std::string& text, std::size_t i) {
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

}  // namespace

TapeLines::TapeLines(const std::string& text) {
    bool breakSeen = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        const std::size_t length = BreakLength(text, i);
        if (!breakSeen) lineBreak_ = text.substr(i, length);
        breakSeen = true;
        lines_.push_back(text.substr(start, i - start));
        i += length - 1;
        start = i + 1;
    }
    breakAtEnd_ = breakSeen && start == text.size();
    if (start < text.size()) lines_.push_back(text.substr(start));
}

void TapeLines::Replace(int line, std::string text) { lines_[static_cast<std::size_t>(line)] = std::move(text); }

void TapeLines::Insert(int line, std::string text) {
    lines_.insert(lines_.begin() + line, std::move(text));
    // A tape that was empty: its one line ends in a break, as a file's should.
    if (lines_.size() == 1) breakAtEnd_ = true;
}

std::string TapeLines::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) text += lineBreak_;
        text += lines_[i];
    }
    if (breakAtEnd_ && !lines_.empty()) text += lineBreak_;
    return text;
}

}  // namespace edsac
