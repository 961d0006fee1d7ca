// What the last order, step or run changed: the store cells and registers
// that differ between the machine as it last came to rest and as it is now.
// The store view highlights them until the machine moves on.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/machine_state.h"

namespace edsac {

// The registers, in the order the store view shows them.
enum class RegisterId { kNextOrder, kLastOrder, kOrderTank, kAccumulator, kMultiplier, kMultiplicand, kCount };

struct StepChanges {
    std::bitset<kStoreSize> cells;
    std::bitset<static_cast<std::size_t>(RegisterId::kCount)> registers;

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
    std::int32_t nextOrder_ = 0, lastOrder_ = 0, orderTank_ = 0;
    Quad accumulator_{};
    Pair multiplier_{}, multiplicand_{};
};

}  // namespace edsac
