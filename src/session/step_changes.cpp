#include "session/step_changes.h"

namespace edsac {

void RestSnapshot::Take(const MachineState& m) {
    store_ = m.Store;
    nextOrder_ = m.SequenceControlTank;
    lastOrder_ = m.OrderAddress;
    orderTank_ = m.OrderTank;
    accumulator_ = m.Accumulator;
    multiplier_ = m.Multiplier;
    multiplicand_ = m.Multiplicand;
}

StepChanges RestSnapshot::ChangesTo(const MachineState& m) const {
    StepChanges c;
    for (std::size_t a = 0; a < store_.size(); ++a) c.cells[a] = store_[a] != m.Store[a];
    auto set = [&c](RegisterId r, bool changed) { c.registers[static_cast<std::size_t>(r)] = changed; };
    set(RegisterId::kNextOrder, nextOrder_ != m.SequenceControlTank);
    set(RegisterId::kLastOrder, lastOrder_ != m.OrderAddress);
    set(RegisterId::kOrderTank, orderTank_ != m.OrderTank);
    set(RegisterId::kAccumulator, accumulator_ != m.Accumulator);
    set(RegisterId::kMultiplier, multiplier_ != m.Multiplier);
    set(RegisterId::kMultiplicand, multiplicand_ != m.Multiplicand);
    return c;
}

}  // namespace edsac
