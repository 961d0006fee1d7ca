/*
 * Searches and replaces in one ProgramEditor, whose text cursor is the only record of where the
 * search stands: a match is the editor's selection, and the next search goes on from there.
 * Typing, the buttons and the keys caught by eventFilter all lead to SearchAsTyped, FindNext,
 * ReplaceOne or ReplaceEvery. Their outcome is shown twice, as the colour of the Find box through
 * ShowFound and as text through the message signal. With an empty Find box nothing is searched,
 * and the commands open the bar instead.
 */
#include "editor/find_bar.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

#include "editor/program_editor.h"

namespace edsac {

namespace {

const QColor kNotFoundColour(255, 215, 215);

// SP_CustomBase stands for "no icon" here; such a button shows its text.
QToolButton* BarButton(QWidget* parent, const char* name, const QString& text, const QString& hint,
                       QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    if (icon != QStyle::SP_CustomBase) b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    // The keyboard stays in the boxes: Tab goes from one to the other.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

FindBar::FindBar(ProgramEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), find_(new QLineEdit(this)), replace_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FindBar"));
    find_->setObjectName(QStringLiteral("edFind"));
    find_->setPlaceholderText(QStringLiteral("Text to find"));
    find_->setToolTip(QStringLiteral("Enter: next match; Shift+Enter: the one before; Escape: back to the text"));
    replace_->setObjectName(QStringLiteral("edReplace"));
    replace_->setPlaceholderText(QStringLiteral("Replace with"));
    replace_->setToolTip(QStringLiteral("Enter: replace this match and find the next"));
    // The boxes have the keyboard, so their keys are caught by this filter before the boxes handle
    // them.
    find_->installEventFilter(this);
    replace_->installEventFilter(this);

    QToolButton* previous = BarButton(this, "sbFindPrevious", QStringLiteral("Up"),
                                      QStringLiteral("Find previous (Shift+Enter)"), QStyle::SP_ArrowUp);
    QToolButton* next = BarButton(this, "sbFindNext", QStringLiteral("Down"), QStringLiteral("Find next (Enter)"),
                                  QStyle::SP_ArrowDown);
    matchCase_ = BarButton(this, "sbMatchCase", QStringLiteral("Aa"), QStringLiteral("Match case"));
    matchCase_->setCheckable(true);
    QToolButton* close = BarButton(this, "sbCloseFind", QStringLiteral("Close"), QStringLiteral("Close (Escape)"),
                                   QStyle::SP_TitleBarCloseButton);
    QToolButton* replaceOne = BarButton(this, "sbReplace", QStringLiteral("Replace"),
                                        QStringLiteral("Replace this match and find the next (Enter)"));
    QToolButton* replaceAll = BarButton(this, "sbReplaceAll", QStringLiteral("All"),
                                        QStringLiteral("Replace every match in the tape, undone in one step"));
    replaceOne->setToolButtonStyle(Qt::ToolButtonTextOnly);
    replaceAll->setToolButtonStyle(Qt::ToolButtonTextOnly);
    matchCase_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
    auto* replaceLabel = new QLabel(QStringLiteral("Replace:"), this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(find_, 0, 1);
    grid->addWidget(previous, 0, 2);
    grid->addWidget(next, 0, 3);
    grid->addWidget(matchCase_, 0, 4);
    grid->addWidget(close, 0, 5);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replace_, 1, 1);
    grid->addWidget(replaceOne, 1, 2, 1, 2);
    grid->addWidget(replaceAll, 1, 4, 1, 2);
    grid->setColumnStretch(1, 1);
    // Open shows or hides these together; the Find row is always part of the bar.
    replaceRow_ = {replaceLabel, replace_, replaceOne, replaceAll};

    // textEdited comes only from the user's typing, so the setText in Open starts no search and
    // does not move the caret.
    connect(find_, &QLineEdit::textEdited, this, [this] { SearchAsTyped(); });
    connect(previous, &QToolButton::clicked, this, [this] { FindNext(false); });
    connect(next, &QToolButton::clicked, this, [this] { FindNext(true); });
    connect(close, &QToolButton::clicked, this, [this] { Close(); });
    connect(replaceOne, &QToolButton::clicked, this, [this] { ReplaceOne(); });
    connect(replaceAll, &QToolButton::clicked, this, [this] { ReplaceEvery(); });
    hide();
}

// Read afresh for each search; switching Match case does not itself start one.
SearchOptions FindBar::Options() const { return {matchCase_->isChecked(), true}; }

void FindBar::SetMatchCase(bool on) { matchCase_->setChecked(on); }

void FindBar::OpenFind() { Open(false); }

void FindBar::OpenReplace() { Open(true); }

void FindBar::Open(bool withReplace) {
    const QTextCursor selection = editor_.textCursor();
    const QTextDocument& text = *editor_.document();
    // A selection across lines is not taken over, and the Find box then keeps its earlier text.
    // Both ends must lie in the same text block, which is one line of the tape.
    if (selection.hasSelection() &&
        text.findBlock(selection.selectionStart()) == text.findBlock(selection.selectionEnd())) {
        find_->setText(selection.selectedText());
        // The text is taken from the tape itself, so a "not found" colour left by an earlier
        // search no longer holds.
        ShowFound(true);
    }
    for (QWidget* w : replaceRow_) w->setVisible(withReplace);
    show();
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
}

bool FindBar::FindNext(bool forward) {
    if (find_->text().isEmpty()) {
        // Keeps the replacement row if it is on show now. isHidden alone will not do: closing the
        // bar hides the bar and not the row, so after a Replace session the row still counts as
        // not hidden, and isVisible makes a closed bar open without it.
        Open(!replace_->isHidden() && isVisible());
        return false;
    }
    const TextMatch match = editor_.Find(find_->text(), forward, Options());
    Report(match, forward, true);
    return match.Found();
}

// True only when something was replaced. If the selection is no match, the call just selects the
// next one, so the user sees a match before a second call replaces it.
bool FindBar::ReplaceOne() {
    const QString what = find_->text();
    if (what.isEmpty()) {
        OpenReplace();
        return false;
    }
    editor_.FinishLoading();
    QTextCursor selection = editor_.textCursor();
    const bool replacing = selection.hasSelection() && IsMatch(selection.selectedText(), what, Options());
    if (replacing) {
        selection.insertText(replace_->text());
        // insertText leaves the cursor behind the new text, and the editor must be given that
        // cursor before the search. Replacing "A" with "AA" thus goes on after the second A rather
        // than finding the first one again at once.
        editor_.setTextCursor(selection);
    }
    const TextMatch match = editor_.Find(what, true, Options());
    // Running out of matches after a replacement is a success, so it is told without a beep and
    // the Find box keeps its normal colour.
    if (!match.Found() && replacing) {
        emit message(QStringLiteral("Replaced the last %1").arg(Quoted()), false);
        ShowFound(true);
        return true;
    }
    Report(match, true, true);
    return replacing;
}

// Works on the whole document, wherever the caret is, and returns the number replaced; 0 also when
// there is no text to find.
int FindBar::ReplaceEvery() {
    const QString what = find_->text();
    if (what.isEmpty()) {
        OpenReplace();
        return 0;
    }
    editor_.FinishLoading();
    const int count = ReplaceAll(*editor_.document(), what, replace_->text(), Options());
    ShowFound(count > 0);
    if (count == 0)
        emit message(QStringLiteral("Not found: %1").arg(Quoted()), true);
    else
        emit message(QStringLiteral("Replaced %1 %2 of %3 with \"%4\"")
                         .arg(count)
                         .arg(count == 1 ? QStringLiteral("occurrence") : QStringLiteral("occurrences"), Quoted(),
                              replace_->text()),
                     false);
    return count;
}

void FindBar::Close() {
    hide();
    // Clears the colour of a failed search, which would otherwise still be there when the bar
    // opens again.
    ShowFound(true);
    emit message(QString(), false);
    editor_.setFocus(Qt::OtherFocusReason);
}

// Each letter typed finds the first match from where the last one starts,
// so the match grows with the text; a miss says so without a beep.
void FindBar::SearchAsTyped() {
    // Drops the selection but keeps its start. If "a" matched at position 10, the caret goes back
    // to 10 and not 11, so that typing "b" can find "ab" at the same place.
    QTextCursor from = editor_.textCursor();
    from.setPosition(from.selectionStart());
    editor_.setTextCursor(from);
    if (find_->text().isEmpty()) {
        ShowFound(true);
        emit message(QString(), false);
        return;
    }
    Report(editor_.Find(find_->text(), true, Options()), true, false);
}

// `refuse` matters only for a miss. Going round the end is told without a beep, and a plain hit
// sends an empty text to withdraw the last message.
void FindBar::Report(const TextMatch& match, bool forward, bool refuse) {
    ShowFound(match.Found());
    if (!match.Found())
        emit message(QStringLiteral("Not found: %1").arg(Quoted()), refuse);
    else if (match.wrapped)
        emit message(forward ? QStringLiteral("Reached the end of the tape; went on from the start")
                             : QStringLiteral("Reached the start of the tape; went on from the end"),
                     false);
    else
        emit message(QString(), false);
}

void FindBar::ShowFound(bool found) {
    QPalette p = find_->palette();
    // The normal colour is taken from the bar's own palette, since the box's may still hold the
    // "not found" colour.
    p.setColor(QPalette::Base, found ? palette().color(QPalette::Base) : kNotFoundColour);
    find_->setPalette(p);
}

QString FindBar::Quoted() const { return QLatin1Char('"') + find_->text() + QLatin1Char('"'); }

// Escape in either box is dealt with in eventFilter; this covers key presses that reach the bar
// itself.
void FindBar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Returning true keeps the key from the box, false lets the box handle it as usual. Enter in the
// Replace box replaces; Shift+Enter finds the previous match from either box and replaces nothing.
bool FindBar::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (!IsEnter(*key)) return false;
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    if (watched == replace_ && !shift)
        ReplaceOne();
    else
        FindNext(!shift);
    return true;
}

}  // namespace edsac
