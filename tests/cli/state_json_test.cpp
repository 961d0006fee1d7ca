/*
 * Compares the text StateJson makes from a machine state and the details of its stop, character
 * for character, so field order, spacing and line ends count too. DistinctState supplies the
 * machine and StoreText the store as it should be written. The first test fixes the whole text;
 * the others edit StateJson's own output and so lean on it for the rest.
 */
#include "cli/state_json.h"

#include <gtest/gtest.h>

#include "core/machine_state.h"

namespace edsac {
namespace {

// Every register holds a value no other field holds, so a field written from
// the wrong register, or two fields swapped, shows.
MachineState DistinctState() {
    MachineState m;
    m.SimTime = 4321;
    m.SequenceControlTank = 71;
    m.OrderAddress = 70;
    m.OrderTank = 20626;
    m.LastJumpFrom = 69;
    m.Accumulator = {101, 102, 103, 104};
    m.Multiplier = {201, 202};
    m.Multiplicand = {301, 302};
    m.LastOutputCode = 24;
    // Of the three flags only Halted is true, so exchanging it with either neighbour shows.
    m.Running = false;
    m.Halted = true;
    m.Resumable = false;
    m.Store[0] = 11;
    m.Store[1] = 12;
    // The last cell with all 18 digits set, 2^18 - 1: it must be written unsigned, not as -1.
    m.Store[1023] = 262143;
    return m;
}

std::string StoreText() {
    std::string s = "[11, 12";
    // Cells 2 to 1022 give 1021 zeros; with the two before and the one after, 1024 cells.
    for (int a = 2; a < 1023; ++a) s += ", 0";
    return s + ", 262143]";
}

TEST(StateJson, EachFieldFromItsOwnPartOfTheMachine) {
    const std::string expected =
        "{\"stop\": \"no-order\",\n"
        " \"orders\": 987654321012,\n"
        " \"sim_time\": 4321,\n"
        " \"sct\": 71,\n"
        " \"order_address\": 70,\n"
        " \"order_tank\": 20626,\n"
        " \"jumped_from\": 69,\n"
        " \"accumulator\": [101, 102, 103, 104],\n"
        " \"multiplier\": [201, 202],\n"
        " \"multiplicand\": [301, 302],\n"
        " \"last_output_code\": 24,\n"
        " \"running\": false,\n"
        " \"halted\": true,\n"
        " \"resumable\": false,\n"
        " \"tape_position\": 55,\n"
        " \"tape_line\": 3,\n"
        " \"store\": " +
        StoreText() + "}\n";
    // The order count is too large for 32 bits, so a narrowing on the way would show.
    EXPECT_EQ(StateJson(DistinctState(), {"no-order", 987654321012u, 55, 3}), expected);
}

// The last jump is a register like the others, there whatever the stop;
// before any jump is taken it holds none.
TEST(StateJson, NoJumpTakenIsNull) {
    MachineState m = DistinctState();
    const std::string jumped = StateJson(m, {"Z", 5, 1, 0});
    m.LastJumpFrom = -1;
    std::string expected = jumped;
    // 18 is the length of the text searched for, its comma included.
    expected.replace(expected.find("\"jumped_from\": 69,"), 18, "\"jumped_from\": null,");
    EXPECT_EQ(StateJson(m, {"Z", 5, 1, 0}), expected);
    // Address 0 is a real place, so only the negative value may become null.
    m.LastJumpFrom = 0;
    EXPECT_NE(StateJson(m, {"Z", 5, 1, 0}).find(" \"order_tank\": 20626,\n \"jumped_from\": 0,\n"), std::string::npos)
        << "a jump from 0 is a jump";
}

TEST(StateJson, AStopPointAddsItsPlaceAfterTheStopAndNothingElse) {
    const std::string plain = StateJson(DistinctState(), {"Z", 5, 1, 0});
    struct Case {
        const char* stop;
        StopPointHit hit;
        std::string added;
    };
    // A writer of -1 leaves written_by out, while 0 is kept as an address.
    const Case cases[] = {
        {"breakpoint", {123, -1}, " \"stop_address\": 123,\n"},
        {"watch", {200, 57}, " \"stop_address\": 200,\n \"written_by\": 57,\n"},
        {"watch", {0, 0}, " \"stop_address\": 0,\n \"written_by\": 0,\n"},
    };
    for (const auto& c : cases) {
        const std::string json = StateJson(DistinctState(), {c.stop, 5, 1, 0, c.hit});
        std::string expected = plain;
        expected.replace(0, std::string("{\"stop\": \"Z\",\n").size(),
                         "{\"stop\": \"" + std::string(c.stop) + "\",\n" + c.added);
        EXPECT_EQ(json, expected) << c.stop << " " << c.hit.address;
    }
}

}  // namespace
}  // namespace edsac
