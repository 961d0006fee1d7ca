// The fields of an order word, seventeen bits from the top: five of the
// function code (the letter's teleprinter code), one unused, ten of the
// address, and the length digit (1: a long number, the pair at the even
// address). Packed and unpacked only here.
#pragma once

#include <cstdint>

#include "core/function_code.h"

namespace edsac {

constexpr int FunctionCodeOf(std::int32_t order) { return (order >> 12) & 31; }
constexpr int AddressOf(std::int32_t order) { return (order >> 1) & 1023; }
constexpr int LengthDigitOf(std::int32_t order) { return order & 1; }
constexpr bool IsLongOrder(std::int32_t order) { return LengthDigitOf(order) != 0; }

// An order word built from its fields, e.g. MakeOrder(FunctionCode::A, 5, false) = A 5 F.
constexpr std::int32_t MakeOrder(int function, int address, bool isLong) {
    return function * 4096 + address * 2 + (isLong ? 1 : 0);
}
constexpr std::int32_t MakeOrder(FunctionCode function, int address, bool isLong) {
    return MakeOrder(Code(function), address, isLong);
}

}  // namespace edsac
