/*
 * Keeps a read-only text document in step with the teleprinter's paper by editing only the blocks
 * that differ. Both sides number lines with the dropped ones included, so the range shown and the
 * paper's range can be compared after lines have gone off the top. Sync either rebuilds the whole
 * text or updates it in place; the update corrects the last line shown, removes dropped lines,
 * then appends new ones.
 */
#include "machine_window/output_pane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "fonts/tape_font.h"
#include "peripherals/teleprinter.h"

namespace edsac {

namespace {
QString ToQString(const std::u32string& s) { return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    SetFontSize(9);
}

void OutputPane::SetFontSize(int pointSize) {
    setFont(TapeFont(QStringLiteral("Courier New"), pointSize > 0 ? pointSize : 9));
}

void OutputPane::Sync(const TeleprinterPaper& paper) {
    if (paper.HorizontalScrollBar) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const std::uint64_t shownEnd = first_ + count_;
    const std::uint64_t paperEnd = paper.DroppedLines + paper.Lines.size();
    // Fewer lines than shown: the paper was discarded. The last line shown
    // torn off: nothing shown is left to keep.
    if (paperEnd < shownEnd || paper.DroppedLines >= shownEnd) {
        Rebuild(paper);
        return;
    }
    // The teleprinter writes only on its print line, which is always the
    // paper's last, and moves down only onto a line it adds: of the lines
    // shown, only the last can have changed since, and lines may follow it.
    const std::u32string& last = paper.Lines[static_cast<std::size_t>(shownEnd - 1 - paper.DroppedLines)];
    // Must come before first_ and count_ change, since the block's number is worked out from both.
    if (last != last_) ReplaceBlock(NoticeLines() + static_cast<int>(count_ - 1), last);

    if (paper.DroppedLines > first_) {
        const auto dropped = paper.DroppedLines - first_;
        const bool noticeShown = first_ > 0;
        // The rebuild test above leaves dropped below count_, so the block after the removed ones
        // exists. NoticeLines() must still see the old first_. With first_ 0, count_ 3 and a paper
        // of 4 lines after 2 dropped, blocks 0 and 1 go, leaving first_ 2 and count_ 1.
        RemoveBlocks(NoticeLines(), static_cast<int>(dropped));
        first_ = paper.DroppedLines;
        count_ -= dropped;
        if (noticeShown)
            ReplaceBlock(0, DroppedLinesNotice(paper));
        else
            InsertFirstBlock(DroppedLinesNotice(paper));
    }

    // In that example shownEnd is 3, so i starts at 1 and three appended lines bring count_ to 4.
    for (std::size_t i = static_cast<std::size_t>(shownEnd - paper.DroppedLines); i < paper.Lines.size(); ++i) {
        AppendBlock(paper.Lines[i]);
        ++count_;
    }
    last_ = paper.Lines.back();
    // Without new lines the scroll position is left alone, so typing within the last line does not
    // pull the reader down.
    if (paperEnd > shownEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputPane::Rebuild(const TeleprinterPaper& paper) {
    std::u32string all = DroppedLinesNotice(paper);
    for (std::size_t i = 0; i < paper.Lines.size(); ++i) {
        if (i || paper.DroppedLines) all += U'\n';
        all += paper.Lines[i];
    }
    setPlainText(ToQString(all));
    first_ = paper.DroppedLines;
    count_ = paper.Lines.size();
    // back() needs a paper with at least one line.
    last_ = paper.Lines.back();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputPane::ReplaceBlock(int number, const std::u32string& text) {
    QTextCursor cursor(document()->findBlockByNumber(number));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // A line break in the text would add a block and shift the numbering.
    cursor.insertText(ToQString(text));
}

void OutputPane::RemoveBlocks(int from, int count) {
    QTextCursor cursor(document()->findBlockByNumber(from));
    cursor.setPosition(document()->findBlockByNumber(from + count).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void OutputPane::InsertFirstBlock(const std::u32string& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(ToQString(text));
    cursor.insertBlock();
}

void OutputPane::AppendBlock(const std::u32string& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(ToQString(text));
}

}  // namespace edsac
