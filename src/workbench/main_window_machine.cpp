// The machine as the workbench shows it beyond its own window: the store
// view, the Full Speed switch, and the stops that point into the store or
// the tape.
#include <QAction>
#include <QStatusBar>
#include <QToolButton>

#include "machine_window/edsac_form.h"
#include "workbench/main_window.h"
#include "workbench/program_editor.h"
#include "workbench/store_view.h"
#include "workbench/tape_place.h"
#include "workbench/window_order.h"

namespace edsac {

void TfmMain::CreateStoreView() {
    storeView_ = new TfmStore(edsacForm_->Machine(), settings_, [this] { edsacForm_->ShowStoreChange(); }, this);
    windowOrder_->Add(storeView_);
}

void TfmMain::miEdsacStoreClick() {
    if (storeView_->isMinimized()) storeView_->showNormal();
    storeView_->show();
    storeView_->raise();
    storeView_->activateWindow();
}

void TfmMain::SetFullSpeed(bool on) {
    if (settings_.FullSpeed == on) return;
    settings_.FullSpeed = on;
    UpdateMenus();
}

void TfmMain::StopPointReached(const QString& message) {
    stopMessage_ = message;
    StatusBar_->showMessage(message);
    storeView_->ShowStop(message);
}

void TfmMain::MachineChanged() {
    if (!storeView_) return;  // still being built
    if (!stopMessage_.isEmpty() && edsacForm_->Machine().state.Running) {
        if (StatusBar_->currentMessage() == stopMessage_) StatusBar_->clearMessage();
        stopMessage_.clear();
    }
    storeView_->Follow();
}

void TfmMain::ShowTapeStop() {
    const Edsac& machine = edsacForm_->Machine();
    const ProgramId loaded = machine.console.LoadedEditor();
    if (loaded == 0 || loaded != CurrentProgram()) return;
    TfmEdit* editor = editors_->OfProgram(loaded);
    if (!editor) return;
    // A text edited since the tape was punched no longer matches it place
    // for place: nothing is pointed at rather than the wrong character.
    const std::string text = editor->TapeText();
    if (TapeFromText(text) != machine.tape.InputTape()) return;
    const bool illegal = machine.machine.LastStop() == StopReason::IllegalCharacter;
    const std::size_t offset = TextOffsetOfTapeIndex(text, TapeStopIndex(machine.tape, illegal));
    // The document counts characters; the tape, bytes of the file's encoding.
    const QString before = editor->Format.encoding == TextFormat::Encoding::Latin1
                               ? QString::fromLatin1(text.data(), static_cast<qsizetype>(offset))
                               : QString::fromUtf8(text.data(), static_cast<qsizetype>(offset));
    if (editor->isMinimized()) editor->showNormal();
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->EditMemo->setFocus();
    editor->EditMemo->MarkTapeStop(static_cast<int>(before.size()));
}

}  // namespace edsac
