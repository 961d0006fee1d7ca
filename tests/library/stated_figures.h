// The library's order counts and times as its documentation states them
// (docs/library and the header comments of the routines' tapes), one function
// for each routine, written from the words of the documentation and not from
// the routines' orders. A subroutine's count runs from the caller's A to the
// routine's jump home, both included. Times are in the machine's units of
// 0.1 ms: an order takes 1.5 ms, a multiplication 6 ms, reading a character
// 21.5 ms and sending one 151.5 ms.
//
// Numbers are given as the machine holds them: a long integer as itself, a
// long fraction as its multiple of 2^-34, a short one as its multiple of
// 2^-16.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace edsac::library_test {

struct Figures {
    int orders = 0;
    int time = 0;  // units of 0.1 ms
    bool operator==(const Figures&) const = default;
};
inline void PrintTo(const Figures& f, std::ostream* os) { *os << f.orders << " orders, time " << f.time; }

Figures D1(std::int64_t n, std::int64_t d);
Figures D2(std::int64_t a, std::int64_t b);
Figures S1(std::int64_t x);
// `held`: the sum was held at 1 - 2^-34, which the documentation allows only
// within kHeldReach of x = 1/2 (T1) or x = 0 (T2).
Figures T1(std::int64_t x, bool held);
Figures T2(std::int64_t x, bool held);
inline constexpr double kHeldReach = 2.7e-6;
Figures E1();
Figures M1(bool lastPass);
Figures M2(int i, int entries, bool longEntries);
Figures P1(std::int64_t value, int width, bool longNumber);
Figures P2(std::int64_t x, int places, bool longNumber);
Figures P3();
Figures P4(int spaces);
// `number`: the characters on the tape up to and including the F that ends
// the reading; + and - stand for the codes of H and N.
Figures R1(std::string_view number);
Figures R2(std::string_view number);

// A postmortem routine: reading its tape, checking the range and starting a
// fresh line, with `digits` digits in FIRST and LAST together; then a line
// for the word at `address` (not the last line, which takes 4 orders fewer).
Figures PostmortemStart(std::string_view code, int digits);
Figures PostmortemLine(std::string_view code, int address, std::int32_t word);
inline constexpr int kLastLineSaves = 4;

}  // namespace edsac::library_test
