// What the tape colours and the find bar's Replace All cost in the editor,
// on tapes of 10,000 and 100,000 lines in a new editor window's pane
// (320 x 355):
// - opening a tape with its colours: the text loaded and coloured until the
//   first screen is painted (the first 10,000 lines are taken in at once,
//   and coloured with them);
// - a keystroke at the end of the tape, coloured and painted (inside 1 ms,
//   as without colours);
// - a "[" typed and taken back at the top of the tape, which recolours every
//   line up to the next "]" (here the next line) and back;
// - Replace All of a text on every line, as one undo step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <memory>

#include "editor/program_editor.h"
#include "editor/tape_highlighter.h"
#include "editor/text_search.h"
#include "editor_rig.h"

namespace edsac {
namespace {

using bench::Press;

const TapeColours kColours{QColor(0x00, 0x00, 0xc0), QColor(0x00, 0x6c, 0x6c), QColor(0x8b, 0x2f, 0xa6),
                           QColor(0x2e, 0x7d, 0x32), QColor(0xb3, 0x59, 0x00)};

// The pane with its colours, as an editor window holds it.
struct Rig : bench::EditorRig {
    TapeHighlighter* highlighter = new TapeHighlighter(editor.document(), kColours);
};

bool Coloured(const QTextBlock& block) { return !block.layout()->formats().isEmpty(); }

void BM_OpenColoured(benchmark::State& state) {
    const QString text = bench::EditorTape(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>();
        state.ResumeTiming();
        rig->editor.LoadText(text);
        rig->Paint();
        state.PauseTiming();
        const bool coloured = Coloured(rig->editor.document()->firstBlock());
        rig.reset();
        state.ResumeTiming();
        if (!coloured) {
            state.SkipWithError("the tape was not coloured");
            break;
        }
    }
}
BENCHMARK(BM_OpenColoured)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_KeystrokeColoured(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Rig rig;
    rig.editor.LoadText(bench::EditorTape(lines, true));
    rig.editor.FinishLoading();
    rig.editor.moveCursor(QTextCursor::End);
    rig.editor.ensureCursorVisible();
    rig.Paint();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Press(&rig.editor, Qt::Key_Backspace, QString());
        else
            Press(&rig.editor, Qt::Key_A, QStringLiteral("A"));
        typed = !typed;
        rig.Paint();
    }
    if (rig.editor.blockCount() != lines || !Coloured(rig.editor.document()->lastBlock()))
        state.SkipWithError("the keystrokes did not reach the editor");
}
BENCHMARK(BM_KeystrokeColoured)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The "[" opens a comment that the next line's "]" closes: two lines
// recoloured each way.
void BM_BracketAtTheTop(benchmark::State& state) {
    Rig rig;
    rig.editor.LoadText(bench::EditorTape(static_cast<int>(state.range(0)), true));
    rig.editor.FinishLoading();
    rig.editor.moveCursor(QTextCursor::Start);
    rig.Paint();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Press(&rig.editor, Qt::Key_Delete, QString());
        else
            Press(&rig.editor, Qt::Key_BracketLeft, QStringLiteral("["));
        if (!typed) rig.editor.moveCursor(QTextCursor::Start);
        typed = !typed;
        rig.Paint();
    }
}
BENCHMARK(BM_BracketAtTheTop)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_ReplaceAll(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Rig rig;
    rig.editor.LoadText(bench::EditorTape(lines, true));
    rig.editor.FinishLoading();
    bool there = true;
    for (auto _ : state) {
        const int count = ReplaceAll(*rig.editor.document(), there ? QStringLiteral(" F") : QStringLiteral(" D"),
                                     there ? QStringLiteral(" D") : QStringLiteral(" F"), SearchOptions{});
        there = !there;
        if (count < lines / 2) {
            state.SkipWithError("too few replaced");
            break;
        }
    }
}
BENCHMARK(BM_ReplaceAll)->Arg(10'000)->Arg(100'000)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
