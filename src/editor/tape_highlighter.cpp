#include "editor/tape_highlighter.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

namespace edsac {

namespace {

// What a line hands on to the next: an open comment, and a control
// combination whose P F may follow on the next line.
constexpr int kInComment = 1;
constexpr int kAfterControl = 2;

// Kept in the line's user data, not its user state, which the editor's
// change bar owns: the state the line was coloured from and the state it
// hands on. The highlighter is the only part to put user data on the
// lines of its document (one highlighter to a window's document), so a
// line's user data is always its state.
struct LineState final : QTextBlockUserData {
    int from = 0;
    int to = 0;
};

const LineState* StateOf(const QTextBlock& block) {
    return block.isValid() ? static_cast<const LineState*>(block.userData()) : nullptr;
}

int HandedOn(const QTextBlock& block) {
    const LineState* state = StateOf(block);
    return state ? state->to : 0;
}

bool IsLayout(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EndsControl(QChar terminator) {
    const QChar t = terminator.toUpper();
    return t == QLatin1Char('K') || t == QLatin1Char('Z');
}

bool IsLetter(QChar c, char letter) { return c.toUpper() == QLatin1Char(letter); }

QTextCharFormat Coloured(const QColor& colour) {
    QTextCharFormat f;
    f.setForeground(colour);
    return f;
}

}  // namespace

// One order as it stands on its line: where its letter, number and
// terminator are (-1 for a part it lacks).
struct TapeHighlighter::Order {
    int letter = -1;
    int numberStart = -1;
    int numberEnd = -1;
    int terminator = -1;
};

TapeHighlighter::TapeHighlighter(QTextDocument* document, const TapeColours& colours) : QSyntaxHighlighter(document) {
    SetColours(colours);
    // After the highlighter's own handler, which colours the changed lines.
    // It colours the lines from the change's first to the one just after a
    // removal; the lines after that are this one's to see to.
    connect(document, &QTextDocument::contentsChange, this, [this](int position, int charsRemoved, int charsAdded) {
        CarryOn(position + charsAdded + (charsRemoved > 0 ? 1 : 0));
    });
}

// A line whose end state changed (a "[" typed or deleted) changes how the
// lines after it read, up to the first that starts as it did before. The
// line at `position` is the last one already coloured.
void TapeHighlighter::CarryOn(int position) {
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) return;
    for (block = block.next(); block.isValid(); block = block.next()) {
        const LineState* state = StateOf(block);
        // Not coloured yet: the whole text is still to be coloured.
        if (!state || state->from == HandedOn(block.previous())) return;
        rehighlightBlock(block);
    }
}

void TapeHighlighter::SetColours(const TapeColours& colours) {
    const bool changed = !(colours == colours_);
    colours_ = colours;
    letter_ = Coloured(colours.letter);
    number_ = Coloured(colours.number);
    terminator_ = Coloured(colours.terminator);
    comment_ = Coloured(colours.comment);
    control_ = Coloured(colours.control);
    if (!changed || !document()) return;
    // Only the colours change, not the text: nothing that watches the text
    // for edits (the change bar, the tape check) is to hear of it.
    const QSignalBlocker quiet(document());
    rehighlight();
}

void TapeHighlighter::highlightBlock(const QString& text) {
    const int before = HandedOn(currentBlock().previous());
    auto* state = static_cast<LineState*>(currentBlockUserData());
    if (!state) {
        state = new LineState;
        setCurrentBlockUserData(state);
    }
    state->from = before;
    const auto handOn = [state](int to) { state->to = to; };
    bool afterControl = (before & kAfterControl) != 0;
    int i = 0;
    const int n = static_cast<int>(text.size());
    // A comment left open by an earlier line runs on to its "]".
    if (before & kInComment) {
        const int close = static_cast<int>(text.indexOf(QLatin1Char(']')));
        const int end = close < 0 ? n : close + 1;
        setFormat(0, end, comment_);
        if (close < 0) {
            handOn(before);
            return;
        }
        i = end;
    }

    Order order;
    const auto finish = [&] {
        if (order.letter < 0) return;
        const bool control = order.terminator >= 0 && EndsControl(text[order.terminator]);
        // The P F after a control combination ("E Z P F") belongs to it.
        const bool pf = afterControl && order.numberStart < 0 && order.terminator >= 0 &&
                        IsLetter(text[order.letter], 'P') && IsLetter(text[order.terminator], 'F');
        ColourOrder(order, control || pf);
        if (order.terminator >= 0) afterControl = control;
        order = {};
    };

    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsLayout(c)) continue;
        if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            const int close = c == QLatin1Char('[') ? static_cast<int>(text.indexOf(QLatin1Char(']'), i + 1)) : i;
            const int end = close < 0 ? n : close + 1;
            setFormat(i, end - i, comment_);
            if (close < 0) {
                finish();
                handOn(kInComment | (afterControl ? kAfterControl : 0));
                return;
            }
            i = end - 1;
            continue;
        }
        if (order.letter < 0) {
            order.letter = i;
        } else if (IsDigit(c) && order.terminator < 0) {
            if (order.numberStart < 0) order.numberStart = i;
            order.numberEnd = i + 1;
        } else {
            order.terminator = i;
            finish();
        }
    }
    finish();
    handOn(afterControl ? kAfterControl : 0);
}

// A number may have layout inside it ("T 1 0 F"): the span from its first
// digit to its last is coloured, layout and all.
void TapeHighlighter::ColourOrder(const Order& order, bool control) {
    setFormat(order.letter, 1, control ? control_ : letter_);
    if (order.numberStart >= 0)
        setFormat(order.numberStart, order.numberEnd - order.numberStart, control ? control_ : number_);
    if (order.terminator >= 0) setFormat(order.terminator, 1, control ? control_ : terminator_);
}

}  // namespace edsac
