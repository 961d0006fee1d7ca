/*
 * Clears the machine's record, whole or in part, and tells the host what went stale.
 */
#include "core/machine_state.h"

#include "host/host.h"

namespace edsac {

void ClearMachine(MachineState& m, Host& host) {
    // The top digit of part 2, just below a long word's 17 + 18 digits: half its last place.
    m.RoundingConstant = {0, 0, kSandwichDigit, 0};
    m.Running = false;
    ClearStore(m, host);
    ResetRegisters(m, host);
}

void ClearStore(MachineState& m, Host& host) {
    m.Store.fill(0);
    host.LongTankStale();
}

void ResetRegisters(MachineState& m, Host& host) {
    m.SequenceControlTank = 0;
    m.OrderAddress = 0;
    m.OrderTank = 0;
    m.LastJumpFrom = -1;
    m.LastOutputCode = 0;
    m.Accumulator = {};
    m.Multiplicand = {};
    m.Multiplier = {};
    host.RegistersStale();
}

}  // namespace edsac
