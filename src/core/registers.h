// The registers a person reads beside the store, in the order every view
// lists them: the store view's rows, the debugger's listing, edsac-run's
// state file, the machine window's hints and the changes a step made. The
// sequence control holds two numbers a reader could mistake for each
// other, the next order's address and the last one's, so each is a row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/machine_state.h"

namespace edsac {

enum class RegisterId { kNextOrder, kLastOrder, kOrderTank, kAccumulator, kMultiplier, kMultiplicand, kCount };

inline constexpr std::size_t kRegisterCount = static_cast<std::size_t>(RegisterId::kCount);

struct RegisterRow {
    RegisterId id;
    const char* name;      // as the store view and the debugger name it
    const char* stateKey;  // its key in edsac-run's state file
    std::span<const std::int32_t> (*words)(const MachineState&);
};

// The tank of the first two rows, named as one where both are shown.
inline constexpr char kSequenceControlName[] = "Sequence control";

inline constexpr std::array<RegisterRow, kRegisterCount> kRegisterRows = {{
    {RegisterId::kNextOrder, "Next order", "sct",
     [](const MachineState& m) { return std::span<const std::int32_t>(&m.SequenceControlTank, 1); }},
    {RegisterId::kLastOrder, "Last order", "order_address",
     [](const MachineState& m) { return std::span<const std::int32_t>(&m.OrderAddress, 1); }},
    {RegisterId::kOrderTank, "Order tank", "order_tank",
     [](const MachineState& m) { return std::span<const std::int32_t>(&m.OrderTank, 1); }},
    {RegisterId::kAccumulator, "Accumulator", "accumulator",
     [](const MachineState& m) { return std::span<const std::int32_t>(m.Accumulator); }},
    {RegisterId::kMultiplier, "Multiplier", "multiplier",
     [](const MachineState& m) { return std::span<const std::int32_t>(m.Multiplier); }},
    {RegisterId::kMultiplicand, "Multiplicand", "multiplicand",
     [](const MachineState& m) { return std::span<const std::int32_t>(m.Multiplicand); }},
}};

constexpr const RegisterRow& RegisterRowOf(RegisterId id) { return kRegisterRows[static_cast<std::size_t>(id)]; }
constexpr const char* RegisterName(RegisterId id) { return RegisterRowOf(id).name; }

// The name in capitals, as the machine window's hints write it.
std::string RegisterCapitals(const char* name);

}  // namespace edsac
