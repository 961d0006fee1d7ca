#include "machine_window/output_pane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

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
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(pointSize > 0 ? pointSize : 9);
    setFont(f);
}

void OutputPane::Sync(const TeleprinterPaper& paper) { SyncFrom(paper, paper.Line); }

void OutputPane::SyncFrom(const TeleprinterPaper& paper, int fromLine) {
    if (paper.HorizontalScrollBar) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto& lines = paper.Lines;
    if (lines.size() < shown_.size()) {
        Rebuild(paper);
        return;
    }
    // Printing changes only the lines about the print position (literal
    // output may have moved it three lines past the line it wrote) and adds
    // lines at the end; everything above is as it was.
    const std::size_t from =
        std::min(shown_.size(), static_cast<std::size_t>(std::max(0, fromLine - 4)));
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
