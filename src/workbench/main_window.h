// The main window: a narrow strip across the top of the screen with the
// menus, the tool buttons and find box, the machine switches, the library
// tabs and the status bar. It routes each command to the part that does
// it, keeps the commands' enabled states and ticks up to date, and runs the
// program's start-up and shut-down. It owns the machine window, the editor
// windows and the Options dialog.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "machine_window/program_source.h"
#include "options/preferences.h"
#include "options/program_folders.h"
#include "options/settings.h"
#include "workbench/coords.h"
#include "workbench/edit_window.h"
#include "workbench/recent_files.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QUrl;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace edsac {

class Dialogs;
class OptionSwitches;
class TEdsacForm;
class TfmEdAbout;
class TfmEdOptions;
class TfmStore;
class WindowOrder;

// What the main window needs from the world around it; tests replace it.
struct WorkbenchEnvironment {
    ProgramFolders folders;
    QString prefsPath;
    Dialogs* dialogs = nullptr;
    std::function<void(SoundEffectId)> playSound;  // default: nothing
    std::function<void()> quit;          // default: ends the event loop
    // The print dialog; default: the system's. False when cancelled.
    std::function<bool(QPrinter&)> choosePrinter;
    // Opens a document or web address in the desktop's viewer or browser
    // without waiting; default: QDesktopServices.
    std::function<bool(const QUrl&)> openUrl;
    // Where a save starts when no folder met so far may be written;
    // default: the user's documents folder, else home.
    QString documentsFolder;
};

class TfmMain : public QMainWindow, public ProgramSource, private TfmEdit::Owner {
public:
    TfmMain(Settings& settings, WorkbenchEnvironment environment);
    ~TfmMain() override;

    // The start-up sequence: places from the preferences, the machine
    // window's first show, the library, the newest recent file.
    void StartUp();
    void UpdateMenus();

    // File commands.
    TfmEdit* miFileNewClick();
    void miFileOpenClick();
    void OpenFile(const QString& path);  // Open, once the dialog has chosen
    void miFileInsertClick();
    bool miFileSaveClick();
    bool miFileSaveAsClick();
    void miFileCloseClick();
    void miFileExitClick();
    void miEdsacSaveAsClick();
    void RecentClick(int entry);
    void AddRecent(const QString& path, const QString& coords);
    int WindowPresent(const QString& path);
    // Files dropped on the machine window, in the order given.
    void FormDropFiles(const QStringList& paths);

    // Find in the current program.
    void sbDownClick();
    void sbUpClick();

    // The Window menu, rebuilt each time it opens.
    void miWindowClick();

    // The library: menus and tabs built from the catalogues at start-up.
    void LibrarySetup();
    void LoadSubroutine(const QString& code);
    // From the menu the routine also becomes the machine's input tape.
    void LoadPostmortem(const QString& code, bool asInputTape);
    QTabWidget* LibraryTabs() const { return PC_; }
    QMenu* LibraryMenu() const { return libraryMenu_; }

    void PrintProgram();
    void PrintOutput();
    void edPrint(const QString& text, const QString& title);
    void ShowHelpDocument(const QString& fileName);
    void ShowAbout();

    void miEdsacOptionsClick();
    // The store view, shown and brought to the front.
    void miEdsacStoreClick();
    void SetFullSpeed(bool on);
    // The machine stopped at a breakpoint or a watch: the message in the
    // status bar and the store view, no box.
    void StopPointReached(const QString& message);
    // The machine stopped on an illegal character or at the end of the
    // tape: when the tape is still the text of an editor window, that
    // window comes to the front with the caret where the reader stopped.
    void ShowTapeStop();
    // After every tick and console command: the store view follows.
    void MachineChanged();

    // The Options dialog's editor-font Apply: every open editor window.
    void ApplyEditorFont(bool withFontName);
    // Writes the options to the preferences file; false (and an error box)
    // when the file could not be written.
    bool WriteOptionsToFile(const Settings& values);
    // The preferences at shut-down: places and the recent list.
    bool WritePrefsToFile();

    // ProgramSource: the current editor's text is the machine's tape.
    ProgramId CurrentProgram() override;
    std::string CurrentProgramText() override;

