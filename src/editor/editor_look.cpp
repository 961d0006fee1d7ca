/*
 * Applies the options' look to one window: tape colours through its highlighter, the underline
 * through its editor.
 */
#include "editor/editor_look.h"

#include "editor/edit_window.h"
#include "editor/program_editor.h"
#include "editor/tape_colours.h"
#include "editor/tape_highlighter.h"

namespace edsac {

void ApplyEditorLook(TfmEdit& window, const Settings& settings) {
    window.Highlighter().SetColours(TapeColoursOf(settings));
    window.EditMemo->SetUnderline(settings.EditorUnderline);
}

}  // namespace edsac
