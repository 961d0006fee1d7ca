// The orders' function codes. An order's code is the teleprinter code of its
// letter, so the numbers are fixed by the tape alphabet, not chosen here.
// Every code not named here names no order, and obeying it stops the machine.
#pragma once

namespace edsac {

enum class FunctionCode : int {
    E = 3,   // jump if the accumulator >= 0
    R = 4,   // shift right
    T = 5,   // store and clear
    Y = 6,   // round
    U = 7,   // store
    I = 8,   // read tape
    O = 9,   // print
    S = 12,  // subtract
    Z = 13,  // stop (bell)
    F = 17,  // store the last character printed
    H = 21,  // load the multiplier
    N = 22,  // multiply and subtract
    L = 25,  // shift left
    X = 26,  // nothing
    G = 27,  // jump if the accumulator < 0
    A = 28,  // add
    C = 30,  // collate (AND) and add
    V = 31,  // multiply and add
};

constexpr int Code(FunctionCode function) { return static_cast<int>(function); }

}  // namespace edsac
