// A keystroke in an editor window whose tape is checked as it is typed, on
// tapes of 1,000, 10,000 and 100,000 lines (inside 1 ms): the key, the
// note the check takes of the edit, and the repaint of the text and the
// gutter with its load addresses. The check itself waits for typing to
// pause and runs on a worker (tape_check_bench measures it); here the
// event loop never turns between keystrokes, as when typing fast.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "editor/edit_window.h"
#include "editor/program_editor.h"
#include "editor/tape_check_view.h"
#include "editor_rig.h"
#include "options/settings.h"
#include "tape_check_tapes.h"

namespace edsac {
namespace {

using bench::Press;

// Typing a space and taking it back, or (newLine) breaking the line and
// joining it again, which moves every address below the caret down a line
// and back.
void Keystrokes(benchmark::State& state, bool newLine) {
    bench::EnsureApplication();
    const int lines = static_cast<int>(state.range(0));
    Settings settings = PreferenceDefaults();
    TfmEdit window(settings, nullptr);
    window.SetEditorFont(QStringLiteral("Courier New"), 9);
    window.resize(320, 355);
    window.show();
    ProgramEditor& editor = *window.EditMemo;
    editor.LoadText(QString::fromStdString(bench::CheckedTape(lines)));
    editor.FinishLoading();
    EditorTapeCheck& check = window.TapeCheck();
    check.CheckNow();
    QWidget* gutter = editor.GutterWidget();
    // Near the end, where every line loads a word and has an address.
    editor.moveCursor(QTextCursor::End);
    editor.moveCursor(QTextCursor::Up);
    editor.ensureCursorVisible();
    editor.viewport()->repaint();
    gutter->repaint();
    if (check.AddressLabel(lines - 2).isEmpty()) state.SkipWithError("the tape's lines have no addresses");
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Press(&editor, Qt::Key_Backspace, QString());
        else if (newLine)
            Press(&editor, Qt::Key_Return, QStringLiteral("\r"));
        else
            Press(&editor, Qt::Key_Space, QStringLiteral(" "));
        typed = !typed;
        editor.viewport()->repaint();
        gutter->repaint();
    }
    if (!check.Pending()) state.SkipWithError("the keystrokes did not reach the check");
    state.SetItemsProcessed(state.iterations());
}

void BM_KeystrokeInACheckedTape(benchmark::State& state) { Keystrokes(state, false); }
BENCHMARK(BM_KeystrokeInACheckedTape)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_NewLineInACheckedTape(benchmark::State& state) { Keystrokes(state, true); }
BENCHMARK(BM_NewLineInACheckedTape)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace edsac
