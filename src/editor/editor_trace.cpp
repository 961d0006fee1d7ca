/*
 * Links the editor windows with the debug session in both directions. Attach sends clicks and line
 * moves in a window's gutter to the session; the controller's signals come back as breakpoint
 * dots, the running-line mark, heat and requests to show a line. It also registers itself with the
 * controller as the source of tape texts and names. Windows are found by ProgramId, and shownIn_
 * remembers which one carries the running-line mark.
 */
#include "editor/editor_trace.h"

#include <QTextBlock>
#include <string>
#include <string_view>

#include "core/word_text.h"
#include "editor/editor_windows.h"
#include "editor/gutter_marks.h"
#include "editor/program_editor.h"
#include "editor/tape_check_view.h"
#include "editor/tape_columns.h"

namespace edsac {

namespace {

void ToFront(TfmEdit& window) {
    // show() alone would leave a minimised window minimised. Nothing here activates the window, so
    // the keyboard focus is not asked for; ShowLine does that itself.
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
}

// The line can be read where it stands: its window shown and not
// minimised, the line within the editor's view.
bool LineInSight(const TfmEdit& window, const QTextBlock& block) {
    if (!window.isVisible() || window.isMinimized()) return false;
    const ProgramEditor& editor = *window.EditMemo;
    // The rectangle of a cursor at the line's start must lie wholly in the viewport, so a line cut
    // off at the edge counts as out of sight.
    return editor.viewport()->rect().contains(editor.cursorRect(QTextCursor(block)));
}

}  // namespace

EditorTrace::EditorTrace(DesktopController& controller, EditorWindows& editors, QObject* parent)
    : QObject(parent), controller_(controller), editors_(editors) {
    controller_.SetTapes(this);
    connect(&controller_, &DesktopController::lineBreakpointsChanged, this,
            [this](ProgramId program) { LineBreakpointsChanged(program); });
    connect(&controller_, &DesktopController::runningLineChanged, this, [this] { RunningLineChanged(); });
    connect(&controller_, &DesktopController::profileChanged, this, [this] { ProfileChanged(); });
    connect(&controller_, &DesktopController::lineRequested, this,
            [this](ProgramId program, int line) { ShowLine(program, line); });
}

// The controller holds a plain pointer to this object, so it must outlive it and be told to forget
// it here.
EditorTrace::~EditorTrace() { controller_.SetTapes(nullptr); }

std::string EditorTrace::TapeText(ProgramId program) {
    const TfmEdit* window = editors_.OfProgram(program);
    return window ? window->TapeText() : std::string();
}

std::string EditorTrace::TapeName(ProgramId program) {
    const TfmEdit* window = editors_.OfProgram(program);
    return window ? window->Caption().toStdString() : std::string();
}

// The window's own check knows which lines load words; it is brought up
// to date first, so that a dot just set on a new line is judged by it.
std::optional<int> EditorTrace::WordLineAtOrAfter(ProgramId program, int line, const TapeCheckOptions& options) {
    const TfmEdit* window = editors_.OfProgram(program);
    // With no window, or no check result below, the base class's search answers instead.
    if (!window) return TapeBook::WordLineAtOrAfter(program, line, options);
    EditorTapeCheck& check = window->TapeCheck();
    check.CheckNow();
    const TapeCheck* latest = check.Latest();
    if (!latest) return TapeBook::WordLineAtOrAfter(program, line, options);
    // The qualifier is needed: inside the class the plain name finds the member, which hides the
    // free function.
    return edsac::WordLineAtOrAfter(*latest, line);
}

void EditorTrace::Attach(TfmEdit& window) {
    GutterMarks& marks = window.EditMemo->Marks();
    // A window's address serves as its program's id, so 0 can stand for no window. The handlers
    // below capture the id by value.
    const auto program = reinterpret_cast<ProgramId>(&window);
    DebugSession& session = controller_.Session();
    connect(&marks, &GutterMarks::toggleRequested, this,
            [&session, program](int line) { session.ToggleLineBreakpoint(program, line); });
    connect(&marks, &GutterMarks::enableToggleRequested, this, [&session, program](int line) {
        // The loop walks its own copy of the list, so the session may alter its breakpoints during
        // the call. A line without a breakpoint matches nothing and is left alone.
        const std::vector<LineBreakpoint> lines = session.LineBreakpointsOf(program);
        for (const LineBreakpoint& mark : lines)
            if (mark.line == line) session.SetLineBreakpointEnabled(program, line, !mark.enabled);
    });
    connect(&marks, &GutterMarks::breakpointsMoved, this,
            [&session, program](const std::vector<LineMove>& moves) { session.MoveLineBreakpoints(program, moves); });
}

void EditorTrace::LineBreakpointsChanged(ProgramId program) {
    TfmEdit* window = editors_.OfProgram(program);
    if (!window) return;
    std::vector<int> lines, off;
    for (const LineBreakpoint& mark : controller_.Session().LineBreakpointsOf(program)) {
        lines.push_back(mark.line);
        if (!mark.enabled) off.push_back(mark.line);
    }
    window->EditMemo->Marks().SetBreakpointLines(lines, off);
}

// The line is shown only while the window's text still has it as the tape
// was read: a line edited since would point at the wrong word.
void EditorTrace::RunningLineChanged() {
    const RunningLine& running = controller_.Session().RunningLineNow();
    // The old mark is cleared before any of the early returns, so that none of them leaves it on a
    // line that is no longer running. shownIn_ is set again only once a new mark stands.
    if (TfmEdit* before = editors_.OfProgram(shownIn_)) before->EditMemo->Marks().ClearRunningLine();
    shownIn_ = 0;
    if (!running.Valid()) return;
    TfmEdit* window = editors_.OfProgram(running.span.tape);
    if (!window) return;
    const QTextBlock block = window->EditMemo->document()->findBlockByNumber(running.span.line);
    // The block is invalid when the text now has too few lines to reach this one.
    if (!block.isValid()) return;
    // The comparison is made in bytes, the line encoded as TapeText encodes the whole text,
    // because the machine's tape is bytes too.
    const QByteArray text = TapeBytes(block.text(), window->Format.encoding);
    const std::string_view tapeLine = LineOfTape(controller_.Machine().tape.InputTape(), running.span.line);
    if (std::string_view(text.constData(), static_cast<std::size_t>(text.size())) != tapeLine) return;
    QString hint;
    if (running.changed) {
        // The address is filled in first, then both texts in a single call, so that a per cent
        // sign within the order's text cannot be taken for a placeholder. An unchanged word leaves
        // the hint empty.
        const int io = controller_.Values().InitialOrders;
        hint = QStringLiteral("Changed since loading; the word at %1 now reads %2 (%3)")
                   .arg(running.address)
                   .arg(QString::fromStdString(OrderText(running.word, io)),
                        QString::fromStdString(IntegerText(running.word)));
    }
    // A step or a history move with the line in sight only moves the mark:
    // the window brought forward each time would hide the store view the
    // user steps from.
    if (!LineInSight(*window, block)) ToFront(*window);
    window->EditMemo->Marks().ShowRunningLine(
        running.span.line, CharacterColumn(block.text(), running.span.first, window->Format.encoding),
        CharacterColumn(block.text(), running.span.last, window->Format.encoding), running.changed, hint);
    shownIn_ = running.span.tape;
}

void EditorTrace::ProfileChanged() {
    const DebugSession& session = controller_.Session();
    for (TfmEdit* window : editors_.All()) {
        // Closed windows are only hidden and can still be in the list.
        if (window->Closed()) continue;
        window->EditMemo->Marks().SetHeat(session.LineCounts(reinterpret_cast<ProgramId>(window)));
    }
}

void EditorTrace::ShowLine(ProgramId program, int line) {
    TfmEdit* window = editors_.OfProgram(program);
    if (!window) return;
    // The window comes forward even when the line proves not to exist; then the cursor stays where
    // it was.
    ToFront(*window);
    window->activateWindow();
    ProgramEditor* editor = window->EditMemo;
    const QTextBlock block = editor->document()->findBlockByNumber(line);
    if (!block.isValid()) return;
    // A fresh cursor at the line's start also drops any selection.
    editor->setTextCursor(QTextCursor(block));
    editor->centerCursor();
    editor->setFocus();
}

}  // namespace edsac
