/*
 * Makes the editor windows, remembers which one is current, and picks windows out of the shared
 * window order for the Window menu, for font changes and for bringing to the front. Create enters
 * a window both in made_, which tells editors from other windows, and in order_, which gives the
 * sequence; All lists only windows found in both. Activated moves current_ as the user changes
 * windows, while Closed announces a successor or that none is left. The signals let the menus and
 * the shown caption follow these changes.
 */
#include "editor/editor_windows.h"

#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"
#include "editor/editor_look.h"
#include "editor/program_editor.h"
#include "main_window/screen_fit.h"
#include "main_window/window_order.h"

namespace edsac {

namespace {

// A title as a menu entry: an ampersand in a file's name is no mnemonic.
QString EntryCaption(const QWidget* window) {
    return window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Raising changes only the stacking; activating also asks for the keyboard focus.
void ToFront(QWidget* window) {
    window->raise();
    window->activateWindow();
}

}  // namespace

EditorWindows::EditorWindows(const Settings& settings, WindowOrder& order, const DesktopController& controller,
                             QWidget* mainWindow)
    : settings_(settings), order_(order), controller_(controller), mainWindow_(mainWindow) {}

TfmEdit* EditorWindows::ProgramWindow() const { return controller_.ProgramPresent() ? current_.data() : nullptr; }

void EditorWindows::SetListedWindows(QWidget* machineWindow, QWidget* storeView) {
    machineWindow_ = machineWindow;
    storeView_ = storeView;
}

// Compares pointers only and never looks into `window`, so null or a window of another kind simply
// gives null.
TfmEdit* EditorWindows::EditorOf(const QWidget* window) const {
    for (TfmEdit* editor : made_)
        if (editor == window) return editor;
    return nullptr;
}

// Empty for a window that is no editor; the machine window's menu entry relies on this to find its
// windows by name.
QString EditorWindows::FileNameOf(const QWidget* window) const {
    const TfmEdit* editor = EditorOf(window);
    return editor ? editor->FileName : QString();
}

// A window's place is its frame's, as the window manager shows it. It is
// set before the window is first shown: only then does Qt place the frame
// itself, while a move just after showing lands on the client area and a
// place read back would creep by the frame's size at every run.
void EditorWindows::Place(TfmEdit& window, const WindowRect& rect) {
    const WindowPlace place = BringOntoScreen({QPoint(rect.left, rect.top), QSize(rect.width, rect.height)},
                                              ExpectedTitleBar(mainWindow_), ScreenAreas());
    window.resize(place.size);
    window.move(place.frameTopLeft);
}

// The window is in both lists before any signal goes out, so that a slot looking it up finds it.
// With the counter at 3 the caption is "Untitled 3" and FileName "@Untitled 3.txt"; numbered then
// raises the counter to 4, otherwise the next window gets 3 again.
TfmEdit* EditorWindows::Create(const WindowRect& place, bool numbered) {
    auto* window = new TfmEdit(settings_, mainWindow_);
    made_.append(window);
    order_.Add(window);
    emit created(window);
    emit menusStale();
    window->SetEditorFont(QString::fromStdString(settings_.FontName), settings_.FontSize);
    ApplyEditorLook(*window, settings_);
    Place(*window, place);
    current_ = window;
    window->show();
    window->EditMemo->LoadText(QString());
    window->SetCaption(QStringLiteral("Untitled %1").arg(untitledCounter_));
    emit programShown(window->Caption());
    // FillWindowMenu and ApplyFont pass over an editor whose FileName lacks the .txt ending.
    window->FileName = QLatin1Char('@') + window->Caption() + QStringLiteral(".txt");
    if (numbered) ++untitledCounter_;
    return window;
}

void EditorWindows::Activated(QWidget* window) {
    TfmEdit* editor = EditorOf(window);
    // Coming to a window that is no editor, or to a closed one, leaves the current editor as it
    // was.
    if (!editor || editor->Closed()) return;
    current_ = editor;
    emit programShown(editor->Caption());
    emit menusStale();
}

// current_ is not set here: only Create and Activated assign it.
void EditorWindows::Closed(TfmEdit& window) {
    window.FormClose();
    TfmEdit* next = nullptr;
    for (TfmEdit* editor : All()) {
        if (editor->IsProgramWindow()) {
            next = editor;
            break;
        }
    }
    if (next) {
        emit programShown(next->Caption());
        ToFront(next);
    } else {
        emit noProgram();
    }
    emit menusStale();
}

QList<TfmEdit*> EditorWindows::All() const {
    QList<TfmEdit*> editors;
    for (QWidget* w : order_.Windows())
        if (TfmEdit* editor = EditorOf(w)) editors << editor;
    return editors;
}

// A program's id is its window's address. It is compared with the listed windows and never turned
// back into a pointer, so an id that fits no open window gives null.
TfmEdit* EditorWindows::OfProgram(ProgramId program) const {
    for (TfmEdit* editor : All())
        if (!editor->Closed() && reinterpret_cast<ProgramId>(editor) == program) return editor;
    return nullptr;
}

int EditorWindows::Present(const QString& path) {
    const QList<QWidget*> order = order_.Windows();
    // Searched from the far end, so among windows sharing a FileName the last in the order is
    // chosen. The index refers to the order as it was before the window was raised.
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        if (FileNameOf(order[i]) != path) continue;
        order[i]->show();
        ToFront(order[i]);
        return static_cast<int>(i);
    }
    return -1;
}

void EditorWindows::FillWindowMenu(QMenu& menu) {
    menu.clear();
    // Stays set past a hidden store view or a window skipped for its name, so that the tick goes
    // to the next window that gets through.
    bool first = true;
    for (QWidget* window : order_.Windows()) {
        // The store view, while it is open.
        if (window == storeView_) {
            if (!window->isVisible()) continue;
            QAction* entry = menu.addAction(EntryCaption(window));
            entry->setCheckable(true);
            entry->setChecked(first);
            // The pointer is guarded because the entry may still exist when the store view is
            // gone.
            QObject::connect(entry, &QAction::triggered, mainWindow_, [store = QPointer<QWidget>(window)] {
                if (!store) return;
                if (store->isMinimized()) store->showNormal();
                ToFront(store);
            });
            first = false;
            continue;
        }
        const QString fileName = FileNameOf(window);
        const bool machine = window == machineWindow_;
        if (!machine && !fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) continue;
        const bool closed = fileName == QLatin1String(kDisabled);
        if (!closed) {
            QAction* entry = menu.addAction(EntryCaption(window));
            entry->setCheckable(true);
            entry->setChecked(first);
            // The entry keeps the name, not the window, and the lookup happens when it is chosen.
            QObject::connect(entry, &QAction::triggered, mainWindow_, [this, fileName] { BringToFront(fileName); });
        }
        first = false;
    }
}

void EditorWindows::BringToFront(const QString& fileName) {
    // Every window with that FileName, so that the machine window's entry
    // brings the main window up with it; the latest in the order ends on top.
    for (QWidget* window : order_.Windows()) {
        // Qt counts a minimized window as visible, so only hidden ones are dropped here and the
        // next line restores the minimized.
        if (FileNameOf(window) != fileName || !window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        ToFront(window);
    }
}

void EditorWindows::ApplyFont(bool withFontName) {
    for (TfmEdit* editor : All()) {
        if (!editor->FileName.toUpper().endsWith(QLatin1String(".TXT"))) continue;
        // Without the font name each editor keeps its own family and takes only the new size.
        const QString family = withFontName ? QString::fromStdString(settings_.FontName) : editor->EditorFontFamily();
        editor->SetEditorFont(family, settings_.FontSize);
    }
}

}  // namespace edsac
