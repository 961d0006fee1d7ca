#include "editor/tape_check_view.h"

#include <QFutureWatcher>
#include <QHelpEvent>
#include <QInputDialog>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "core/machine_state.h"
#include "editor/edit_window.h"
#include "editor/gutter_marks.h"
#include "editor/load_address_column.h"
#include "editor/program_editor.h"
#include "editor/tape_columns.h"
#include "editor/tape_error_mark.h"
#include "options/settings.h"
#include "tape_check/line_label.h"

namespace edsac {

namespace {

// The reader's message keeps its own line break (LF CR): one line in the
// status bar, two in a hint.
QString StatusText(const QString& message) {
    QString text = message;
    return text.replace(QStringLiteral("\n\r"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString HintText(const QString& message) {
    QString text = message;
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

// Every line's address label, from the first line to the last that loads.
QVector<QString> LabelsOf(const TapeCheck& check) {
    const std::vector<LoadedWord>& words = check.words;
    QVector<QString> labels(words.empty() ? 0 : words.back().line + 1);
    for (auto it = words.begin(); it != words.end();) {
        const int line = it->line;
        const auto end = std::find_if(it, words.end(), [line](const LoadedWord& w) { return w.line != line; });
        if (line >= 0) labels[line] = QString::fromStdString(LineLabel(std::span<const LoadedWord>(it, end)));
        it = end;
    }
    return labels;
}

}  // namespace

// A check and the labels made from it, both made on the worker.
struct EditorTapeCheck::Result {
    std::shared_ptr<TapeCheck> check;
    QVector<QString> labels;
};

namespace {
EditorTapeCheck::Result CheckAndLabel(const std::string& text, const TapeCheckOptions& options);
}

EditorTapeCheck::EditorTapeCheck(TfmEdit& window, const Settings& settings)
    : QObject(&window), window_(window), editor_(window.EditMemo), settings_(settings),
      column_(std::make_unique<LoadAddressColumn>()), mark_(new TapeErrorMark(*window.EditMemo)),
      delay_(new QTimer(this)), pause_(new QTimer(this)), watcher_(new QFutureWatcher<Result>(this)) {
    setObjectName(QStringLiteral("tapeCheck"));
    ProgramEditor& editor = *window.EditMemo;
    editor.SetGutterColumn(column_.get());
    blocks_ = editor.blockCount();

    delay_->setSingleShot(true);
    delay_->setInterval(kDelayMs);
    connect(delay_, &QTimer::timeout, this, [this] { StartCheck(); });
    pause_->setSingleShot(true);
    connect(pause_, &QTimer::timeout, this, [this] { ShowErrorIfDue(); });
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] { Finished(); });

    connect(editor.document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { Edited(position, removed, added); });
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!errorMessage_.isEmpty() && !mark_->Shown()) ShowErrorIfDue();
    });
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
    editor.GutterWidget()->installEventFilter(this);
    window.installEventFilter(this);
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(kGoToAddressKey)), &window);
    key->setObjectName(QStringLiteral("scGoToAddress"));
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, [this] { AskGoToAddress(); });
    revision_ = editor.document()->revision();
    delay_->start();
}

// The worker holds copies only; one still running when the window goes
// finishes on its own and its result is dropped.
EditorTapeCheck::~EditorTapeCheck() {
    if (editor_) editor_->SetGutterColumn(nullptr);
}

TapeCheckOptions EditorTapeCheck::Options() const {
    return {.initialOrders = settings_.InitialOrders, .ignoreCase = settings_.IgnoreCase};
}

bool EditorTapeCheck::Pending() const { return stale_ || running_; }

// A keystroke comes here: it only notes the edit and starts the delay. A
// change that leaves the text as it was (a highlighter's formats) is none.
void EditorTapeCheck::Edited(int position, int charsRemoved, int charsAdded) {
    QTextDocument* document = window_.EditMemo->document();
    if (charsRemoved == charsAdded && document->revision() == revision_) return;
    revision_ = document->revision();
    ++edits_;
    stale_ = true;
    sinceTyping_.start();
    const int blocks = document->blockCount();
    const QTextBlock block = document->findBlock(position);
    const int line = block.blockNumber();
    if (blocks != blocks_) {
        // An edit that began at the start of a line (Enter typed there)
        // put its lines in, or took them away, before what is left of the
        // line's text, which keeps its label; one that began within the
        // line, after it.
        column_->LinesMoved(position == block.position() ? line - 1 : line, blocks - blocks_);
        blocks_ = blocks;
    }
    // An error on the line being typed no longer stands where it was found.
    if (!errorMessage_.isEmpty() && errorPlace_.blockNumber() == line) {
        errorMessage_.clear();
        errorPlace_ = QTextCursor();
        SetErrorShown(false);
    }
    delay_->start();
}

