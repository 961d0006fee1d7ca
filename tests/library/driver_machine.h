// The headless machine a driver runs on, used as a user would use it: Start
// on a tape, the run to its stop, the store kept from one tape to the next.
#pragma once

#include <string>
#include <vector>

#include "../support/recording_host.h"
#include "core/edsac.h"
#include "options/user_options.h"

namespace edsac::library_test {

class DriverMachine {
public:
    DriverMachine();
    DriverMachine(const DriverMachine&) = delete;
    DriverMachine& operator=(const DriverMachine&) = delete;

    // Start pressed with `tape` as the program, and the run to its stop.
    void Start(const std::string& tape);
    // Reset after a stop: the machine goes on after the stop order.
    void Continue();

    MachineState& State() { return machine_.state; }
    // Called before each order is obeyed.
    void SetOrderHook(Console::OrderHook hook, void* context) { machine_.console.SetOrderHook(hook, context); }
    std::string Paper() const { return machine_.teleprinter.OutputText(); }
    // A run that met the order limit, a message from the machine, a stop
    // that was not on a stop order.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    void RunToStop(const std::string& what);

    UserOptions settings_;
    test::RecordingHost host_;
    Edsac machine_;
    int tapes_ = 0;
    std::vector<std::string> problems_;
};

}  // namespace edsac::library_test
