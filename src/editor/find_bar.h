// The find bar along the bottom of an editor window, as desktop editors
// have it: a Find box that searches as the user types, Enter for the next
// match and Shift+Enter for the one before, going on from the other end of
// the tape, with or without regard to letter case; and, opened for Replace,
// a second row with the replacement, Replace and Replace All. Escape
// closes it and gives the keyboard back to the text. What happened (a text
// not found, a search that went round the end, how many were replaced) is
// told by its message signal, for the main window's status bar.
#pragma once

#include <QWidget>

#include "editor/text_search.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace edsac {

class ProgramEditor;

class FindBar final : public QWidget {
    Q_OBJECT

public:
    // A message for the status bar; refused: nothing was found or done, and
    // a beep goes with it. An empty text withdraws the bar's last message.
    FindBar(ProgramEditor& editor, QWidget* parent);

    // Opens the bar with the keyboard in its Find box, all of it selected;
    // a selection within one line of the text becomes the text to find.
    void OpenFind();
    // The same, with the replacement row.
    void OpenReplace();
    // The next or previous match of the Find box's text; with no text to
    // find yet, opens the bar instead.
    bool FindNext(bool forward);
    // Replaces the selection when it is a match, then selects the next one.
    bool ReplaceOne();
    int ReplaceEvery();
    void Close();

    QLineEdit* FindBox() const { return find_; }
    QLineEdit* ReplaceBox() const { return replace_; }
    SearchOptions Options() const;
    void SetMatchCase(bool on);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    // What the bar has to tell, for the status bar; refused: with a beep.
    // An empty text withdraws the last one.
    void message(const QString& text, bool refused);

private:
    void Open(bool withReplace);
    void SearchAsTyped();
    void Report(const TextMatch& match, bool forward, bool refuse);
    void ShowFound(bool found);
    QString Quoted() const;

    ProgramEditor& editor_;
    QLineEdit* find_;
    QLineEdit* replace_;
    QToolButton* matchCase_;
    QList<QWidget*> replaceRow_;
};

}  // namespace edsac
