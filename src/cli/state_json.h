// The machine's final state as JSON, for checks outside the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/stop_points.h"

namespace edsac {

struct MachineState;

struct RunSummary {
    const char* stop;  // as StopName gives it
    std::uint64_t orders;
    std::int32_t tapePosition;
    std::int32_t tapeLine;
    // Only for a stop at a breakpoint or a watch: where it was. The fields
    // it adds appear for those stops alone, so that the JSON of every other
    // run stays as it always was.
    std::optional<StopPointHit> stopPoint = std::nullopt;
};

std::string StateJson(const MachineState& m, const RunSummary& run);

}  // namespace edsac
