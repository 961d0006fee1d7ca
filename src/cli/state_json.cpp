/*
 * Builds the JSON text of a machine state by appending one field after another to a string, in a
 * fixed order. Registers go through RegisterField, which looks up each one's key and words in the
 * register table; the remaining values come straight from the state or the run summary. Each field
 * but the last ends with a comma and a line end, so a new one belongs before the store, which
 * closes the object.
 */
#include "cli/state_json.h"

#include "core/machine_state.h"
#include "core/registers.h"

namespace edsac {

namespace {

template <typename Parts>
std::string Array(const Parts& parts) {
    std::string s = "[";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) s += ", ";
        s += std::to_string(parts[i]);
    }
    return s + "]";
}

const char* Flag(bool b) { return b ? "true" : "false"; }

// A one-word register is a number, a longer one an array of its parts.
std::string RegisterField(const MachineState& m, RegisterId id) {
    const RegisterRow& row = RegisterRowOf(id);
    const std::span<const std::int32_t> words = row.words(m);
    return " \"" + std::string(row.stateKey) + "\": " + (words.size() == 1 ? std::to_string(words[0]) : Array(words)) +
           ",\n";
}

}  // namespace

// The stop name goes in unescaped, so it must hold no quote, backslash or control character.
std::string StateJson(const MachineState& m, const RunSummary& run) {
    std::string s = "{";
    s += "\"stop\": \"" + std::string(run.stop) + "\",\n";
    if (run.stopPoint) {
        s += " \"stop_address\": " + std::to_string(run.stopPoint->address) + ",\n";
        // A negative writer leaves the key out altogether, while writer 0 is a real address and is
        // written.
        if (run.stopPoint->writer >= 0) s += " \"written_by\": " + std::to_string(run.stopPoint->writer) + ",\n";
    }
    s += " \"orders\": " + std::to_string(run.orders) + ",\n";
    s += " \"sim_time\": " + std::to_string(m.SimTime) + ",\n";
    for (const RegisterId id : {RegisterId::kNextOrder, RegisterId::kLastOrder, RegisterId::kOrderTank})
        s += RegisterField(m, id);
    // Here a negative address keeps its key with the value null: -1 gives null, 0 gives 0.
    s += " \"jumped_from\": " + (m.LastJumpFrom < 0 ? std::string("null") : std::to_string(m.LastJumpFrom)) + ",\n";
    for (const RegisterId id : {RegisterId::kAccumulator, RegisterId::kMultiplier, RegisterId::kMultiplicand})
        s += RegisterField(m, id);
    s += " \"last_output_code\": " + std::to_string(m.LastOutputCode) + ",\n";
    s += " \"running\": " + std::string(Flag(m.Running)) + ",\n";
    s += " \"halted\": " + std::string(Flag(m.Halted)) + ",\n";
    s += " \"resumable\": " + std::string(Flag(m.Resumable)) + ",\n";
    s += " \"tape_position\": " + std::to_string(run.tapePosition) + ",\n";
    s += " \"tape_line\": " + std::to_string(run.tapeLine) + ",\n";
    s += " \"store\": " + Array(m.Store) + "}\n";
    return s;
}

}  // namespace edsac
