#include "editor/tail_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace edsac {

namespace {

// A slice is sized to take about this long, short enough that the window
// answers between slices as if nothing were going on.
constexpr qint64 kSliceNanoseconds = 15'000'000;
constexpr qsizetype kFirstSliceLines = 2000;
constexpr qsizetype kFewestSliceLines = 100;
constexpr qsizetype kMostSliceLines = 100'000;

// What the user does, other than scrolling, to change or read a text.
bool IsUsersAct(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TabletPress: return true;
        default: return false;
    }
}

}  // namespace

TailLoader::TailLoader(QPlainTextEdit& editor) : QObject(&editor), editor_(editor) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { TakeSlice(); });
}

TailLoader::~TailLoader() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

qsizetype TailLoader::EndOfLines(QStringView text, qsizetype lines) {
    qsizetype at = -1;
    for (; lines > 0; --lines) {
        at = text.indexOf(u'\n', at + 1);
        if (at < 0) return text.size();
    }
    return at;
}

void TailLoader::Start(const QString& text, qsizetype from) {
    Cancel();
    if (from >= text.size()) return;
    text_ = text;
    from_ = from;
    restLines_ = Rest().count(u'\n');
    sliceLines_ = kFirstSliceLines;
    editor_.document()->setUndoRedoEnabled(false);
    QCoreApplication::instance()->installEventFilter(this);
    timer_.start();
}

void TailLoader::Finish() {
    if (Active()) Append(restLines_);
}

void TailLoader::Cancel() {
    if (!Active()) return;
    from_ = text_.size();
    End();
}

void TailLoader::TakeSlice() {
    QElapsedTimer clock;
    clock.start();
    Append(sliceLines_);
    const qint64 took = std::max<qint64>(clock.nsecsElapsed(), 1);
    sliceLines_ = std::clamp<qsizetype>(sliceLines_ * kSliceNanoseconds / took, kFewestSliceLines, kMostSliceLines);
}

// The slice goes after the last line of the document, wherever the user's
// caret is, and leaves the modified flag as it found it: loading is no
// change, while a save made meanwhile has cleared it.
void TailLoader::Append(qsizetype lines) {
    const QStringView afterBreak = Rest().mid(1);
    const qsizetype length = 1 + EndOfLines(afterBreak, lines);
    QTextDocument& document = *editor_.document();
    const bool modified = document.isModified();
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    appending_ = true;
    end.insertText(text_.mid(from_, length));
    appending_ = false;
    document.setModified(modified);
    from_ += length;
    restLines_ = Active() ? restLines_ - lines : 0;
    if (!Active()) End();
}

// The history starts afresh with the whole text, as after loading at once.
void TailLoader::End() {
    timer_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    text_.clear();
    from_ = 0;
    restLines_ = 0;
    editor_.document()->setUndoRedoEnabled(true);
}

bool TailLoader::eventFilter(QObject* watched, QEvent* event) {
    const bool scrolling = watched == editor_.verticalScrollBar() || watched == editor_.horizontalScrollBar();
    if (!scrolling && IsUsersAct(event->type())) Finish();
    return false;
}

}  // namespace edsac
