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
    shown_.emplace_back();
}

void OutputPane::SetFontSize(int pointSize) {
    setFont(TapeFont(QStringLiteral("Courier New"), pointSize > 0 ? pointSize : 9));
}

void OutputPane::Sync(const TeleprinterPaper& paper) {
    if (paper.HorizontalScrollBar) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto& lines = paper.Lines;
    if (lines.size() < shown_.size()) {
        Rebuild(paper);
        return;
    }
    // The teleprinter writes only on its print line, which is always the
    // paper's last, and moves down only onto a line it adds: of the lines
    // shown, only the last can have changed since, and lines may follow it.
    const std::size_t from = shown_.size() - 1;
    const std::size_t before = shown_.size();
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (i < shown_.size()) {
            if (shown_[i] != lines[i]) ReplaceLine(static_cast<int>(i), lines[i]);
        } else {
            AppendLine(lines[i]);
        }
    }
    if (shown_.size() > before) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputPane::Rebuild(const TeleprinterPaper& paper) {
    std::u32string all;
    for (std::size_t i = 0; i < paper.Lines.size(); ++i) {
        if (i) all += U'\n';
        all += paper.Lines[i];
    }
    setPlainText(ToQString(all));
    shown_ = paper.Lines;
}

void OutputPane::ReplaceLine(int index, const std::u32string& text) {
    QTextCursor cursor(document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToQString(text));
    shown_[static_cast<std::size_t>(index)] = text;
}

void OutputPane::AppendLine(const std::u32string& text) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(ToQString(text));
    shown_.push_back(text);
}

}  // namespace edsac
