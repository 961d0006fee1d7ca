// The main window: a narrow strip across the top of the screen with the
// menus, the tool buttons and find box, the machine switches, the library
// tabs and the status bar. It coordinates the parts that do the work (the
// editor windows, the file commands and recent files, the library menus,
// the preferences store), builds its menus and tool buttons from the
// command tables, keeps the commands' enabled states and ticks up to date,
// and runs the program's start-up and shut-down. It owns the machine
// window and the Options dialog; the machine is the desktop controller's.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/program_source.h"
#include "editor/edit_window.h"
#include "editor/editor_windows.h"
#include "files/file_commands.h"
#include "files/library_menus.h"
#include "files/preferences_store.h"
#include "main_window/command_table.h"
#include "main_window/coords.h"
#include "main_window/screen_fit.h"
#include "options/preferences.h"
#include "options/program_folders.h"
#include "options/user_options.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QUrl;
class QMenu;
class QStatusBar;
class QTabWidget;

namespace edsac {

class DesktopController;
class Dialogs;
class EditorTrace;
class MachineCommands;
class OptionSwitches;
class TEdsacForm;
class TfmEdAbout;
class TfmEdOptions;
class StoreView;
class WindowOrder;

// What the main window needs from the world around it; tests replace it.
struct WorkbenchEnvironment {
    ProgramFolders folders;
    QString prefsPath;
    Dialogs* dialogs = nullptr;
    std::function<void(SoundEffectId)> playSound;  // default: nothing
    std::function<void()> quit;                    // default: ends the event loop
    // The print dialog; default: the system's. False when cancelled.
    std::function<bool(QPrinter&)> choosePrinter;
    // Opens a document or web address in the desktop's viewer or browser
    // without waiting; default: QDesktopServices.
    std::function<bool(const QUrl&)> openUrl;
    // Where a save starts when no folder met so far may be written;
    // default: the user's documents folder, else home.
    QString documentsFolder;
};

class TfmMain : public QMainWindow, public ProgramSource {
    Q_OBJECT

public:
    TfmMain(UserOptions& options, DesktopController& controller, WorkbenchEnvironment environment);
    ~TfmMain() override;

    // The start-up sequence: places from the preferences, the machine
    // window's first show, the library, the newest recent file.
    void StartUp();
    // Every command's enabled state and tick, from the command tables.
    void UpdateMenus();
    // How many times they were brought up to date: each walks every
    // command's state, so a command should cost one.
    int MenuRefreshes() const { return menuRefreshes_; }

    // The parts the window coordinates.
    EditorWindows& Editors() { return *editors_; }
    FileCommands& Files() { return *files_; }
    LibraryMenus& Library() { return *library_; }
    // A file named on the command line.
    void OpenFile(const QString& path);
    // Find in the current program: the Find box's V (forward) and Λ.
    void Find(bool forward);
    // The preferences at shut-down: places and the recent list.
    bool WritePrefsToFile();

    // The machine stopped on an illegal character or at the end of the
    // tape: when the tape is still the text of an editor window, that
    // window comes to the front with the caret where the reader stopped.
    void ShowTapeStop();

    // ProgramSource: the current editor's text is the machine's tape.
    ProgramId CurrentProgram() override;
    std::string CurrentProgramText() override;

