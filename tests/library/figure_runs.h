// Runs that measure what the library's routines obey: a subroutine called
// once from a small driver, a postmortem routine run after a program, each
// on the headless machine with an order hook counting.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stated_figures.h"

namespace edsac::library_test {

inline constexpr std::int64_t kOne = std::int64_t{1} << 34;  // 1 as a multiple of 2^-34
inline constexpr std::int64_t kLargest = kOne - 1;           // also the largest long integer
// 0.3 and 0.7 as R2 reads them.
inline constexpr std::int64_t kPoint3 = 5153960755;
inline constexpr std::int64_t kPoint7 = 12025908429;

struct Call {
    std::string routine;
    std::vector<std::string> sequence;                // the words after the G
    std::vector<std::pair<int, std::int64_t>> longs;  // long operands put in before the call
    std::vector<std::pair<int, std::int32_t>> shorts;
    std::string numbers;  // what follows the program on the tape, for R1 and R2
};

Call Longs(const char* routine, std::vector<std::pair<int, std::int64_t>> longs,
           std::vector<std::string> sequence = {});
// The operand a short word in cell 4.
Call Short(const char* routine, std::int32_t value, std::vector<std::string> sequence);
// The sequence alone, no operands.
Call Sequence(const char* routine, std::vector<std::string> sequence);
Call Reads(const char* routine, std::string numbers);

struct Obeyed {
    Figures figures;      // from the caller's A to the routine's jump home, both included
    int cameBackTo = -1;  // the first order after the call, counted from the call's A
};

// Loads the routine at 100 and a driver at 600 that stops at once; puts the
// operands in and goes on through the call to the stop after it.
Obeyed MeasureCall(const Call& call);

struct PostmortemRun {
    Figures start;  // from Start (after the initial orders are loaded) to the first line
    std::vector<Figures> lines;
    std::vector<std::int32_t> words;  // each line's word, as the store held it when the line began
};

// A program that puts `words` in the store and stops; then the routine with
// FIRST and LAST set, as a user runs it.
PostmortemRun RunPostmortem(const std::string& code, int first, int last, const std::map<int, std::int32_t>& words);

}  // namespace edsac::library_test
