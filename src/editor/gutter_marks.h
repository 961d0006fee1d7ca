// The debugger's marks in a program editor: breakpoint dots and heat marks
// in a strip at the gutter's left, and the running line's highlight over
// the text. The marks are only shown here; what they mean is the desktop
// debugging session's (session/debug_session.h), which the workbench ties
// them to.
//
// A breakpoint belongs to its line, not to its number: it is held by two
// cursors at the line's start and end, which the document moves as text is
// edited. Text put in at the start of the line (a line break typed there,
// or a comment and then the line break) carries the line down, as its
// text goes; the line's text all gone, with
// or without the line itself, drops it; a line joined to the one above
// takes its breakpoint there.
#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "session/line_breakpoints.h"

class QPainter;
class QRectF;
class QTextBlock;

namespace edsac {

class ProgramEditor;

class GutterMarks : public QObject {
    Q_OBJECT

public:
    explicit GutterMarks(ProgramEditor& editor);

    // The strip's width, from the editor's font.
    int StripWidth() const;
    // One line's marks, in the strip beside it.
    void PaintLine(QPainter& painter, const QTextBlock& block, const QRectF& strip) const;

    // Breakpoints, lines from 0, in increasing order.
    std::vector<int> BreakpointLines() const;
    bool HasBreakpoint(int line) const;
    // The dots become these, as the session holds them, those of `off`
    // drawn hollow (turned off); no news is told.
    void SetBreakpointLines(const std::vector<int>& lines, const std::vector<int>& off = {});
    bool BreakpointOff(int line) const { return std::binary_search(off_.begin(), off_.end(), line); }
    // Heat: orders obeyed per line; the heaviest line has the strongest
    // mark, the others by the logarithm of their counts. Empty: no marks.
    void SetHeat(std::map<int, std::uint64_t> counts);
    // 0 for a line that did not run, else 1 .. kHeatLevels.
    int HeatLevel(int line) const;
    static constexpr int kHeatLevels = 5;

    // The line that gives the next order, its word's characters (columns
    // in characters, -1 for the whole line), and for a word the program
    // has changed since loading, the hint shown over it.
    void ShowRunningLine(int line, int first, int last, bool changed, const QString& hint);
    void ClearRunningLine();
    int RunningLine() const { return runningLine_; }
    bool RunningLineChanged() const { return runningChanged_; }
    QString RunningHint() const { return runningHint_; }
    // The running line's highlight, for the editor's extra selections.
    QList<QTextEdit::ExtraSelection> Selections() const { return selections_; }

    // The marks' own hint for a point of the gutter or the viewport: the
    // strip's (a breakpoint, the heat) beside a line, the running line's
    // over a changed word; empty elsewhere, where the tape check's hints
    // are.
    QString HintAt(const QObject* watched, const QPoint& pos) const;

    static QColor RunningColour();
    static QColor ChangedColour();

signals:
    // A click in the strip on a line with something on it; blank lines
    // take no breakpoint, as they give no word.
    void toggleRequested(int line);
    // A right-click on a dot: turn it off, or on again.
    void enableToggleRequested(int line);
    // An edit moved or dropped dots: each dot's line before and after
    // (-1 after: the dot went with its line's text).
    void breakpointsMoved(const std::vector<LineMove>& moves);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchor {
        QTextCursor start;
        QTextCursor end;
        int line = -1;  // the line it was on when last placed
    };
    void Follow();
    void Place(Anchor& anchor, int line);
    void PlaceEnd(Anchor& anchor);
    int LineAtY(int y) const;
    QString GutterHint(int line) const;

    ProgramEditor& editor_;
    std::vector<Anchor> anchors_;
    std::vector<int> lines_;  // the anchors' lines when last looked at
    std::vector<int> off_;    // the lines whose breakpoints are turned off
    std::map<int, std::uint64_t> heat_;
    std::uint64_t hottest_ = 0;
    int runningLine_ = -1;
    bool runningChanged_ = false;
    QString runningHint_;
    QList<QTextEdit::ExtraSelection> selections_;
};

}  // namespace edsac
