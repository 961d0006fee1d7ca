// What the editor benchmarks share: a tape of a given length, an editor
// window's text pane as it first opens, and a key pressed in it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include "editor/program_editor.h"
#include "offscreen_application.h"

namespace edsac::bench {

// Orders of a few characters with a comment on every tenth line, about ten
// bytes a line as in a real tape; with `controls`, a control combination on
// every hundredth.
inline QString EditorTape(int lines, bool controls = false) {
    QString text;
    text.reserve(static_cast<qsizetype>(lines) * 12);
    for (int line = 0; line < lines; ++line) {
        if (controls && line % 100 == 0)
            text += QStringLiteral("T %1 K").arg(line % 1024);
        else
            text += QStringLiteral("A %1 F").arg(line % 1024);
        if (line % 10 == 0) text += QStringLiteral(" [%1]").arg(line);
        text += QLatin1Char('\n');
    }
    text.chop(1);
    return text;
}

struct Application {
    Application() { EnsureApplication(); }
};

// An editor window's text pane as it first opens (320 x 355), in the
// default font.
struct EditorRig {
    EditorRig() {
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

inline void Press(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace edsac::bench
