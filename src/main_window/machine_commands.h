// The main window's commands to the machine: the Edsac menu's console
// commands, dial and long-tank selector, the initial orders, Full Speed,
// the store view, the teleprinter's output (discard, literal, feed, print,
// save) and the clock. Each goes to the desktop controller, which owns the
// machine, or to the machine window for what only it shows.
#pragma once

#include <QString>
#include <functional>

#include "core/console.h"

namespace edsac {

class DesktopController;
class Dialogs;
class TEdsacForm;
class TfmStore;
struct Settings;
class UserOptions;

class MachineCommands {
public:
    struct Parts {
        DesktopController& controller;
        UserOptions& options;
        TEdsacForm& form;
        TfmStore& store;
        Dialogs& dialogs;
        // The command states and ticks follow a change.
        std::function<void()> updateMenus;
        // The initial-orders box shows the choice.
        std::function<void(int)> showInitialOrders;
        // The files' part says where a save starts and hears where it went.
        std::function<QString()> outputSaveFolder;
        std::function<void(const QString& path)> savedInto;
        // The print dialog and the job.
        std::function<void(const QString& text, const QString& title)> print;
    };

    explicit MachineCommands(Parts parts) : p_(std::move(parts)) {}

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

private:
    Parts p_;
};

}  // namespace edsac