void EditorTapeCheck::StartCheck() {
    if (!stale_) return;
    if (running_) {
        rerun_ = true;
        return;
    }
    running_ = true;
    rerun_ = false;
    runningEdits_ = edits_;
    runningWith_ = Options();
    watcher_->setFuture(QtConcurrent::run(
        [text = window_.TapeText(), options = runningWith_] { return CheckAndLabel(text, options); }));
}

void EditorTapeCheck::Finished() {
    running_ = false;
    if (runningEdits_ == edits_ && runningWith_ == Options() && stale_) Apply(watcher_->result());
    if (rerun_ || stale_) StartCheck();
}

void EditorTapeCheck::CheckNow() {
    if (!stale_) return;
    Apply(CheckAndLabel(window_.TapeText(), Options()));
}

void EditorTapeCheck::Apply(Result result) {
    latest_ = std::move(result.check);
    checkedWith_ = Options();
    stale_ = false;
    ShowLabels(std::move(result.labels));
    PlaceError();
}

void EditorTapeCheck::ShowLabels(QVector<QString> labels) {
    ProgramEditor& editor = *window_.EditMemo;
    labels.resize(editor.blockCount());
    column_->SetLabels(std::move(labels), editor.font());
    editor.ColumnChanged();
}

void EditorTapeCheck::PlaceError() {
    SetErrorShown(false);
    errorPlace_ = QTextCursor();
    errorMessage_.clear();
    if (!latest_->Failed()) return;
    QTextDocument* document = window_.EditMemo->document();
    QTextBlock block = document->findBlockByNumber(latest_->errorLine);
    if (!block.isValid()) block = document->lastBlock();
    const int column =
        std::min(CharacterColumn(block.text(), latest_->errorColumn, window_.Format.encoding), block.length() - 1);
    errorPlace_ = QTextCursor(document);
    errorPlace_.setPosition(block.position() + column);
    errorMessage_ = TextFromTape(latest_->message, window_.Format.encoding);
    ShowErrorIfDue();
}

int EditorTapeCheck::CaretLine() const { return window_.EditMemo->textCursor().blockNumber(); }

bool EditorTapeCheck::ErrorWaits() const {
    if (latest_ && latest_->end == TapeCheckEnd::IllegalCharacter) return false;
    return errorPlace_.blockNumber() == CaretLine() && sinceTyping_.isValid() &&
           sinceTyping_.elapsed() < kTypingPauseMs;
}

void EditorTapeCheck::ShowErrorIfDue() {
    if (errorMessage_.isEmpty() || stale_ || mark_->Shown()) return;
    if (ErrorWaits()) {
        pause_->start(std::max<int>(1, kTypingPauseMs - static_cast<int>(sinceTyping_.elapsed())));
        return;
    }
    SetErrorShown(true);
}

void EditorTapeCheck::SetErrorShown(bool shown) {
    if (!statusShown_.isEmpty()) emit statusWithdrawn(statusShown_);
    statusShown_.clear();
    if (!shown) {
        mark_->Hide();
        return;
    }
    mark_->Show(errorPlace_);
    if (window_.isActiveWindow()) {
        statusShown_ = StatusText(errorMessage_);
        emit statusShown(statusShown_);
    }
}

QString EditorTapeCheck::ShownError() const { return mark_->Shown() ? StatusText(errorMessage_) : QString(); }

QTextCursor EditorTapeCheck::ErrorPlace() const { return mark_->Shown() ? errorPlace_ : QTextCursor(); }

QString EditorTapeCheck::AddressLabel(int line) const { return column_->Label(line); }

QString EditorTapeCheck::LineHint(int line) {
    CheckNow();
    if (!latest_ || line < 0) return {};
    return QString::fromStdString(edsac::LineHint(latest_->WordsOfLine(line), latest_->initialOrders));
}

