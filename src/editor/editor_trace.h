// The editor windows' side of the debugger at the tape: the session's
// book of tapes (their texts, names and lines that load words), each
// window's gutter breakpoints bound through the session,
// the running line shown in the window whose tape gave it, the profile's
// heat marks, and a tape line asked for from elsewhere (the store view)
// brought into sight.
#pragma once

#include <QObject>

#include "desktop/desktop_controller.h"
#include "session/tape_book.h"

namespace edsac {

class EditorWindows;
class TfmEdit;

class EditorTrace : public QObject, public TapeBook {
    Q_OBJECT

public:
    EditorTrace(DesktopController& controller, EditorWindows& editors, QObject* parent = nullptr);
    ~EditorTrace() override;

    // A new editor window: its gutter's clicks and edits reach the
    // controller.
    void Attach(TfmEdit& window);
    // Brings the program's window to the front with the caret at the
    // start of `line` (from 0).
    void ShowLine(ProgramId program, int line);

    // TapeBook.
    std::string TapeText(ProgramId program) override;
    std::string TapeName(ProgramId program) override;
    std::optional<int> WordLineAtOrAfter(ProgramId program, int line, const TapeCheckOptions& options) override;

private:
    void LineBreakpointsChanged(ProgramId program);
    void RunningLineChanged();
    void ProfileChanged();

    DesktopController& controller_;
    EditorWindows& editors_;
    ProgramId shownIn_ = 0;  // the window whose running line is shown
};

}  // namespace edsac
