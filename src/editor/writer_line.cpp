#include "editor/writer_line.h"

#include <QTextBlock>
#include <algorithm>

#include "editor/edit_window.h"
#include "editor/editor_windows.h"
#include "editor/program_editor.h"
#include "editor/tape_columns.h"

namespace edsac {

bool ShowWriterLine(EditorWindows& editors, const TapeSpan& span) {
    if (!span.Valid()) return false;
    TfmEdit* editor = editors.OfProgram(static_cast<ProgramId>(span.tape));
    if (!editor) return false;
    ProgramEditor* memo = editor->EditMemo;
    memo->FinishLoading();
    const QTextBlock block = memo->document()->findBlockByNumber(span.line);
    if (!block.isValid()) return false;
    // A line edited since may be shorter than the word's place on the tape:
    // the selection then runs to the end of the line.
    const int length = block.length() - 1;
    const QString line = block.text();
    const int first = std::clamp(CharacterColumn(line, span.first, editor->Format.encoding), 0, length);
    const int last = std::clamp(CharacterColumn(line, span.last + 1, editor->Format.encoding), first, length);
    QTextCursor selection(block);
    selection.setPosition(block.position() + first);
    selection.setPosition(block.position() + (last > first ? last : length), QTextCursor::KeepAnchor);
    if (editor->isMinimized()) editor->showNormal();
    editor->show();
    editor->raise();
    memo->setTextCursor(selection);
    memo->centerCursor();
    return true;
}

}  // namespace edsac