    TfmEdit* CurrentEditor() const { return currentEditor_; }
    bool ProgramPresent() const;
    TEdsacForm& EdsacForm() { return *edsacForm_; }
    TfmEdOptions& OptionsDialog() { return *optionsDialog_; }
    TfmEdAbout& AboutWindow() { return *aboutWindow_; }
    TfmStore& StoreView() { return *storeView_; }
    WindowOrder& Order() { return *windowOrder_; }
    const RecentFiles& Recent() const { return recent_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    QMenu* WindowMenu() const { return windowMenu_; }
    int UntitledCounter() const { return untitledCounter_; }
    QString HintText() const;
    // A command by its menu caption ("Save", "Initial Orders 1"...).
    QAction* Action(const QString& caption) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // TfmEdit::Owner.
    bool EditorCloseQuery(TfmEdit& window) override;
    void EditorClosed(TfmEdit& window) override;
    void EditorChanged(TfmEdit& window) override;
    void EditorContextMenu(TfmEdit& window, const QPoint& globalPos) override;

    void CreateMenus();
    void CreateFirstRow(QWidget* central);
    void CreateSecondRow(QWidget* central);
    void CreateLibraryArea(QWidget* central);
    void CreateMachineWindow();
    void CreateOptionsDialog();
    void CreateStoreView();
    TfmEdit* EditorOfProgram(ProgramId program) const;
    void LayOut();
    void PlaceLibrary();
    void ApplyPlaces(const WindowPlaces& places);
    WindowPlaces CurrentPlaces() const;
    void RebuildRecentMenu();

    void WindowActivated(QWidget* window);
    void SetMemo(const QString& caption);
    void SetNoProgram();
    TfmEdit* CreateEditor(const WindowRect& place = kDefaultEditorRect);
    void PlaceEditor(TfmEdit& window, const WindowRect& rect);
    bool LoadInto(TfmEdit& window, const QString& path);
    void NameOpenedWindow(TfmEdit& window, const QString& path, const QString& coords);
    bool SaveWindow(TfmEdit& window);
    bool SaveWindowAs(TfmEdit& window);
    // `preferred` when the user may write it, else the last folder saved
    // into, else the documents folder.
    QString SaveFolder(const QString& preferred) const;
    bool FormCloseQuery();
    void BringWindowToFront(const QString& fileName);
    void Find(bool forward);
    // A refused command says why in the status bar, since its beep alone
    // is lost on a desktop without sound. Refuse plays the beep as well.
    void ShowRefusal(const QString& reason);
    void Refuse(const QString& reason);
    void EditCommand(const std::function<void(TfmEdit&)>& command);
    void SelectInitialOrders(int initialOrders);
    QString TapesFolder() const;
    QString RoutinePath(const char* folder, const QString& code) const;
    QWidget* AddLibraryTab(const QString& name);
    QToolButton* AddLibraryButton(QWidget* tab, int index, const QString& code, const QString& hint);

    Settings& settings_;
    WorkbenchEnvironment env_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;

    WindowOrder* windowOrder_ = nullptr;
    TEdsacForm* edsacForm_ = nullptr;
    TfmEdOptions* optionsDialog_ = nullptr;
    TfmEdAbout* aboutWindow_ = nullptr;
    TfmStore* storeView_ = nullptr;
    QPointer<TfmEdit> currentEditor_;
    int untitledCounter_ = 1;
    RecentFiles recent_;
    bool openFolderSet_ = false, insertFolderSet_ = false;
    QString openFolder_, insertFolder_, saveFolder_;
    bool clipboardHasText_ = false;
    // The last breakpoint or watch stop told in the status bar, cleared
    // from it when the machine runs again.
    QString stopMessage_;
    // Every subroutine entry's menu item and button, enabled together.
    std::vector<std::pair<QAction*, QToolButton*>> libraryTable_;

    // Menus.
    QMenu *recentMenu_ = nullptr, *windowMenu_ = nullptr, *libraryMenu_ = nullptr;
    QAction *miFileInsert_ = nullptr, *miFileSave_ = nullptr, *miFileSaveAs_ = nullptr, *miFileClose_ = nullptr,
            *miFilePrint_ = nullptr;
    QAction *miEditUndo_ = nullptr, *miEditRedo_ = nullptr, *miEditCut_ = nullptr, *miEditCopy_ = nullptr,
            *miEditPaste_ = nullptr, *miEditDelete_ = nullptr, *miEditSelectAll_ = nullptr;
    QAction *miEdsacIO1_ = nullptr, *miEdsacIO2_ = nullptr, *miEdsacDiscardOutput_ = nullptr,
            *miEdsacLiteralOutput_ = nullptr, *miEdsacFullSpeed_ = nullptr;

    // Controls.
    QToolButton *sbNew_ = nullptr, *sbOpen_ = nullptr, *sbSave_ = nullptr, *sbPrint_ = nullptr,
                *sbOptions_ = nullptr, *sbClock_ = nullptr, *sbDiscardEdsacOutput_ = nullptr, *sbFeed_ = nullptr,
                *sbUndo_ = nullptr, *sbRedo_ = nullptr, *sbDown_ = nullptr, *sbUp_ = nullptr,
                *sbEdTutorialGuide_ = nullptr, *sbEdDocumentation_ = nullptr, *sbStore_ = nullptr,
                *sbFullSpeed_ = nullptr;
    QLineEdit* Edit1_ = nullptr;
    QComboBox* cmboIOs_ = nullptr;
    OptionSwitches* switches_ = nullptr;
    QTabWidget* PC_ = nullptr;
    QLabel* stSRlib_ = nullptr;
    QStatusBar* StatusBar_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QWidget* EdsacPanel_ = nullptr;
};

}  // namespace edsac
