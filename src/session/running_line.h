// The running line: at rest, the tape line that gave the order the
// machine stands at, and whether the program has changed that word since
// loading it; nothing while the machine runs.
#pragma once

#include <cstdint>

#include "peripherals/tape_span.h"

namespace edsac {

struct RunningLine {
    TapeSpan span;  // !span.Valid(): no tape line to show
    int address = -1;
    bool changed = false;   // the program changed the word since loading it
    std::int32_t word = 0;  // the word as it now stands
    bool Valid() const { return span.Valid(); }
    friend bool operator==(const RunningLine&, const RunningLine&) = default;
};

}  // namespace edsac
