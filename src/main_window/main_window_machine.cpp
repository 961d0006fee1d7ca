// The machine as the workbench shows it beyond its own window: the store
// view, the machine commands, the controller's news, and the stops that
// point into the tape.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "desktop/desktop_controller.h"
#include "editor/editor_windows.h"
#include "editor/program_editor.h"
#include "editor/tape_columns.h"
#include "editor/tape_place.h"
#include "editor/writer_line.h"
#include "files/file_commands.h"
#include "machine_window/edsac_form.h"
#include "main_window/clear_place.h"
#include "main_window/dialogs.h"
#include "main_window/machine_commands.h"
#include "main_window/main_window.h"
#include "main_window/option_switches.h"
#include "main_window/window_order.h"
#include "store_view/store_view.h"

namespace edsac {

void TfmMain::CreateStoreView() {
    storeView_ = new StoreView(controller_, settings_, this);
    windowOrder_->Add(storeView_);
    PlaceAtFirstShow(*storeView_, [this](QSize size) { return StorePlace(size); });
}

// The store view first opens beside the machine window, clear of its output
// pane and of this window's strip; the main window's frame stands for the
// view's, which is not drawn yet.
std::optional<WindowPlace> TfmMain::StorePlace(QSize size) const {
    const QScreen* screen = edsacForm_->screen();
    if (!screen || !edsacForm_->isVisible()) return std::nullopt;
    QRect area = screen->availableGeometry();
    const QRect strip = frameGeometry();
    if (isVisible() && strip.intersects(area) && strip.top() <= area.top() + strip.height())
        area.setTop(std::max(area.top(), strip.bottom() + 1));
    const QMargins frame = FrameOf(*this);
    const QSize least = storeView_->minimumSizeHint().expandedTo(storeView_->minimumSize());
    const QRect place = ClearPlace(size.grownBy(frame), least.grownBy(frame), edsacForm_->frameGeometry(), area);
    if (place.isNull()) return std::nullopt;
    return WindowPlace{place.topLeft(), place.size().shrunkBy(frame)};
}

void TfmMain::CreateMachineCommands() {
    machineCommands_ =
        std::make_unique<MachineCommands>(controller_, options_, *edsacForm_, *storeView_, *dialogs_, *files_);
    connect(machineCommands_.get(), &MachineCommands::menusStale, this, &TfmMain::UpdateMenus);
    connect(machineCommands_.get(), &MachineCommands::initialOrdersChosen, this, [this](int initialOrders) {
        cmboIOs_->setCurrentIndex(ChoiceIndex(&Settings::InitialOrders, initialOrders));
    });
    connect(machineCommands_.get(), &MachineCommands::printRequested, this,
            [this](const QString& text, const QString& title) { edPrint(text, title); });
}

// The controller's news that the main window tells: boxes, sounds, the
// status bar and the command states.
void TfmMain::ObserveController() {
    DesktopController* c = &controller_;
    controller_.SetProgramSource(this);
    connect(c, &DesktopController::errorRaised, this, [this](const QString& message) { dialogs_->Error(message); });
    connect(c, &DesktopController::soundRequested, this, [this](SoundEffectId effect) {
        if (env_.playSound) env_.playSound(effect);
    });
    connect(c, &DesktopController::menusStale, this, [this] { UpdateMenus(); });
    connect(c, &DesktopController::commandRefused, this, [this](const QString& reason) { ShowRefusal(reason); });
    // Every stop is told in the status bar, besides any box, until the
    // machine runs again.
    connect(c, &DesktopController::stopAnnounced, StatusBar_,
            [this](const QString& message) { StatusBar_->showMessage(message); });
    connect(c, &DesktopController::stopMessageWithdrawn, StatusBar_, [this](const QString& message) {
        if (StatusBar_->currentMessage() == message) StatusBar_->clearMessage();
    });
    connect(c, &DesktopController::tapeStopped, this, [this] { ShowTapeStop(); });
    // The session's notices (a future dropped, a question unanswered) and
    // the line of the order "Who wrote this?" found.
    // A notice is shown at once, and stays beside the stop that follows it
    // (a Reset back in time drops the future and then stops) until the
    // next command.
    // While the notice is the status bar's message itself, it is hidden
    // beside it, so that it is not read twice side by side, the message cut
    // short by its copy.
    const auto showNotice = [this] {
        notice_->setHidden(notice_->text().isEmpty() || notice_->text() == StatusBar_->currentMessage());
    };
    connect(c, &DesktopController::told, StatusBar_, [this, showNotice](const QString& text) {
        notice_->setText(text);
        StatusBar_->showMessage(text);
        showNotice();
    });
    connect(c, &DesktopController::historyChanged, notice_, [this, showNotice] {
        notice_->setText(controller_.Notice());
        showNotice();
    });
    connect(StatusBar_, &QStatusBar::messageChanged, notice_, showNotice);
    connect(c, &DesktopController::writerLine, this, [this](const TapeSpan& span) { ShowWriterLine(*editors_, span); });
}

void TfmMain::ShowTapeStop() {
    const Edsac& machine = controller_.Machine();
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
    if (editor->isMinimized()) editor->showNormal();
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->EditMemo->setFocus();
    editor->EditMemo->MarkTapeStop(CharacterCount(std::string_view(text).substr(0, offset), editor->Format.encoding));
}

}  // namespace edsac
