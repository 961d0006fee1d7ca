// The program editor on tapes of 10,000 and 500,000 lines (about 0.1 and
// 5 MB) in a window of the size a new editor window gets (320 x 355):
// - opening the tape: reading the file and loading it into a new shown
//   editor until the first screen of text is painted (inside 300 ms), and
//   the rest of a long tape coming in from the event loop without holding
//   the window up for long;
// - a keystroke at the end of the tape with the repaint of the text and the
//   gutter it causes (inside 1 ms);
// - saving it: taking the text from the editor and writing the file (inside
//   300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

#include "editor/program_editor.h"
#include "editor_rig.h"
#include "files/text_file.h"

#include <algorithm>
#include <memory>

namespace edsac {
namespace {

using bench::EditorTape;
using bench::Press;
using Rig = bench::EditorRig;

struct TapeFile {
    explicit TapeFile(int lines) : text(EditorTape(lines)) {
        path = dir.filePath(QStringLiteral("long.txt"));
        written = WriteTextFile(path, text, TextFormat{}, error);
    }
    QTemporaryDir dir;
    QString text;
    QString path;
    QString error;
    bool written = false;
};

// The caret at the end of the tape; keystrokes alternate between typing a
// letter and taking it back with Backspace, so the text stays the same size.
void BM_Keystroke(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    Rig rig;
    rig.editor.LoadText(EditorTape(lines));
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
    const bool marked = rig.editor.MarkOfLine(lines - 1) == ProgramEditor::LineMark::Changed;
    if (rig.editor.blockCount() != lines || !marked) state.SkipWithError("the keystrokes did not reach the editor");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Keystroke)->Arg(10'000)->Arg(500'000)->Unit(benchmark::kMicrosecond);

// A new window each time, as Open makes one: the file read and the first
// screen of text painted. A long tape is then still coming in.
void BM_OpenTape(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const TapeFile tape(lines);
    if (!tape.written) {
        state.SkipWithError(tape.error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>();
        state.ResumeTiming();
        TextFileContents contents;
        QString error;
        if (!ReadTextFile(tape.path, contents, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        rig->editor.LoadText(contents.text);
        rig->Paint();
        state.PauseTiming();
        const bool whole = rig->editor.Text() == tape.text;
        rig.reset();
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the tape did not load whole");
            break;
        }
    }
}
BENCHMARK(BM_OpenTape)->Arg(10'000)->Arg(500'000)->Unit(benchmark::kMillisecond);

// The rest of a long tape coming in after the first screen, from the event
// loop: the whole time it takes, and the longest the window waits between
// two turns of the loop (longest_wait_ms), which is how long it may seem
// frozen.
void BM_LoadTheRest(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString text = EditorTape(lines);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>();
        rig->editor.LoadText(text);
        rig->Paint();
        state.ResumeTiming();
        while (rig->editor.Loading()) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        const bool whole = rig->editor.blockCount() == lines;
        rig.reset();
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the tape did not load whole");
            break;
        }
    }
    state.counters["longest_wait_ms"] = longest;
}
BENCHMARK(BM_LoadTheRest)->Arg(500'000)->Unit(benchmark::kMillisecond);

// An edited tape saved over its file.
void BM_SaveTape(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const TapeFile tape(lines);
    if (!tape.written) {
        state.SkipWithError(tape.error.toStdString().c_str());
        return;
    }
    Rig rig;
    rig.editor.LoadText(tape.text);
    rig.editor.FinishLoading();
    rig.editor.moveCursor(QTextCursor::End);
    Press(&rig.editor, Qt::Key_A, QStringLiteral("A"));
    for (auto _ : state) {
        QString error;
        if (!WriteTextFile(tape.path, rig.editor.Text(), TextFormat{}, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        rig.editor.MarkSaved();
    }
    TextFileContents saved;
    QString error;
    if (!ReadTextFile(tape.path, saved, error) || saved.text != tape.text + QLatin1Char('A'))
        state.SkipWithError("the tape was not saved whole");
}
BENCHMARK(BM_SaveTape)->Arg(10'000)->Arg(500'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
