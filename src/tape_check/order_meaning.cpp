/*
 * Puts a store word into English as the order it would be if obeyed. The function code picks the
 * phrase, and the address, the length and, for shifts, the number of places fill it in, all taken
 * from the word by the core helpers. NamesAnOrder and OrderMeaning switch over the same function
 * codes, so a code added to one must be added to the other, or they will disagree about which
 * words are orders.
 */
#include "tape_check/order_meaning.h"

#include "core/arithmetic.h"
#include "core/function_code.h"
#include "core/order_word.h"

namespace edsac {

namespace {

std::string Number(std::int32_t word, int address) {
    return std::string(IsLongOrder(word) ? "the long number in " : "the short number in ") + std::to_string(address);
}

// T and U put the address after this phrase themselves, so unlike Number it leaves the address
// out.
std::string Size(std::int32_t word) { return IsLongOrder(word) ? "a long number" : "a short number"; }

}  // namespace

// The cast can give a value that matches no enumerator; such a code falls past the cases to false.
bool NamesAnOrder(std::int32_t word) {
    switch (static_cast<FunctionCode>(FunctionCodeOf(word))) {
        case FunctionCode::E:
        case FunctionCode::R:
        case FunctionCode::T:
        case FunctionCode::Y:
        case FunctionCode::U:
        case FunctionCode::I:
        case FunctionCode::O:
        case FunctionCode::S:
        case FunctionCode::Z:
        case FunctionCode::F:
        case FunctionCode::H:
        case FunctionCode::N:
        case FunctionCode::L:
        case FunctionCode::X:
        case FunctionCode::G:
        case FunctionCode::A:
        case FunctionCode::C:
        case FunctionCode::V: return true;
    }
    return false;
}

std::string OrderMeaning(std::int32_t word) {
    const int n = AddressOf(word);
    const std::string at = std::to_string(n);
    // Built before the switch because six of the orders share it: a short A with address 64
    // becomes "add the short number in 64 to the accumulator".
    const std::string number = Number(word, n);
    switch (static_cast<FunctionCode>(FunctionCodeOf(word))) {
        case FunctionCode::A: return "add " + number + " to the accumulator";
        case FunctionCode::S: return "subtract " + number + " from the accumulator";
        case FunctionCode::H: return "copy " + number + " into the multiplier";
        case FunctionCode::V: return "multiply " + number + " by the multiplier and add the product to the accumulator";
        case FunctionCode::N:
            return "multiply " + number + " by the multiplier and subtract the product from the accumulator";
        case FunctionCode::C: return "add " + number + " AND the multiplier (collate) to the accumulator";
        case FunctionCode::T: return "store the accumulator as " + Size(word) + " in " + at + " and clear it";
        case FunctionCode::U: return "store the accumulator as " + Size(word) + " in " + at + " and keep it";
        case FunctionCode::E: return "jump to " + at + " if the accumulator is positive or zero";
        case FunctionCode::G: return "jump to " + at + " if the accumulator is negative";
        // The count comes from ShiftPlaces on the whole word, not from n: for a shift the address
        // is no cell, so it is not shown.
        case FunctionCode::R: return "shift the accumulator right " + std::to_string(ShiftPlaces(word)) + " places";
        case FunctionCode::L: return "shift the accumulator left " + std::to_string(ShiftPlaces(word)) + " places";
        case FunctionCode::Y: return "round the accumulator to 34 binary places";
        case FunctionCode::X: return "do nothing";
        case FunctionCode::I: return "read the next character of the tape into " + at;
        case FunctionCode::O: return "print the character whose code is in " + at;
        case FunctionCode::F: return "store the code of the last character printed in " + at;
        case FunctionCode::Z: return "stop the machine and ring the bell";
    }
    // Reached by exactly the codes for which NamesAnOrder is false, so a caller gets a phrase for
    // any word.
    return "names no order: obeyed, it stops the machine";
}

}  // namespace edsac
