// A small program whose loop writes one cell over and over and rewrites
// one of its own orders, one order a line, for the session's tests.
#pragma once

namespace edsac::test {

// Counts down from 4 to -1, printing a Q each time round: the loop's top
// is the order at 65, on tape line 4 (from 1). Each time round the order
// at 67 rewrites the counter in 77 and the order at 73 rewrites the order
// at 70, which stores the counter one cell further on each time.
constexpr char kCountdown[] =
    "T64K\nGK\n"
    "T16@\n"  // 64: clear the accumulator
    "A13@\n"  // 65: the counter
    "S14@\n"  // 66: less one
    "T13@\n"  // 67: counter = counter - 1
    "O15@\n"  // 68: print Q
    "A13@\n"  // 69
    "T18@\n"  // 70: a table entry, one cell further on each time
    "A6@\n"   // 71
    "A17@\n"  // 72
    "T6@\n"   // 73: written back over 70
    "A13@\n"  // 74
    "E0@\n"   // 75: round again while the counter is not negative
    "ZF\n"    // 76
    "P2F\n"   // 77: the counter, 4
    "PD\n"    // 78: 1
    "QF\n"    // 79
    "PF\n"    // 80
    "P1F\n"   // 81
    "EZPF\n";
constexpr int kLoopTop = 65;
constexpr int kLoopTopLine = 3;  // from 0
constexpr int kCounter = 77;
constexpr int kCounterWriter = 67;
constexpr int kStopOrder = 76;

}  // namespace edsac::test
