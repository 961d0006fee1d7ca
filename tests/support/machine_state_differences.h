// Two machine states compared field by field, for tests that run one program
// two ways and must end with the same machine.
#pragma once

#include <sstream>
#include <string>

#include "core/machine_state.h"

namespace edsac::test {

// Every field that differs, named, so a failure says where the two runs
// parted; empty when the states are the same.
inline std::string Differences(const MachineState& a, const MachineState& b) {
    std::ostringstream out;
    const auto field = [&](const char* name, auto x, auto y) {
        if (x != y) out << name << ' ' << x << " / " << y << "; ";
    };
    for (int i = 0; i < kStoreSize; ++i)
        if (a.Store[i] != b.Store[i]) out << "Store[" << i << "] " << a.Store[i] << " / " << b.Store[i] << "; ";
    field("SequenceControlTank", a.SequenceControlTank, b.SequenceControlTank);
    field("OrderAddress", a.OrderAddress, b.OrderAddress);
    field("OrderTank", a.OrderTank, b.OrderTank);
    field("OrderFunction", a.OrderFunction, b.OrderFunction);
    field("OperandAddress", a.OperandAddress, b.OperandAddress);
    field("OperandLong", a.OperandLong, b.OperandLong);
    field("LastJumpFrom", a.LastJumpFrom, b.LastJumpFrom);
    for (int p = 0; p < 4; ++p) field("Accumulator part", a.Accumulator[p], b.Accumulator[p]);
    for (int p = 0; p < 2; ++p) field("Multiplier part", a.Multiplier[p], b.Multiplier[p]);
    for (int p = 0; p < 2; ++p) field("Multiplicand part", a.Multiplicand[p], b.Multiplicand[p]);
    field("LastOutputCode", a.LastOutputCode, b.LastOutputCode);
    field("SimTime", a.SimTime, b.SimTime);
    field("Running", a.Running, b.Running);
    field("Halted", a.Halted, b.Halted);
    field("Resumable", a.Resumable, b.Resumable);
    for (int p = 0; p < 4; ++p) field("RoundingConstant part", a.RoundingConstant[p], b.RoundingConstant[p]);
    return out.str();
}

}  // namespace edsac::test
