// The editor windows and their list: making and placing them, the Untitled
// counter, the current editor, the next program window when one closes, and
// the Window menu that lists them.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "desktop/program_source.h"
#include "editor/edit_window.h"
#include "main_window/coords.h"
#include "options/settings.h"

class QMenu;
class QWidget;

namespace edsac {

class WindowOrder;

class EditorWindows {
public:
    struct Hooks {
        // The current program's caption, and no program at all, on the
        // machine window.
        std::function<void(const QString&)> showProgram;
        std::function<void()> showNoProgram;
        std::function<void()> updateMenus;
        // Every window made, before it is shown.
        std::function<void(TfmEdit&)> created;
    };

    // The windows belong to mainWindow (their parent) and tell owner of
    // their closing and changes.
    EditorWindows(const Settings& settings, WindowOrder& order, TfmEdit::Owner& owner, QWidget* mainWindow,
                  Hooks hooks);

    // A new, empty window titled "Untitled N", shown and current. A window
    // that takes a name of its own at once (a reopened file, a library
    // routine) gives its number back: numbered false.
    TfmEdit* Create(const WindowRect& place = kDefaultEditorRect, bool numbered = true);
    TfmEdit* Current() const { return current_; }
    int UntitledCounter() const { return untitledCounter_; }

    // A window came to the front: an open editor becomes current.
    void Activated(QWidget* window);
    // A window closed: the most recent other program window becomes
    // current, or there is no program.
    void Closed(TfmEdit& window);

    // Every editor window, closed ones too, most recently activated first.
    QList<TfmEdit*> All() const;
    TfmEdit* OfProgram(ProgramId program) const;
    // Brings the newest window with this FileName to the front; its place
    // in the window order, or -1 when there is none.
    int Present(const QString& path);
    // The Window menu, rebuilt each time it opens: the machine window, the
    // store view while it is open and the open program windows, the front
    // one ticked.
    void FillWindowMenu(QMenu& menu);
    // The Options dialog's editor-font Apply: every open program window.
    void ApplyFont(bool withFontName);

private:
    void Place(TfmEdit& window, const WindowRect& rect);
    void BringToFront(const QString& fileName);

    const Settings& settings_;
    WindowOrder& order_;
    TfmEdit::Owner& owner_;
    QWidget* mainWindow_;
    Hooks hooks_;
    QPointer<TfmEdit> current_;
    int untitledCounter_ = 1;
};

}  // namespace edsac
