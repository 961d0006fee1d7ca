// The main window's commands to the machine: the Edsac menu's console
// commands, dial and long-tank selector, the initial orders, Full Speed,
// the store view, the teleprinter's output (discard, literal, feed, print,
// save) and the clock. Each goes to the desktop controller, which owns the
// machine, or to the machine window for what only it shows.
#pragma once

#include <QObject>
#include <QString>

#include "core/console.h"

namespace edsac {

class DesktopController;
class Dialogs;
class FileCommands;
class TEdsacForm;
class StoreView;
struct Settings;
class UserOptions;

class MachineCommands : public QObject {
    Q_OBJECT

public:
    // The files' commands say where a save of the output starts and hear
    // where it went.
    MachineCommands(DesktopController& controller, UserOptions& options, TEdsacForm& form, StoreView& store,
                    Dialogs& dialogs, FileCommands& files, QObject* parent = nullptr);

    // A console button's menu command.
    void ConsoleCommand(void (Console::*command)());
    // The dial's menu digit: 0 dials ten pulses.
    void DialDigit(int digit);
    void LongTankUp();
    void LongTankDown();
    void SelectInitialOrders(int initialOrders);
    void SetFullSpeed(bool on);
    // The store view, shown and brought to the front.
    void OpenStore();
    void ZeroizeClock();
    void DiscardOutput();
    void SetLiteralOutput(bool on);
    // The FEED button: a line feed on the teleprinter.
    void Feed();
    void PrintOutput();
    // "Save Edsac Output As ...": the teleprinter's output to a text file.
    void SaveOutputAs();
    // One order back, and back to the last stop point or the history's
    // start: the controller's history.
    void StepBack();
    void RunBack();

signals:
    // The command states and ticks follow a change.
    void menusStale();
    // The initial-orders box shows the choice.
    void initialOrdersChosen(int initialOrders);
    // The print dialog and the job.
    void printRequested(const QString& text, const QString& title);

private:
    DesktopController& controller_;
    UserOptions& options_;
    TEdsacForm& form_;
    StoreView& store_;
    Dialogs& dialogs_;
    FileCommands& files_;
};

}  // namespace edsac
