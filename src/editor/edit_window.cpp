/*
 * Builds an editor window as a column: the text editor on top, the find and go-to-line bars below
 * it. The constructor wires the parts to the window's own signals, so that outsiders listen to the
 * window alone. Closing takes two steps: closeEvent refuses the event and emits closeAsked, and
 * the window goes away only when FormClose is called, which marks it closed through FileName and
 * hides it.
 */
#include "editor/edit_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "editor/find_bar.h"
#include "editor/line_bar.h"
#include "editor/program_editor.h"
#include "editor/tape_check_view.h"
#include "editor/tape_colours.h"
#include "editor/tape_columns.h"
#include "editor/tape_highlighter.h"

namespace edsac {

TfmEdit::TfmEdit(const Settings& settings, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fmEdit"));
    EditMemo = new ProgramEditor(this);
    EditMemo->setObjectName(QStringLiteral("EditMemo"));
    // With this policy Qt reports the request as a signal instead of opening the editor's built-in
    // menu; the relay further down passes it on in screen coordinates.
    EditMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EditMemo);
    Finder = new FindBar(*EditMemo, this);
    LineFinder = new LineBar(*EditMemo, this);
    layout->addWidget(Finder);
    layout->addWidget(LineFinder);
    connect(Finder, &FindBar::message, this, &TfmEdit::barMessage);
    connect(LineFinder, &LineBar::message, this, &TfmEdit::barMessage);

    // One keystroke can emit changed several times, so its receivers must bear repeated calls.
    connect(EditMemo, &QPlainTextEdit::textChanged, this, &TfmEdit::changed);
    connect(EditMemo, &QPlainTextEdit::selectionChanged, this, &TfmEdit::changed);
    connect(EditMemo, &QPlainTextEdit::undoAvailable, this, &TfmEdit::changed);
    connect(EditMemo, &QPlainTextEdit::redoAvailable, this, &TfmEdit::changed);
    connect(EditMemo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit contextMenuAsked(EditMemo->mapToGlobal(pos)); });

    // The check before the colours, so that it sees every edit first.
    tapeCheck_ = new EditorTapeCheck(*this, settings);
    connect(tapeCheck_, &EditorTapeCheck::statusShown, this, &TfmEdit::statusShown);
    connect(tapeCheck_, &EditorTapeCheck::statusWithdrawn, this, &TfmEdit::statusWithdrawn);
    highlighter_ = new TapeHighlighter(EditMemo->document(), TapeColoursOf(settings));
}

std::string TfmEdit::TapeText() const {
    const QString text = EditMemo->Text();
    // Encoding by Format gives the bytes that the running line is later compared with.
    const QByteArray bytes = TapeBytes(text, Format.encoding);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TfmEdit::SetEditorFont(const QString& family, int pointSize) {
    fontFamily_ = family;
    EditMemo->SetEditorFont(family, pointSize);
}

// Also from another window's keys: the editor comes to the front with the
// keyboard in its bar.
void TfmEdit::OpenFind(bool withReplace) {
    raise();
    activateWindow();
    // The other bar goes first, so that the two are never open together.
    LineFinder->hide();
    if (withReplace)
        Finder->OpenReplace();
    else
        Finder->OpenFind();
}

void TfmEdit::OpenGoToLine() {
    raise();
    activateWindow();
    Finder->hide();
    LineFinder->Open();
}

void TfmEdit::FormClose() {
    SetCaption(QString::fromLatin1(kDisabled));
    // Closed() tests FileName, not the caption, so this line is what closes the window.
    FileName = QString::fromLatin1(kDisabled);
    // The text stays in the document but no longer counts as unsaved.
    EditMemo->document()->setModified(false);
    hide();
}

void TfmEdit::closeEvent(QCloseEvent* event) {
    // The window is hidden by FormClose, never closed for real: it lives,
    // text and all, until the program ends.
    event->ignore();
    // A window already closed ignores the event without asking again.
    if (Closed()) return;
    emit closeAsked();
}

}  // namespace edsac
