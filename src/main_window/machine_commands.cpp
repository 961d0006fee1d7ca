/*
 * Carries out the machine commands by passing each to the object that holds the state concerned:
 * the desktop controller and its session, the options, or one of the windows. What the rest of the
 * program must do in answer goes out as signals, such as menusStale after a change that may alter
 * ticks or enabled states. The objects are held by reference, so they must outlive this one.
 */
#include "main_window/machine_commands.h"

#include <QFileInfo>

#include "desktop/desktop_controller.h"
#include "files/file_commands.h"
#include "files/text_file.h"
#include "machine_window/edsac_form.h"
#include "main_window/dialogs.h"
#include "options/user_options.h"
#include "store_view/store_view.h"

namespace edsac {

namespace {

// The teleprinter's whole output, read as UTF-8; printing and saving both take their text from
// here.
QString OutputText(DesktopController& controller) {
    const std::string output = controller.Machine().teleprinter.OutputText();
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()));
}

}  // namespace

MachineCommands::MachineCommands(DesktopController& controller, UserOptions& options, TEdsacForm& form,
                                 StoreView& store, Dialogs& dialogs, FileCommands& files, QObject* parent)
    : QObject(parent), controller_(controller), options_(options), form_(form), store_(store), dialogs_(dialogs),
      files_(files) {}

void MachineCommands::ConsoleCommand(void (Console::*command)()) { controller_.ConsoleCommand(command); }

void MachineCommands::DialDigit(int digit) {
    // The dial's tenth hole gives ten pulses.
    controller_.Dial(digit == 0 ? 10 : digit);
}

void MachineCommands::LongTankUp() { form_.LongTankUp(); }

void MachineCommands::LongTankDown() { form_.LongTankDown(); }

void MachineCommands::SelectInitialOrders(int initialOrders) {
    // The session is changed before the signals go out, so a directly connected receiver already
    // finds the new choice in place.
    controller_.Session().SetInitialOrders(initialOrders);
    emit initialOrdersChosen(initialOrders);
    emit menusStale();
}

void MachineCommands::SetFullSpeed(bool on) {
    // While Real Time is on the switch shows Full Speed out of effect and
    // cannot be changed: its tick going off then is no choice of the user's.
    const Settings& now = options_.Values();
    // The second test stops a switch that merely follows the option from setting it again and
    // announcing a change.
    if (now.RealTime || now.FullSpeed == on) return;
    options_.Set(&Settings::FullSpeed, on);
    emit menusStale();
}

void MachineCommands::OpenStore() {
    StoreView& store = store_;
    // A minimized window stays minimized on show() alone, so it is restored first.
    if (store.isMinimized()) store.showNormal();
    store.show();
    store.raise();
    store.activateWindow();
}

void MachineCommands::ZeroizeClock() {
    controller_.Session().ZeroizeClock();
    emit menusStale();
}

// The paper is part of the machine's history: a change to it back in time
// drops the future.
void MachineCommands::DiscardOutput() { controller_.Session().DiscardPaper(); }

void MachineCommands::SetLiteralOutput(bool on) { controller_.Machine().teleprinter.SetLiteralOutput(on); }

void MachineCommands::Feed() { controller_.Session().FeedPaper(); }

void MachineCommands::PrintOutput() { emit printRequested(OutputText(controller_), QStringLiteral("Edsac Output")); }

// Asks for a path and writes the output there. A cancelled dialog writes nothing, and a failed
// write is reported with its path and reason.
void MachineCommands::SaveOutputAs() {
    const QString last = files_.LastSaveFolder();
    // With no earlier save to go by, the tapes folder is the starting point given to SaveFolder.
    const QString folder = files_.SaveFolder(last.isEmpty() ? files_.TapesFolder() + QLatin1Char('/') : last);
    const QString path = dialogs_.SaveFileName(
        {QString(), folder, QStringLiteral("Edsac Output.txt"), {QStringLiteral("Text File (*.txt)")}});
    if (!path.isEmpty()) {
        // Told before the write is tried, so the chosen place is passed on even when the write
        // then fails.
        files_.SavedInto(path);
        QString error;
        if (!WriteTextFile(path, OutputText(controller_), TextFormat{}, error))
            dialogs_.Error(QStringLiteral("Cannot save %1:\n%2").arg(path, error));
    }
    emit menusStale();
}

void MachineCommands::StepBack() { controller_.StepBack(); }

void MachineCommands::RunBack() { controller_.RunBack(); }

}  // namespace edsac
