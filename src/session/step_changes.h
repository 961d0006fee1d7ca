// What the last order, step or run changed: the store cells and registers
// that differ between the machine as it last came to rest and as it is now.
// The store view highlights them until the machine moves on.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/machine_state.h"
#include "core/registers.h"

namespace edsac {

struct StepChanges {
    std::bitset<kStoreSize> cells;
    std::bitset<kRegisterCount> registers;

    bool Cell(int address) const {
        return address >= 0 && address < kStoreSize && cells.test(static_cast<std::size_t>(address));
    }
    bool Register(RegisterId r) const { return registers.test(static_cast<std::size_t>(r)); }
    bool operator==(const StepChanges&) const = default;
};

// The machine as it stood at rest, to compare the next rest with.
class RestSnapshot {
public:
    void Take(const MachineState& m);
    StepChanges ChangesTo(const MachineState& m) const;

private:
    std::array<std::int32_t, kStoreSize> store_{};
    // Each register's words, as long as the longest (the accumulator).
    std::array<Quad, kRegisterCount> registers_{};
};

}  // namespace edsac
