// The changes a step made, register by register: a change to any word of
// a register marks that register and no other, and the cells apart.
#include "session/step_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace edsac {
namespace {

// One change to a fresh state, paired with the one register it must mark. The value written has to
// differ from the fresh state's, or there is no change to find.
struct RegisterCase {
    RegisterId id;
    std::function<void(MachineState&)> change;
};

TEST(StepChanges, AChangeToAnyWordOfARegisterMarksThatRegisterAlone) {
    // The accumulator is tried at word 0 and again at word 3, so a comparison that looked at its
    // first word alone would fail the second case.
    const RegisterCase cases[] = {
        {RegisterId::kNextOrder, [](MachineState& m) { m.SequenceControlTank = 65; }},
        {RegisterId::kLastOrder, [](MachineState& m) { m.OrderAddress = 64; }},
        {RegisterId::kOrderTank, [](MachineState& m) { m.OrderTank = MakeOrder(FunctionCode::A, 5, false); }},
        {RegisterId::kAccumulator, [](MachineState& m) { m.Accumulator[0] = 1; }},
        {RegisterId::kAccumulator, [](MachineState& m) { m.Accumulator[3] = 1; }},
        {RegisterId::kMultiplier, [](MachineState& m) { m.Multiplier[1] = 7; }},
        {RegisterId::kMultiplicand, [](MachineState& m) { m.Multiplicand[0] = -3; }},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(RegisterName(c.id));
        // A new state for each case keeps one case's change out of the next.
        auto m = std::make_unique<MachineState>();
        RestSnapshot rest;
        rest.Take(*m);
        EXPECT_EQ(rest.ChangesTo(*m), StepChanges{}) << "nothing moved";
        c.change(*m);
        const StepChanges changes = rest.ChangesTo(*m);
        // Checks both ways: with kMultiplier changed, its row must be marked and every other row
        // in the table must not.
        for (const RegisterRow& row : kRegisterRows) EXPECT_EQ(changes.Register(row.id), row.id == c.id) << row.name;
        EXPECT_TRUE(changes.cells.none());
    }
}

TEST(StepChanges, AStoreCellChangedIsMarkedWithoutARegister) {
    auto m = std::make_unique<MachineState>();
    RestSnapshot rest;
    rest.Take(*m);
    m->Store[100] = 5;
    const StepChanges changes = rest.ChangesTo(*m);
    EXPECT_TRUE(changes.Cell(100));
    // With cell 100 marked, a count of one rules out any other cell.
    EXPECT_EQ(changes.cells.count(), 1u);
    EXPECT_TRUE(changes.registers.none());
}

}  // namespace
}  // namespace edsac
