// The whole machine in one place: its state, its tape reader and
// teleprinter, and the console that runs it. A host builds one of these and
// hands the pieces to whoever needs them.
#pragma once

#include "core/console.h"
#include "core/host_gate.h"
#include "core/machine.h"
#include "core/machine_state.h"
#include "core/real_time_base.h"
#include "core/wall_clock.h"
#include "host/host.h"
#include "options/user_options.h"
#include "peripherals/tape_reader.h"
#include "peripherals/teleprinter.h"

namespace edsac {

struct Edsac {
    Edsac(UserOptions& options, Host& host, WallClock& clock = SystemWallClock())
        : options(options), settings(options.Values()), host(host), gate(host), realTimeBase(clock),
          tape(settings, gate), teleprinter(gate), machine(state, tape, teleprinter, gate, realTimeBase),
          console(machine, tape, options, gate, realTimeBase, &host) {}

    Edsac(const Edsac&) = delete;
    Edsac& operator=(const Edsac&) = delete;

    UserOptions& options;
    const Settings& settings;
    Host& host;
    // The parts reach the host through this, so that a replay of the past
    // (core/history.h) can pass unseen.
    HostGate gate;
    MachineState state;
    RealTimeBase realTimeBase;
    TapeReader tape;
    Teleprinter teleprinter;
    Machine machine;
    Console console;
};

}  // namespace edsac
