// Go to Line: a one-line bar along the bottom of an editor window that takes
// a line number, puts the caret at the start of that line on Enter and
// gives the keyboard back to the text. A number the tape has no line for
// is told by its message signal and leaves the bar open to correct it; Escape
// closes it.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace edsac {

class ProgramEditor;

class LineBar final : public QWidget {
    Q_OBJECT

public:
    // As the find bar's: a message for the status bar, refused with a beep.
    LineBar(ProgramEditor& editor, QWidget* parent);

    // Shows the bar with the caret's line number selected in its box.
    void Open();
    // Goes to the line in the box; false when the tape has no such line.
    bool Go();
    void Close();

    QLineEdit* LineBox() const { return line_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    // What the bar has to tell, for the status bar; refused: with a beep.
    // An empty text withdraws the last one.
    void message(const QString& text, bool refused);

private:
    ProgramEditor& editor_;
    QLineEdit* line_;
    QLabel* of_;
};

}  // namespace edsac
