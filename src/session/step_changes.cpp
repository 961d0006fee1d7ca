/*
 * Keeps a copy of the store and registers from one rest and compares a later machine with it by
 * value, so a cell rewritten with the same number counts as unchanged.
 */
#include "session/step_changes.h"

#include <algorithm>

namespace edsac {

void RestSnapshot::Take(const MachineState& m) {
    store_ = m.Store;
    for (const RegisterRow& row : kRegisterRows)
        std::ranges::copy(row.words(m), registers_[static_cast<std::size_t>(row.id)].begin());
}

StepChanges RestSnapshot::ChangesTo(const MachineState& m) const {
    StepChanges c;
    for (std::size_t a = 0; a < store_.size(); ++a) c.cells[a] = store_[a] != m.Store[a];
    for (const RegisterRow& row : kRegisterRows) {
        const std::span<const std::int32_t> now = row.words(m);
        const Quad& then = registers_[static_cast<std::size_t>(row.id)];
        // Only as many words as this register has are compared; a shorter one leaves the tail of
        // its Quad untouched.
        c.registers[static_cast<std::size_t>(row.id)] = !std::equal(now.begin(), now.end(), then.begin());
    }
    return c;
}

}  // namespace edsac