    TfmEdit* CurrentEditor() const { return editors_->Current(); }
    bool ProgramPresent() const;
    TEdsacForm& EdsacForm() { return *edsacForm_; }
    DesktopController& Controller() { return controller_; }
    MachineCommands& MachineMenu() { return *machineCommands_; }
    TfmEdOptions& OptionsDialog() { return *optionsDialog_; }
    StoreView& Store() { return *storeView_; }
    WindowOrder& Order() { return *windowOrder_; }
    QMenu* WindowMenu() const { return windowMenu_; }
    QString HintText() const;
    // The print dialog's choice to print a program's load addresses.
    bool PrintLoadAddresses() const { return printLoadAddresses_; }
    void SetPrintLoadAddresses(bool on) { printLoadAddresses_ = on; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the command tables' enabled-when and checked-when read.
    struct Conditions {
        Predicate programPresent, modified, undoAvailable, redoAvailable, selection, pasteable;
        Predicate clockRunning, outputPresent;
        Predicate initialOrders1, initialOrders2, fullSpeed, realTimeOff;
        // Stopped, with history before the order shown.
        Predicate historyBack;
        HintNow fullSpeedHint;
    };

    // What the editor windows tell.
    void EditorCreated(TfmEdit* window);
    void EditorClosed(TfmEdit& window);
    void EditorContextMenu(TfmEdit& window, const QPoint& globalPos);
    void EditorMessage(const QString& text, bool refused);

    void CreateParts();
    Conditions MakeConditions();
    // The command tables (main_window_menus.cpp).
    std::vector<MenuRow> MenuRows(const Conditions& when);
    MenuRow FileMenu(const Conditions& when);
    MenuRow EditMenu(const Conditions& when);
    MenuRow EdsacMenu(const Conditions& when);
    MenuRow ConsoleMenu();
    MenuRow DialMenu();
    MenuRow HelpMenu();
    std::vector<ToolRow> ToolRows(const Conditions& when);
    ToolRow FullSpeedSwitch(const Conditions& when);
    void CreateFirstRow(QWidget* central, const Conditions& when);
    void CreateSecondRow(QWidget* central);
    void CreateLibraryArea(QWidget* central);
    void CreateMachineWindow();
    void ObserveController();
    void CreateMachineCommands();
    void CreateOptionsDialog();
    void CreateStoreView();
    std::optional<WindowPlace> StorePlace(QSize size) const;
    void LayOut();
    void PlaceLibrary();
    void ApplyPlaces(const WindowPlaces& places);
    WindowPlaces CurrentPlaces() const;

    // The current editor when a program is present, else null.
    TfmEdit* ProgramWindow() const;
    void ShowProgramCaption(const QString& caption);
    void SetNoProgram();
    bool FormCloseQuery();
    // A refused command says why in the status bar, since its beep alone
    // is lost on a desktop without sound. Refuse plays the beep as well.
    void ShowRefusal(const QString& reason);
    void Refuse(const QString& reason);
    void EditCommand(const std::function<void(TfmEdit&)>& command);
    void miEdsacOptionsClick();
    void PrintProgram();
    void edPrint(const QString& text, const QString& title, const std::function<QStringList()>& addresses = {});
    void ShowHelpDocument(const QString& fileName);

    UserOptions& options_;
    const Settings& settings_;
    DesktopController& controller_;
    WorkbenchEnvironment env_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;

    WindowOrder* windowOrder_ = nullptr;
    std::unique_ptr<EditorWindows> editors_;
    // After the editors: it goes before them.
    std::unique_ptr<EditorTrace> editorTrace_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<LibraryMenus> library_;
    std::unique_ptr<PreferencesStore> prefs_;
    CommandStates commandStates_;
    int menuRefreshes_ = 0;
    TEdsacForm* edsacForm_ = nullptr;
    TfmEdOptions* optionsDialog_ = nullptr;
    TfmEdAbout* aboutWindow_ = nullptr;
    StoreView* storeView_ = nullptr;
    std::unique_ptr<MachineCommands> machineCommands_;
    bool clipboardHasText_ = false;
    // The print dialog's choice to print a program's load addresses, kept
    // for the next print while the program runs; off at first.
    bool printLoadAddresses_ = false;

    QMenu* windowMenu_ = nullptr;
    QList<QAction*> editActions_;  // the Edit menu's, for the editors' context menus
    QLineEdit* Edit1_ = nullptr;
    QComboBox* cmboIOs_ = nullptr;
    OptionSwitches* switches_ = nullptr;
    QTabWidget* PC_ = nullptr;
    QLabel* stSRlib_ = nullptr;
    QStatusBar* StatusBar_ = nullptr;
    // The session's notice (a future dropped, a question unanswered), kept
    // beside the stop's sentence until the next command.
    QLabel* notice_ = nullptr;
    // The editors' bars' last message, withdrawn only while it still shows.
    QString editorMessage_;
};

}  // namespace edsac
