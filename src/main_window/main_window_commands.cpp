// Command states (UpdateMenus), the current program and its label, the Edit
// commands, find, printing and help, and the editor windows' own events,
// routed to the parts.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "desktop/desktop_controller.h"
#include "editor/program_editor.h"
#include "editor/tape_check_view.h"
#include "help/help_documents.h"
#include "help/help_window.h"
#include "machine_window/edsac_form.h"
#include "main_window/dialogs.h"
#include "main_window/main_window.h"
#include "main_window/option_switches.h"
#include "options_dialog/options_dialog.h"
#include "printing/printing.h"

namespace edsac {

bool TfmMain::ProgramPresent() const { return editors_->ProgramWindow() != nullptr; }

void TfmMain::ShowProgramCaption(const QString& caption) { controller_.SetProgram(caption); }

void TfmMain::SetNoProgram() { controller_.SetNoProgram(); }

void TfmMain::UpdateMenus() {
    if (!edsacForm_) return;  // still being built
    ++menuRefreshes_;
    library_->SetEnabled(ProgramPresent());
    switches_->Follow();
    commandStates_.Update();
}

TfmEdit* TfmMain::ProgramWindow() const { return editors_->ProgramWindow(); }

void TfmMain::EditCommand(const std::function<void(TfmEdit&)>& command) {
    TfmEdit* window = ProgramWindow();
    if (!window) return;
    command(*window);
    UpdateMenus();
}

void TfmMain::Find(bool forward) {
    TfmEdit* window = ProgramWindow();
    if (!window) {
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
    if (!window->EditMemo->Find(what, forward))
        Refuse(
            (forward ? QStringLiteral("Not found after the caret: ") : QStringLiteral("Not found before the caret: ")) +
            what);
}

void TfmMain::ShowRefusal(const QString& reason) {
    // Long enough to be read after the beep; the next hint or message
    // takes its place sooner.
    constexpr int kShownMs = 10'000;
    StatusBar_->showMessage(reason, kShownMs);
}

void TfmMain::Refuse(const QString& reason) {
    if (env_.playSound) env_.playSound(kSoundRefusal);
    ShowRefusal(reason);
}

void TfmMain::EditorClosed(TfmEdit& window) {
    controller_.Session().ProgramClosed(reinterpret_cast<ProgramId>(&window));
    editors_->Closed(window);
}

void TfmMain::EditorContextMenu(TfmEdit& window, const QPoint& globalPos) {
    // The same commands as the Edit menu, so their states are the same too;
    // the window whose menu opens is the current editor.
    if (editors_->Current() != &window) editors_->Activated(&window);
    QMenu menu(&window);
    menu.addActions(editActions_);
    menu.exec(globalPos);
}

void TfmMain::EditorMessage(const QString& text, bool refused) {
    if (text.isEmpty()) {
        if (!editorMessage_.isEmpty() && StatusBar_->currentMessage() == editorMessage_) StatusBar_->clearMessage();
        editorMessage_.clear();
        return;
    }
    editorMessage_ = text;
    if (refused)
        Refuse(text);
    else
        ShowRefusal(text);
}

void TfmMain::OpenFile(const QString& path) { files_->OpenFile(path); }

ProgramId TfmMain::CurrentProgram() { return reinterpret_cast<ProgramId>(editors_->Current()); }

std::string TfmMain::CurrentProgramText() {
    TfmEdit* window = editors_->Current();
    return window ? window->TapeText() : std::string();
}

void TfmMain::miEdsacOptionsClick() { optionsDialog_->exec(); }

void TfmMain::PrintProgram() {
    TfmEdit* window = ProgramWindow();
    if (!window) return;
    EditorTapeCheck* check = &window->TapeCheck();
    const auto addresses = [this, check] { return printLoadAddresses_ ? check->PrintedAddresses() : QStringList(); };
    edPrint(window->EditMemo->Text(), window->Caption(), addresses);
}

void TfmMain::edPrint(const QString& text, const QString& title, const std::function<QStringList()>& addresses) {
    // An empty text has no lines at all: the job begins and ends blank.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    QString error;
    // Only a program's print offers its load addresses.
    bool* offer = addresses ? &printLoadAddresses_ : nullptr;
    const auto choose = env_.choosePrinter ? env_.choosePrinter : [this, offer](QPrinter& printer) {
        return RunPrintDialog(printer, this, offer);
    };
    if (!edsac::edPrint(lines, title, QStringLiteral("Courier New"), choose, error, addresses) && !error.isEmpty())
        dialogs_->Error(QStringLiteral("Cannot print %1:\n%2").arg(title, error));
}

void TfmMain::ShowHelpDocument(const QString& fileName) {
    Help(
        QString::fromStdString(env_.folders.ResourcesDir), fileName,
        [this](const QString& text) { dialogs_->Error(text); }, env_.openUrl,
        [this](const QString& name) {
            if (HelpBookSource(name).isEmpty()) return false;
            auto* window = new HelpWindow(name, this);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            return true;
        });
}

}  // namespace edsac
