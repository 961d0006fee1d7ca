#include "editor/writer_line.h"

#include <QTextBlock>
#include <algorithm>

#include "editor/edit_window.h"
#include "editor/editor_windows.h"
#include "editor/program_editor.h"

namespace edsac {

bool ShowWriterLine(EditorWindows& editors, const TapeSpan& span) {
    if (!span.Valid()) return false;
    TfmEdit* editor = editors.OfProgram(static_cast<ProgramId>(span.tape));
    if (!editor) return false;
    ProgramEditor* memo = editor->EditMemo;
    memo->FinishLoading();
    const QTextBlock block = memo->document()->findBlockByNumber(span.line);
    if (!block.isValid()) return false;
    // The columns count bytes; a tape line is plain ASCII, and a line that
    // is not is still selected from where it starts.
    const int length = block.length() - 1;
    const int first = std::clamp(span.first, 0, length);
    const int last = std::clamp(span.last + 1, first, length);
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
