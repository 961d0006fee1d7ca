// Where on a tape a word came from: what the load map records and what a
// breakpoint set on a tape line names.
#pragma once

#include <cstdint>

namespace edsac {

// A stretch of characters on one tape line: the tape as the host numbers
// it (the current program's id), the line from 0, and the first and last
// columns from 0 (bytes into the line), both included.
struct TapeSpan {
    std::uint64_t tape = 0;
    std::int32_t line = -1;
    std::int32_t first = -1;
    std::int32_t last = -1;

    bool Valid() const { return line >= 0; }
    friend bool operator==(const TapeSpan&, const TapeSpan&) = default;
};

// A tape line, as a breakpoint names it.
struct TapeLine {
    std::uint64_t tape = 0;
    std::int32_t line = -1;

    friend bool operator==(const TapeLine&, const TapeLine&) = default;
};

}  // namespace edsac
