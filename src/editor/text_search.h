// Searching and replacing in a document's text, line by line: a match never
// spans a line end, as the find box has only one line. The editor windows'
// find bar, Replace, and the main window's Find box all search this way.
#pragma once

#include <QString>

class QTextDocument;
class QPlainTextEdit;

namespace edsac {

struct SearchOptions {
    bool matchCase = false;
    // Go on from the other end of the text when this end gives no match.
    bool wrap = true;
};

struct TextMatch {
    int start = -1;
    int length = 0;
    // Found only after going on from the other end.
    bool wrapped = false;
    bool Found() const { return start >= 0; }
};

// Forward: the first match that starts at or after `from`. Backward: the
// last match that ends at or before `from`, so that a selected match is not
// found again, nor one that overlaps it.
TextMatch FindText(const QTextDocument& document, const QString& what, int from, bool forward,
                   const SearchOptions& options);

// Whether `text` is a match for `what` as a whole: Replace changes the
// selection only when it is one.
bool IsMatch(const QString& text, const QString& what, const SearchOptions& options);

// Every match, from the start of the text, replaced in one step that a
// single undo takes back; the replacements are not searched again. The
// number replaced.
int ReplaceAll(QTextDocument& document, const QString& what, const QString& with, const SearchOptions& options);

// The caret to the start of line `line` (from 1), brought into sight; false,
// and nothing moves, for a line the text does not have.
bool GoToLine(QPlainTextEdit& editor, int line);

}  // namespace edsac
