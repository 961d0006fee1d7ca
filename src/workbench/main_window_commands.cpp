// Command states (UpdateMenus), the current program and its label, the Edit
// commands, find, the Window menu, and the editor windows' own events.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "machine_window/edsac_form.h"
#include "workbench/about_window.h"
#include "workbench/dialogs.h"
#include "workbench/help_documents.h"
#include "workbench/main_window.h"
#include "workbench/option_switches.h"
#include "workbench/options_dialog.h"
#include "workbench/printing.h"
#include "workbench/program_editor.h"
#include "workbench/window_order.h"

namespace edsac {

namespace {

// A window that is not an editor gives a null QString, which compares equal to an empty one. The
// machine window therefore goes by the empty name in the Window menu and in BringWindowToFront.
QString FileNameOf(QWidget* window) {
    auto* editor = dynamic_cast<TfmEdit*>(window);
    return editor ? editor->FileName : QString();
}

bool IsMachineWindow(QWidget* window) { return window->windowTitle() == QLatin1String("Edsac"); }

}  // namespace

// The pointer alone does not settle it: EditorClosed leaves currentEditor_ as it is and resets
// only the label when no program window remains. The label must therefore be set before
// UpdateMenus runs.
bool TfmMain::ProgramPresent() const {
    return currentEditor_ && edsacForm_->ProgramCaption() != QLatin1String(kNoProgram);
}

void TfmMain::SetMemo(const QString& caption) { edsacForm_->SetProgramCaption(caption); }

void TfmMain::SetNoProgram() { edsacForm_->SetNoProgram(); }

void TfmMain::UpdateMenus() {
    if (!edsacForm_) return;  // still being built
    const bool present = ProgramPresent();
    // With no program, memo is null, so every test below that begins with memo comes out false and
    // disables its command.
    ProgramEditor* memo = present ? currentEditor_->EditMemo : nullptr;
    const bool selection = memo && memo->textCursor().hasSelection();
    for (QAction* a : {miFileInsert_, miFileSaveAs_, miFileClose_, miFilePrint_, miEditSelectAll_})
        a->setEnabled(present);
    miFileSave_->setEnabled(memo && memo->document()->isModified());
    miEditUndo_->setEnabled(memo && memo->document()->isUndoAvailable());
    miEditRedo_->setEnabled(memo && memo->document()->isRedoAvailable());
    for (QAction* a : {miEditCut_, miEditCopy_, miEditDelete_}) a->setEnabled(selection);
    miEditPaste_->setEnabled(present && clipboardHasText_);
    // LibrarySetup puts only subroutines in this table, since they need a program to be inserted
    // into. Postmortem routines open windows of their own and are not switched here.
    for (const auto& [item, button] : libraryTable_) {
        item->setEnabled(present);
        button->setEnabled(present);
    }

    // These buttons copy the state of their menu items, so the items have to be set first.
    sbSave_->setEnabled(miFileSave_->isEnabled());
    sbUndo_->setEnabled(miEditUndo_->isEnabled());
    sbRedo_->setEnabled(miEditRedo_->isEnabled());
    sbPrint_->setEnabled(miFilePrint_->isEnabled());
    switches_->Follow();
    const Edsac& machine = edsacForm_->Machine();
    sbClock_->setEnabled(machine.state.SimTime != 0);
    const bool output = machine.teleprinter.Paper().HasOutput;
    sbDiscardEdsacOutput_->setEnabled(output);
    miEdsacDiscardOutput_->setEnabled(output);
    miEdsacIO1_->setChecked(settings_.InitialOrders == 1);
    miEdsacIO2_->setChecked(settings_.InitialOrders == 2);
    miEdsacFullSpeed_->setChecked(settings_.FullSpeed);
    if (sbFullSpeed_->isChecked() != settings_.FullSpeed) sbFullSpeed_->setChecked(settings_.FullSpeed);
}

// The setting is stored before UpdateMenus runs, because the tick on the menu item is taken from
// it.
void TfmMain::SelectInitialOrders(int initialOrders) {
    settings_.InitialOrders = initialOrders;
    cmboIOs_->setCurrentIndex(ChoiceIndex(&Settings::InitialOrders, initialOrders));
    UpdateMenus();
}

// Activating the machine window or a closed editor changes nothing, so the commands go on acting
// on the program that was current before.
void TfmMain::WindowActivated(QWidget* window) {
    auto* editor = dynamic_cast<TfmEdit*>(window);
    if (!editor || editor->Closed()) return;
    currentEditor_ = editor;
    SetMemo(editor->Caption());
    UpdateMenus();
}

// The states are refreshed after the command because it may have changed the selection, the undo
// history or the modified flag.
void TfmMain::EditCommand(const std::function<void(TfmEdit&)>& command) {
    if (!currentEditor_ || !ProgramPresent()) return;
    command(*currentEditor_);
    UpdateMenus();
}

void TfmMain::Find(bool forward) {
    if (!currentEditor_ || !ProgramPresent()) {
        Refuse(QStringLiteral("Find: no program is open"));
        return;
    }
    const QString what = Edit1_->text();
    if (what.isEmpty()) {
        Refuse(QStringLiteral("Find: type the text to find in the Find box"));
        return;
    }
    // The search does not go round the end, so the message says which way
    // it looked.
    if (!currentEditor_->EditMemo->Find(what, forward))
        Refuse((forward ? QStringLiteral("Not found after the caret: ") : QStringLiteral("Not found before the caret: ")) +
               what);
}

void TfmMain::ShowRefusal(const QString& reason) {
    // Long enough to be read after the beep; the next hint or message
    // takes its place sooner.
    constexpr int kShownMs = 10'000;
    StatusBar_->showMessage(reason, kShownMs);
}

// The sound is optional; the message is shown with or without it.
void TfmMain::Refuse(const QString& reason) {
    if (env_.playSound) env_.playSound(kSoundRefusal);
    ShowRefusal(reason);
}

void TfmMain::sbDownClick() { Find(true); }

void TfmMain::sbUpClick() { Find(false); }

// The menu is built afresh from the window order at each call, so captions and closed windows need
// no tracking between calls.
void TfmMain::miWindowClick() {
    windowMenu_->clear();
    bool first = true;
    for (QWidget* window : windowOrder_->Windows()) {
        const QString fileName = FileNameOf(window);
        const bool machine = IsMachineWindow(window);
        // Besides the machine window, only names ending in .txt in either case are listed. A
        // program never saved passes too, as its name has the form "@Untitled 1.txt"; notes.dat
        // does not.
        if (!machine && !fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) continue;
        const bool closed = fileName == QLatin1String(kDisabled);
        if (!closed) {
            QAction* entry = windowMenu_->addAction(window->windowTitle());
            entry->setCheckable(true);
            entry->setChecked(first);
            // The entry holds the file name and not the window pointer, so if the window has gone
            // by the time it is chosen, nothing matches and nothing happens.
            connect(entry, &QAction::triggered, this, [this, fileName] { BringWindowToFront(fileName); });
        }
        // Windows skipped by the continue above do not clear the flag, so the tick can still go to
        // the first one that qualifies.
        first = false;
    }
}

void TfmMain::BringWindowToFront(const QString& fileName) {
    // Every window with that FileName, so that the machine window's entry
    // brings the main window up with it; the latest in the order ends on top.
    for (QWidget* window : windowOrder_->Windows()) {
        if (FileNameOf(window) != fileName || !window->isVisible()) continue;
        // Qt counts a minimized window as visible, so it passes the test above and must be
        // restored before raising it can show it.
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

// The place is recorded before the question, so it is kept even when the close is cancelled. It
// pairs the frame's corner with the client size, just as PlaceEditor moves and resizes. The order
// is top, left, height, width: a frame at x 40, y 30 with a client area 600 wide and 400 high
// gives {30, 40, 400, 600}.
bool TfmMain::EditorCloseQuery(TfmEdit& window) {
    const QPoint frame = window.pos();
    const std::string coords = EncodeCoords(WindowRect{frame.y(), frame.x(), window.height(), window.width()});
    recent_.SetCoords(window.FileName.toStdString(), coords);
    if (!window.EditMemo->document()->isModified()) return true;
    switch (dialogs_->Question(QStringLiteral("Save changes to ") + window.Caption() + QLatin1Char('?'))) {
        case Answer::Yes:
            SaveWindow(window);
            // A refused, failed or cancelled save keeps the window and its text.
            return !IsReadOnlyPath(window.FileName) && !window.EditMemo->document()->isModified();
        case Answer::No: return true;
        case Answer::Cancel: return false;
    }
    // Reached only if the answer is none of the three above; the window then stays open.
    return false;
}

// The first program window in the order takes over the label and is activated. currentEditor_ is
// not assigned here; WindowActivated does that for an activated editor. With no program window
// left, the label alone makes ProgramPresent false.
void TfmMain::EditorClosed(TfmEdit& window) {
    window.FormClose();
    TfmEdit* next = nullptr;
    for (QWidget* w : windowOrder_->Windows()) {
        auto* editor = dynamic_cast<TfmEdit*>(w);
        if (editor && editor->IsProgramWindow()) {
            next = editor;
            break;
        }
    }
    if (next) {
        SetMemo(next->Caption());
        next->raise();
        next->activateWindow();
    } else {
        SetNoProgram();
    }
    UpdateMenus();
}

// The menus show the state of the current editor only, so a change in another window needs no
// refresh.
void TfmMain::EditorChanged(TfmEdit& window) {
    if (&window == currentEditor_) UpdateMenus();
}

void TfmMain::EditorContextMenu(TfmEdit& window, const QPoint& globalPos) {
    // The same commands as the Edit menu, so their states are the same too;
    // the window whose menu opens is the current editor.
    if (currentEditor_ != &window) WindowActivated(&window);
    QMenu menu(&window);
    // The menu borrows the main window's actions without owning them, so they outlive this local
    // menu.
    menu.addActions({miEditUndo_, miEditRedo_, miEditCut_, miEditCopy_, miEditPaste_, miEditDelete_,
                     miEditSelectAll_});
    menu.exec(globalPos);
}

// The editor's address serves as the identity, null when there is none. It tells programs apart
// only while their windows exist.
ProgramId TfmMain::CurrentProgram() { return reinterpret_cast<ProgramId>(currentEditor_.data()); }

std::string TfmMain::CurrentProgramText() { return currentEditor_ ? currentEditor_->TapeText() : std::string(); }

void TfmMain::miEdsacOptionsClick() { optionsDialog_->exec(); }

// Without the font name, each editor keeps its own family and only the size changes. Windows whose
// names do not end in .txt are left alone.
void TfmMain::ApplyEditorFont(bool withFontName) {
    for (QWidget* w : windowOrder_->Windows()) {
        auto* editor = dynamic_cast<TfmEdit*>(w);
        if (!editor || !editor->FileName.toUpper().endsWith(QLatin1String(".TXT"))) continue;
        const QString family =
            withFontName ? QString::fromStdString(settings_.FontName) : editor->EditorFontFamily();
        editor->SetEditorFont(family, settings_.FontSize);
    }
}

void TfmMain::PrintProgram() {
    if (!currentEditor_ || !ProgramPresent()) return;
    edPrint(currentEditor_->EditMemo->Text(), currentEditor_->Caption());
}

void TfmMain::PrintOutput() {
    edPrint(QString::fromStdString(edsacForm_->Machine().teleprinter.OutputText()), QStringLiteral("Edsac Output"));
}

// A final newline yields one more, empty line: "A\nB\n" splits into "A", "B" and "".
void TfmMain::edPrint(const QString& text, const QString& title) {
    // An empty text has no lines at all: the job begins and ends blank.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    QString error;
    const auto choose = env_.choosePrinter ? env_.choosePrinter
                                           : [this](QPrinter& printer) { return RunPrintDialog(printer, this); };
    // The qualification is needed: a plain edPrint here would find this member and not the
    // namespace function. A failure that leaves the error text empty is passed over silently.
    if (!edsac::edPrint(lines, title, QStringLiteral("Courier New"), choose, error) && !error.isEmpty())
        dialogs_->Error(QStringLiteral("Cannot print %1:\n%2").arg(title, error));
}

void TfmMain::ShowHelpDocument(const QString& fileName) {
    Help(QString::fromStdString(env_.folders.ResourcesDir), fileName,
         [this](const QString& text) { dialogs_->Error(text); }, env_.openUrl);
}

void TfmMain::ShowAbout() { aboutWindow_->exec(); }

}  // namespace edsac
