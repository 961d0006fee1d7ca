// The text pane of a program editor window: a tape as plain, unwrapped,
// underlined fixed-pitch text, with a left gutter of line numbers and a
// change bar that tells the lines changed since loading or saving from those
// saved since their change. The menus of the main window come before the
// pane's own keys where the two clash.
#pragma once

#include <QPlainTextEdit>

#include "editor/text_search.h"

class QPainter;
class QRectF;
class QTextBlock;

namespace edsac {

class GutterMarks;
class TailLoader;

// A column of the gutter that another part paints, between the line
// numbers and the change bar (the load addresses).
class GutterColumn {
public:
    virtual ~GutterColumn() = default;
    // 0 hides the column.
    virtual int Width() const = 0;
    // The column's cell beside one line, in gutter coordinates.
    virtual void Paint(QPainter& painter, const QTextBlock& block, const QRectF& cell) const = 0;
};

class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class LineMark { None, Changed, Saved };

    explicit ProgramEditor(QWidget* parent = nullptr);
    ~ProgramEditor() override;

    // The tape font (fonts/tape_font.h): a family the system lacks, or one
    // that is not monospaced, gives way to one that is; a size of 0 or less
    // is the desktop's fixed font's size.
    void SetEditorFont(const QString& family, int pointSize);
    // The text underlined, as it is from the start, or not; a later font
    // keeps the choice.
    void SetUnderline(bool on);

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
    // The column is not owned; null takes it away. Call ColumnChanged when
    // its width or what it shows changes.
    void SetGutterColumn(const GutterColumn* column);
    void ColumnChanged();

    // Case-insensitive search from the caret, in the whole text: forward
    // from the end of the selection, backward for a match that ends before
    // the selection starts. No wrap-around. A match is selected; without one
    // nothing moves and the result is false.
    bool Find(const QString& what, bool forward);
    // The same search with the letter case and wrap-around as asked: the
    // find bar's.
    TextMatch Find(const QString& what, bool forward, const SearchOptions& options);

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
    int ColumnWidth() const;
    void PlaceGutter();
    void GutterFollows(const QRect& rect, int dy);
    void MarkChanged(int position, int charsAdded);
    void SelectMatch(int start, int length, bool caretAtEnd);
    void ClearTapeStop();

    Gutter* gutter_;
    TailLoader* tail_;
    GutterMarks* marks_;
    const GutterColumn* column_ = nullptr;
    int tapeStopLine_ = -1;
    QList<QTextEdit::ExtraSelection> tapeStop_;
    bool underline_ = true;
    // Set while the editor itself changes the text, so that no line is
    // marked changed by loading.
    bool loading_ = false;
};

}  // namespace edsac
