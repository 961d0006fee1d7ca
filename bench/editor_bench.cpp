// The program editor on a tape of 10,000 lines in a window of the size a new
// editor window gets (320 x 355): one keystroke with the repaint of the text
// and the gutter it causes, and opening the tape (reading the file and
// loading it into the shown editor, with the first paint). A keystroke must
// stay well inside 2 ms, opening inside 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

#include "workbench/program_editor.h"
#include "workbench/text_file.h"
#include "offscreen_application.h"

namespace edsac {
namespace {

using bench::EnsureApplication;

constexpr int kLines = 10000;

QString Tape() {
    QString text;
    for (int line = 0; line < kLines; ++line)
        text += QStringLiteral("A %1 F  [line %2 of a long tape]\n").arg(line % 1024).arg(line);
    text.chop(1);
    return text;
}

struct Application {
    Application() { EnsureApplication(); }
};

// An editor window's text pane as it first opens, in the default font.
struct Rig {
    Rig() {
        editor.SetEditorFont(QStringLiteral("Courier New"), 9);
        editor.resize(320, 355);
        editor.show();
        gutter = editor.findChild<QWidget*>(QStringLiteral("gutter"));
    }
    void Paint() {
        editor.viewport()->repaint();
        gutter->repaint();
    }
    Application application;  // before any widget
    ProgramEditor editor;
    QWidget* gutter = nullptr;
};

void Press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// The caret in the middle of the tape; keystrokes alternate between typing a
// letter and taking it back with Backspace, so the text stays the same size.
void BM_Keystroke(benchmark::State& state) {
    Rig rig;
    rig.editor.LoadText(Tape());
    QTextCursor cursor(rig.editor.document()->findBlockByNumber(kLines / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    rig.editor.setTextCursor(cursor);
    rig.editor.centerCursor();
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
    const bool marked = rig.editor.MarkOfLine(kLines / 2) == ProgramEditor::LineMark::Changed;
    if (rig.editor.blockCount() != kLines || !marked)
        state.SkipWithError("the keystrokes did not reach the editor");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

void BM_OpenTape(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    QString error;
    if (!WriteTextFile(path, Tape(), TextFormat{}, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    Rig rig;
    for (auto _ : state) {
        TextFileContents contents;
        if (!ReadTextFile(path, contents, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        rig.editor.LoadText(contents.text);
        rig.Paint();
    }
    if (rig.editor.blockCount() != kLines) state.SkipWithError("the tape did not load whole");
}
BENCHMARK(BM_OpenTape)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
