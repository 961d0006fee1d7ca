// The editor windows and their list: making and placing them, the Untitled
// counter, the current editor, the next program window when one closes, and
// the Window menu that lists them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "desktop/program_source.h"
#include "editor/edit_window.h"
#include "main_window/coords.h"
#include "options/settings.h"

class QMenu;
class QWidget;

namespace edsac {

class DesktopController;
class WindowOrder;

class EditorWindows : public QObject {
    Q_OBJECT

public:
    // The windows belong to mainWindow (their parent); the controller says
    // whether the current one is the machine's program.
    EditorWindows(const Settings& settings, WindowOrder& order, const DesktopController& controller,
                  QWidget* mainWindow);

    // A new, empty window titled "Untitled N", shown and current. A window
    // that takes a name of its own at once (a reopened file, a library
    // routine) gives its number back: numbered false.
    TfmEdit* Create(const WindowRect& place = kDefaultEditorRect, bool numbered = true);
    TfmEdit* Current() const { return current_; }
    // The current editor when a program is present, else null: the
    // commands on the current program do nothing without one.
    TfmEdit* ProgramWindow() const;
    int UntitledCounter() const { return untitledCounter_; }

    // The other windows the Window menu lists: the machine window, and the
    // store view while it is open.
    void SetListedWindows(QWidget* machineWindow, QWidget* storeView);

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

signals:
    // The current program's caption, and no program at all, on the
    // machine window.
    void programShown(const QString& caption);
    void noProgram();
    void menusStale();
    // Every window made, before it is shown.
    void created(TfmEdit* window);

private:
    void Place(TfmEdit& window, const WindowRect& rect);
    // The editor window that `window` is, else null.
    TfmEdit* EditorOf(const QWidget* window) const;
    QString FileNameOf(const QWidget* window) const;
    void BringToFront(const QString& fileName);

    const Settings& settings_;
    WindowOrder& order_;
    const DesktopController& controller_;
    QWidget* mainWindow_;
    QPointer<TfmEdit> current_;
    // Every window made; they are never destroyed before this list.
    QList<TfmEdit*> made_;
    QPointer<QWidget> machineWindow_;
    QPointer<QWidget> storeView_;
    int untitledCounter_ = 1;
};

}  // namespace edsac
