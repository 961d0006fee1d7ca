#include "editor/editor_look.h"

#include "editor/edit_window.h"
#include "editor/program_editor.h"
#include "editor/tape_colours.h"
#include "editor/tape_highlighter.h"

namespace edsac {

namespace {

// The highlighter belongs to the document and lives as long as it does.
TapeHighlighter* HighlighterOf(QTextDocument& text) {
    for (QObject* child : text.children())
        if (auto* highlighter = dynamic_cast<TapeHighlighter*>(child)) return highlighter;
    return nullptr;
}

}  // namespace

void ApplyEditorLook(TfmEdit& window, const Settings& settings) {
    QTextDocument& text = *window.EditMemo->document();
    const TapeColours colours = TapeColoursOf(settings);
    if (TapeHighlighter* highlighter = HighlighterOf(text))
        highlighter->SetColours(colours);
    else
        new TapeHighlighter(&text, colours);
    window.EditMemo->SetUnderline(settings.EditorUnderline);
}

}  // namespace edsac
