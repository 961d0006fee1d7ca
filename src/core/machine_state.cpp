#include "core/machine_state.h"

#include "core/host.h"

namespace edsac {

void ClearMachine(MachineState& m, Host& host) {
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
    m.LastOutputCode = 0;
    m.Accumulator = {};
    m.Multiplicand = {};
    m.Multiplier = {};
    host.RegistersStale();
}

void ReadStore(const MachineState& m, OrderWidth width, int address, Pair& destination) {
    switch (width) {
        case OrderWidth::Short:
            destination = {m.Store[address] & kMask17, 0};
            break;
        case OrderWidth::Long: {
            const int even = address & ~1;
            destination = {m.Store[even + 1], m.Store[even]};
            break;
        }
        default:
            break;
    }
}

void WriteStore(MachineState& m, OrderWidth width, int address, Pair source) {
    switch (width) {
        case OrderWidth::Short:
            m.Store[address] = (m.Store[address] & kSandwichDigit) | source[0];
            break;
        case OrderWidth::Long: {
            const int even = address & ~1;
            m.Store[even + 1] = source[0];
            m.Store[even] = source[1];
            break;
        }
        default:
            break;
    }
}

}  // namespace edsac
