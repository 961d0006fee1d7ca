/*
 * Takes a typed line number to the editor's caret through a bar that is built once and then only
 * shown and hidden. Open refreshes the line count and the box. Enter, caught by the event filter,
 * and the button both end in Go, which hides the bar only when the line was reached; success and
 * Close alike withdraw the last message and give the editor the focus.
 */
#include "editor/line_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "editor/program_editor.h"
#include "editor/text_search.h"

namespace edsac {

LineBar::LineBar(ProgramEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), line_(new QLineEdit(this)), of_(new QLabel(this)) {
    setObjectName(QStringLiteral("LineBar"));
    line_->setObjectName(QStringLiteral("edGoToLine"));
    line_->setToolTip(QStringLiteral("Type a line number and press Enter; Escape: back to the text"));
    line_->setMaximumWidth(line_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    line_->installEventFilter(this);
    auto* go = new QToolButton(this);
    go->setObjectName(QStringLiteral("sbGoToLine"));
    go->setText(QStringLiteral("Go"));
    go->setAutoRaise(true);
    // A click leaves the keyboard in the box, so a refused number can be corrected at once.
    go->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->setSpacing(4);
    row->addWidget(new QLabel(QStringLiteral("Go to line:"), this));
    row->addWidget(line_);
    row->addWidget(of_);
    row->addWidget(go);
    row->addStretch(1);
    connect(go, &QToolButton::clicked, this, [this] { Go(); });
    hide();
}

void LineBar::Open() {
    // The count is of the whole tape, also while a long one is coming in.
    editor_.FinishLoading();
    of_->setText(QStringLiteral("of %1").arg(editor_.blockCount()));
    // Blocks count from 0, the box from 1: a caret in block 0 shows "1".
    line_->setText(QString::number(editor_.textCursor().blockNumber() + 1));
    show();
    line_->setFocus(Qt::ShortcutFocusReason);
    line_->selectAll();
}

bool LineBar::Go() {
    bool number = false;
    // An empty box, "12a" or a number too big for an int fails here; "0" and "-3" parse and are
    // left to GoToLine.
    const int line = line_->text().trimmed().toInt(&number);
    const int lines = editor_.blockCount();
    if (!number) {
        emit message(QStringLiteral("Go to Line: type a line number from 1 to %1").arg(lines), true);
        return false;
    }
    if (!GoToLine(editor_, line)) {
        emit message(QStringLiteral("There is no line %1: the tape has %2 %3")
                         .arg(line)
                         .arg(lines)
                         .arg(lines == 1 ? QStringLiteral("line") : QStringLiteral("lines")),
                     true);
        line_->selectAll();
        return false;
    }
    emit message(QString(), false);
    hide();
    // Comes after hide(), since Qt moves the focus on by itself when the widget holding it is
    // hidden.
    editor_.setFocus(Qt::OtherFocusReason);
    return true;
}

void LineBar::Close() {
    hide();
    emit message(QString(), false);
    editor_.setFocus(Qt::OtherFocusReason);
}

bool LineBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched != line_ || e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    // Return is the main key, Enter the keypad's. The key is used up even when Go refuses.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Go();
        return true;
    }
    return false;
}

}  // namespace edsac
