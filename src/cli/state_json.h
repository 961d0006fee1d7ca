// The machine's final state as JSON, for checks outside the program.
#pragma once

#include <cstdint>
#include <string>

namespace edsac {

struct MachineState;

struct RunSummary {
    const char* stop;  // "Z", "no-order", "end-of-tape", "illegal-character", "limit"
    std::uint64_t orders;
    std::int32_t tapePosition;
    std::int32_t tapeLine;
};

std::string StateJson(const MachineState& m, const RunSummary& run);

}  // namespace edsac