bool EditorTapeCheck::OverErrorMark(const QPoint& viewportPos) const {
    return mark_->Shown() && mark_->MarkRect().adjusted(-1, -2, 1, 2).contains(viewportPos);
}

QString EditorTapeCheck::HintAt(const QPoint& viewportPos) {
    if (OverErrorMark(viewportPos)) return HintText(errorMessage_);
    const ProgramEditor& editor = *window_.EditMemo;
    const QTextCursor at = editor.cursorForPosition(viewportPos);
    // Below the last line there is no line to tell of.
    if (viewportPos.y() > editor.cursorRect(at).bottom()) return {};
    return LineHint(at.blockNumber());
}

QStringList EditorTapeCheck::PrintedAddresses() {
    window_.EditMemo->FinishLoading();
    CheckNow();
    QStringList labels;
    const int lines = window_.EditMemo->blockCount();
    labels.reserve(lines);
    for (int line = 0; line < lines; ++line) labels << column_->Label(line);
    return labels;
}

bool EditorTapeCheck::GoToAddress(int address) {
    CheckNow();
    const LoadedWord* word = latest_ ? latest_->WordAt(address) : nullptr;
    if (!word) {
        emit statusShown(QStringLiteral("No line of this tape loads %1").arg(address));
        return false;
    }
    ProgramEditor& editor = *window_.EditMemo;
    const QTextBlock block = editor.document()->findBlockByNumber(word->line);
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + CharacterColumn(block.text(), word->first, window_.Format.encoding));
    cursor.setPosition(block.position() + CharacterColumn(block.text(), word->last + 1, window_.Format.encoding),
                       QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.centerCursor();
    return true;
}

// The event's type first: a window and its editor closing as they are
// destroyed still send events here (hiding, deactivating) after their own
// members have gone, and only the two handled here may touch them.
bool EditorTapeCheck::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &window_ && e->type() == QEvent::WindowActivate) {
        if (Options() != checkedWith_ && latest_) {
            stale_ = true;
            delay_->start();
        } else if (mark_->Shown()) {
            SetErrorShown(true);
        }
    }
    // A new font for the text is one for the addresses beside it, measured
    // before the editor widens its gutter for the change. The event's type
    // is looked at first: a half-destroyed editor still sends others here,
    // and comparing it with the guarded pointer would take it for whole.
    if (e->type() == QEvent::FontChange && watched == editor_) {
        column_->SetFont(editor_->font());
        return QObject::eventFilter(watched, e);
    }
    if (e->type() != QEvent::ToolTip || !editor_) return QObject::eventFilter(watched, e);
    ProgramEditor& editor = *editor_;
    if (watched != editor.viewport() && watched->parent() != &editor) return QObject::eventFilter(watched, e);
    auto* help = static_cast<QHelpEvent*>(e);
    // The marks' hints (the gutter's strip, the running line's changed
    // word) are theirs to show; the error's over its mark comes first.
    const bool overError = watched == editor.viewport() && OverErrorMark(help->pos());
    if (!overError && !editor.Marks().HintAt(watched, help->pos()).isEmpty()) return false;
    const QString hint = watched == editor.viewport()
                             ? HintAt(help->pos())
                             : LineHint(editor.cursorForPosition(QPoint(0, help->pos().y())).blockNumber());
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, static_cast<QWidget*>(watched));
    return true;
}

namespace {
EditorTapeCheck::Result CheckAndLabel(const std::string& text, const TapeCheckOptions& options) {
    auto check = std::make_shared<TapeCheck>(CheckTape(text, options));
    QVector<QString> labels = LabelsOf(*check);
    return {std::move(check), std::move(labels)};
}
}  // namespace

QInputDialog* EditorTapeCheck::AskGoToAddress() {
    auto* box = new QInputDialog(&window_);
    box->setObjectName(QStringLiteral("dlgGoToAddress"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Go to Address"));
    box->setLabelText(QStringLiteral("The line that loads store address:"));
    box->setInputMode(QInputDialog::IntInput);
    box->setIntRange(0, kStoreSize - 1);
    box->setIntValue(0);
    connect(box, &QInputDialog::intValueSelected, this, [this](int address) {
        GoToAddress(address);
        window_.EditMemo->setFocus(Qt::OtherFocusReason);
    });
    box->open();
    return box;
}

}  // namespace edsac
