#include "main_window/machine_commands.h"

#include <QFileInfo>

#include "desktop/desktop_controller.h"
#include "files/text_file.h"
#include "machine_window/edsac_form.h"
#include "main_window/dialogs.h"
#include "store_view/store_view.h"

namespace edsac {

namespace {

QString OutputText(DesktopController& controller) {
    const std::string output = controller.Machine().teleprinter.OutputText();
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()));
}

}  // namespace

void MachineCommands::ConsoleCommand(void (Console::*command)()) { p_.controller.ConsoleCommand(command); }

void MachineCommands::DialDigit(int digit) {
    // The dial's tenth hole gives ten pulses.
    p_.controller.Dial(digit == 0 ? 10 : digit);
}

void MachineCommands::LongTankUp() { p_.form.LongTankUp(); }

void MachineCommands::LongTankDown() { p_.form.LongTankDown(); }

void MachineCommands::SelectInitialOrders(int initialOrders) {
    p_.controller.Session().SetInitialOrders(initialOrders);
    p_.showInitialOrders(initialOrders);
    p_.updateMenus();
}

void MachineCommands::SetFullSpeed(bool on) {
    // While Real Time is on the switch shows Full Speed out of effect and
    // cannot be changed: its tick going off then is no choice of the user's.
    const Settings& now = p_.options.Values();
    if (now.RealTime || now.FullSpeed == on) return;
    p_.options.Set(&Settings::FullSpeed, on);
    p_.updateMenus();
}

void MachineCommands::OpenStore() {
    TfmStore& store = p_.store;
    if (store.isMinimized()) store.showNormal();
    store.show();
    store.raise();
    store.activateWindow();
}

void MachineCommands::ZeroizeClock() {
    p_.controller.Session().ZeroizeClock();
    p_.updateMenus();
}

// The paper is part of the machine's history: a change to it back in time
// drops the future.
void MachineCommands::DiscardOutput() { p_.controller.Session().DiscardPaper(); }

void MachineCommands::SetLiteralOutput(bool on) { p_.controller.Machine().teleprinter.SetLiteralOutput(on); }

void MachineCommands::Feed() { p_.controller.Session().FeedPaper(); }

void MachineCommands::PrintOutput() { p_.print(OutputText(p_.controller), QStringLiteral("Edsac Output")); }

void MachineCommands::SaveOutputAs() {
    const QString path = p_.dialogs.SaveFileName(
        {QString(), p_.outputSaveFolder(), QStringLiteral("Edsac Output.txt"), {QStringLiteral("Text File (*.txt)")}});
    if (!path.isEmpty()) {
        p_.savedInto(path);
        QString error;
        if (!WriteTextFile(path, OutputText(p_.controller), TextFormat{}, error))
            p_.dialogs.Error(QStringLiteral("Cannot save %1:\n%2").arg(path, error));
    }
    p_.updateMenus();
}

void MachineCommands::StepBack() { p_.controller.StepBack(); }

void MachineCommands::RunBack() { p_.controller.RunBack(); }

}  // namespace edsac
