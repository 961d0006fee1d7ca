/*
 * Finds and replaces text block by block, so a match lies within one line. Two helpers do the
 * scanning, one forward and one backward, and both turn a column within a block into a position in
 * the whole document. FindText picks one by direction and runs it a second time from the other end
 * when wrapping is on. ReplaceAll uses only the forward one, moving its start past each
 * replacement.
 */
#include "editor/text_search.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace edsac {

namespace {

Qt::CaseSensitivity Case(const SearchOptions& options) {
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// From `from` to the end of the text.
TextMatch FirstFrom(const QTextDocument& document, const QString& what, int from, Qt::CaseSensitivity cs) {
    QTextBlock block = document.findBlock(from);
    // Only the first block is entered part way; the loop sets the offset to 0 for the later ones.
    qsizetype offset = from - block.position();
    for (; block.isValid(); block = block.next(), offset = 0) {
        const qsizetype at = block.text().indexOf(what, offset, cs);
        if (at >= 0) return {block.position() + static_cast<int>(at), static_cast<int>(what.size())};
    }
    return {};
}

// Ending at or before `before`, back to the start of the text.
TextMatch LastBefore(const QTextDocument& document, const QString& what, int before, Qt::CaseSensitivity cs) {
    QTextBlock block = document.findBlock(before);
    if (!block.isValid()) block = document.lastBlock();
    // A block's length counts its line end, so the last column a match may end at is one less.
    qsizetype end = std::min<qsizetype>(before - block.position(), block.length() - 1);
    for (; block.isValid(); block = block.previous(), end = block.length() - 1) {
        // The search is given the latest start that still ends in time: for "ab" in "abab" with an
        // end of 3, the start is at most 1, so the match at 0 is found and not the one at 2.
        const qsizetype from = end - what.size();
        // Qt counts a negative start from the string's end, so a line too short for the match must
        // be skipped.
        if (from < 0) continue;
        const qsizetype at = block.text().lastIndexOf(what, from, cs);
        if (at >= 0) return {block.position() + static_cast<int>(at), static_cast<int>(what.size())};
    }
    return {};
}

}  // namespace

TextMatch FindText(const QTextDocument& document, const QString& what, int from, bool forward,
                   const SearchOptions& options) {
    if (what.isEmpty()) return {};
    const Qt::CaseSensitivity cs = Case(options);
    TextMatch match = forward ? FirstFrom(document, what, from, cs) : LastBefore(document, what, from, cs);
    if (match.Found() || !options.wrap) return match;
    const int end = document.characterCount() - 1;
    // The second pass covers the whole text, so it can come back to the match the search set out
    // from.
    match = forward ? FirstFrom(document, what, 0, cs) : LastBefore(document, what, end, cs);
    match.wrapped = match.Found();
    return match;
}

bool IsMatch(const QString& text, const QString& what, const SearchOptions& options) {
    return !what.isEmpty() && text.compare(what, Case(options)) == 0;
}

int ReplaceAll(QTextDocument& document, const QString& what, const QString& with, const SearchOptions& options) {
    if (what.isEmpty()) return 0;
    QTextCursor cursor(&document);
    int count = 0;
    int from = 0;
    for (TextMatch m = FirstFrom(document, what, from, Case(options)); m.Found();
         m = FirstFrom(document, what, from, Case(options))) {
        // Opened at the first match only, so a search without matches adds no undo step.
        if (count == 0) cursor.beginEditBlock();
        cursor.setPosition(m.start);
        cursor.setPosition(m.start + m.length, QTextCursor::KeepAnchor);
        cursor.insertText(with);
        // Going on after the inserted text lets "a" be replaced by "aa" without looping for ever.
        from = cursor.position();
        ++count;
    }
    if (count > 0) cursor.endEditBlock();
    return count;
}

bool GoToLine(QPlainTextEdit& editor, int line) {
    // Blocks are numbered from 0, lines from 1.
    const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
    if (line < 1 || !block.isValid()) return false;
    QTextCursor caret(block);
    editor.setTextCursor(caret);
    editor.centerCursor();
    return true;
}

}  // namespace edsac
