#include "editor/edit_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "editor/find_bar.h"
#include "editor/line_bar.h"
#include "editor/program_editor.h"
#include "editor/tape_columns.h"

namespace edsac {

TfmEdit::TfmEdit(Owner& owner, QWidget* parent) : QWidget(parent, Qt::Window), owner_(owner) {
    setObjectName(QStringLiteral("fmEdit"));
    EditMemo = new ProgramEditor(this);
    EditMemo->setObjectName(QStringLiteral("EditMemo"));
    EditMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EditMemo);
    const auto say = [this](const QString& text, bool refused) { owner_.EditorMessage(*this, text, refused); };
    Finder = new FindBar(*EditMemo, say, this);
    LineFinder = new LineBar(*EditMemo, say, this);
    layout->addWidget(Finder);
    layout->addWidget(LineFinder);

    auto changed = [this] { owner_.EditorChanged(*this); };
    connect(EditMemo, &QPlainTextEdit::textChanged, this, changed);
    connect(EditMemo, &QPlainTextEdit::selectionChanged, this, changed);
    connect(EditMemo, &QPlainTextEdit::undoAvailable, this, changed);
    connect(EditMemo, &QPlainTextEdit::redoAvailable, this, changed);
    connect(EditMemo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { owner_.EditorContextMenu(*this, EditMemo->mapToGlobal(pos)); });
}

std::string TfmEdit::TapeText() const {
    const QString text = EditMemo->Text();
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
    FileName = QString::fromLatin1(kDisabled);
    EditMemo->document()->setModified(false);
    hide();
}

void TfmEdit::closeEvent(QCloseEvent* event) {
    // The window is hidden by FormClose, never closed for real: it lives,
    // text and all, until the program ends.
    event->ignore();
    if (Closed()) return;
    if (owner_.EditorCloseQuery(*this)) owner_.EditorClosed(*this);
}

}  // namespace edsac
