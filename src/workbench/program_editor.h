// The text pane of a program editor window: a tape as plain, unwrapped,
// underlined fixed-pitch text, with a left gutter of line numbers and a
// change bar that tells the lines changed since loading or saving from those
// saved since their change. The menus of the main window come before the
// pane's own keys where the two clash.
#pragma once

#include <QPlainTextEdit>

namespace edsac {

class GutterMarks;
class TailLoader;

class ProgramEditor : public QPlainTextEdit {
public:
    enum class LineMark { None, Changed, Saved };

    explicit ProgramEditor(QWidget* parent = nullptr);
    ~ProgramEditor() override;

    // The tape font (fonts/tape_font.h): a family the system lacks, or one
    // that is not monospaced, gives way to one that is; a size of 0 or less
    // is the desktop's fixed font's size.
    void SetEditorFont(const QString& family, int pointSize);

    // Replaces the whole text: no undo history, not modified, no marks, the
    // caret at the start. A text of more than kLinesAtOnce lines shows that
    // many at once and takes in the rest from the event loop, a slice at a
    // time, so that a long tape is on the screen at once and the window
    // never freezes for long. Until then the rest is already part of Text(),
    // and any key, click or drop in the application (scrolling aside) first
    // takes in the rest, so that nothing is ever done to part of a tape.
    void LoadText(const QString& text);
    static constexpr int kLinesAtOnce = 10000;
    // True while the rest of a long text is still to come.
    bool Loading() const;
    // Takes in the rest of the text now.
    void FinishLoading();
    // After the text has been written: not modified, and every changed line
    // is marked saved.
    void MarkSaved();

    // The lines exactly as they stand, joined with "\n": what is saved and
    // what goes on the tape, whole also while loading. toPlainText() would
    // turn a no-break space into a space and a line separator into a line
    // break.
    QString Text() const;

    bool Modified() const;
    LineMark MarkOfLine(int line) const;  // line from 0; None beyond the end
    int GutterWidth() const;

    // Case-insensitive search from the caret, in the whole text: forward
    // from the end of the selection, backward for a match that ends before
    // the selection starts. No wrap-around. A match is selected; without one
    // nothing moves and the result is false.
    bool Find(const QString& what, bool forward);

    // Where the tape reader stopped: the caret placed before the character
    // at `position`, that character and its line marked until the next edit.
    void MarkTapeStop(int position);
    // The line marked, from 0; -1 for none.
    int TapeStopLine() const { return tapeStopLine_; }

    // The debugger's marks (workbench/gutter_marks.h), in a strip at the
    // gutter's left and over the text.
    GutterMarks& Marks() const { return *marks_; }
    QWidget* GutterWidget() const;
    // The marks changed: the gutter and the highlights are drawn again.
    void MarksChanged();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Gutter;

    void PaintGutter(QPaintEvent* e);
    void UpdateGutterWidth();
    void PlaceGutter();
    void GutterFollows(const QRect& rect, int dy);
    void MarkChanged(int position, int charsAdded);
    bool FindForward(const QString& what);
    bool FindBackward(const QString& what);
    void SelectMatch(int start, int length, bool caretAtEnd);
    void ClearTapeStop();

    Gutter* gutter_;
    TailLoader* tail_;
    GutterMarks* marks_;
    int tapeStopLine_ = -1;
    QList<QTextEdit::ExtraSelection> tapeStop_;
    // Set while the editor itself changes the text, so that no line is
    // marked changed by loading.
    bool loading_ = false;
};

}  // namespace edsac
