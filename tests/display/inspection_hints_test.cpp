// The inspection hints: words read as orders, integers and fractions; the
// long-tank word under the pointer at several scales; the status texts with
// their exact spacing; and readings whose magnitude rounds to one.
#include "display/inspection_hints.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/machine_state.h"
#include "display/geometry_values.h"

namespace edsac {
namespace {

constexpr int kIO1 = 1, kIO2 = 2;

// ---------------------------------------------------------------------------
// Words

struct OrderCase {
    std::int32_t word;
    int initialOrders;
    const char* text;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << std::hex << c.word << " IO" << c.initialOrders; }

class OrderReading : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderReading, NamesLetterAddressAndLength) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(OrderText(c.word, c.initialOrders), c.text);
}

const OrderCase kOrders[] = {
    {0x1C00A, kIO2, "A 5 F"},
    {0x1C00A, kIO1, "A 5 S"},
    {20481, kIO2, "T 0 D"},
    {20481, kIO1, "T 0 L"},
    {0, kIO2, "P 0 F"},
    // Every bit set: the last letter, the top address.
    {0x1FFFF, kIO2, "V 1023 D"},
    // Bit 11 is no part of the address; the sandwich digit no part of the order.
    {0x1C80A, kIO2, "A 5 F"},
    {0x3C00A, kIO2, "A 5 F"},
    // Only initial orders 1 has letters of its own.
    {0x1C00B, 0, "A 5 D"},
    {0x1C00B, 3, "A 5 D"},
};

INSTANTIATE_TEST_SUITE_P(Words, OrderReading, ::testing::ValuesIn(kOrders));

struct ShortCase {
    std::int32_t word;
    const char* integer;
    const char* fraction;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << std::hex << c.word; }

class ShortWordReading : public ::testing::TestWithParam<ShortCase> {};

// Each word read as is and with its sandwich digit set, which changes none
// of the readings.
TEST_P(ShortWordReading, IntegerAndSixDigitFraction) {
    const ShortCase& c = GetParam();
    for (std::int32_t word : {c.word, c.word | kSandwichDigit}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(IntegerText(word), c.integer);
        EXPECT_EQ(FractionText(word, 0, 0, 0, 6), c.fraction);
        EXPECT_EQ(OrderText(word, kIO2), OrderText(c.word, kIO2));
    }
}

const ShortCase kShortWords[] = {
    {0x08000, "32768", "0.500000"},   {0x18000, "-32768", "-0.500000"}, {0x1FFFF, "-1", "-0.000015"},
    {0x00001, "1", "0.000015"},       {0x0FFFF, "65535", "0.999985"},   {0x1C000, "-16384", "-0.250000"},
    {0x1C00A, "-16374", "-0.249847"}, {0x10001, "-65535", "-0.999985"}, {0, "0", "0.000000"},
};

INSTANTIATE_TEST_SUITE_P(Words, ShortWordReading, ::testing::ValuesIn(kShortWords));

struct FractionCase {
    std::int32_t p0, p1, p2, p3;
    int digits;
    const char* text;
};

void PrintTo(const FractionCase& c, std::ostream* os) {
    *os << std::hex << c.p0 << ' ' << c.p1 << ' ' << c.p2 << ' ' << c.p3 << std::dec << " to " << c.digits;
}

class FractionReading : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionReading, Digits) {
    const FractionCase& c = GetParam();
    EXPECT_EQ(FractionText(c.p0, c.p1, c.p2, c.p3, c.digits), c.text);
}

// Long words: the odd cell is part 0, the even cell (sandwich digit and all)
// part 1.
INSTANTIATE_TEST_SUITE_P(LongWords, FractionReading,
                         ::testing::Values(FractionCase{0x08000, 0, 0, 0, 11, "0.50000000000"},
                                           FractionCase{0, 0x20000, 0, 0, 11, "0.00000762939"},
                                           FractionCase{0x1FFFF, 0x3FFFF, 0, 0, 11, "-0.00000000006"},
                                           FractionCase{0x0FFFF, 0x3FFFF, 0, 0, 11, "0.99999999994"},
                                           FractionCase{0x10000, 0x3FFFF, 0, 0, 11, "-0.99998474127"}));

INSTANTIATE_TEST_SUITE_P(Accumulator, FractionReading,
                         ::testing::Values(FractionCase{0, 0, 0, 1, 21, "0.000000000000000000001"},
                                           FractionCase{0, 0, 0, 0x20000, 21, "0.000000000000000111022"},
                                           // The complement of all ones is one unit short of the
                                           // smallest negative step.
                                           FractionCase{0x1FFFF, 0x3FFFF, 0x3FFFF, 0x3FFFF, 21,
                                                        "-0.000000000000000000000"},
                                           FractionCase{0x04000, 0x10000, 0, 0, 21, "0.250003814697265625000"}));

// Magnitudes that round to one read as one, with the digits all zero, instead
// of a first digit of ten; just below the rounding point they stay "0.".
INSTANTIATE_TEST_SUITE_P(RoundingToOne, FractionReading,
                         ::testing::Values(FractionCase{0x10000, 0, 0, 0, 6, "-1.000000"},
                                           FractionCase{0x10000, 0, 0, 0, 11, "-1.00000000000"},
                                           FractionCase{0x10000, 0, 0, 0, 21, "-1.000000000000000000000"},
                                           // 0.99999999994 at six digits.
                                           FractionCase{0x0FFFF, 0x3FFFF, 0, 0, 6, "1.000000"},
                                           // 1 - 2^-21 lies within half a unit of 0.999999; 1 - 2^-20 does not.
                                           FractionCase{0x0FFFF, 0x3E000, 0, 0, 6, "1.000000"},
                                           FractionCase{0x0FFFF, 0x3C000, 0, 0, 6, "0.999999"},
                                           FractionCase{0x10000, 0x02000, 0, 0, 6, "-1.000000"},
                                           FractionCase{0x10000, 0x04000, 0, 0, 6, "-0.999999"},
                                           FractionCase{0x0FFFF, 0x3FFFF, 0x3FFFF, 0x3FFFF, 21,
                                                        "1.000000000000000000000"}));

// ---------------------------------------------------------------------------
// The word under the pointer

struct PointerCase {
    int scale;
    int tank;
    int x, y;
    int word;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << "scale " << c.scale << " tank " << c.tank << " at (" << c.x << ", " << c.y << ")";
}

class WordUnderPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(WordUnderPointer, RowFromHeightHalfFromWidth) {
    const PointerCase& c = GetParam();
    EXPECT_EQ(LongTankWordAt(c.x, c.y, ComputeGeometry(c.scale), c.tank), c.word);
}

const PointerCase kAtScale100[] = {
    {100, 0, 111, 0, 30},
    {100, 0, 111, 10, 30},
    {100, 0, 110, 10, 31},
    {100, 0, 0, 0, 31},
    {100, 0, 111, 11, 28},
    {100, 0, 110, 164, 3},
    {100, 0, 111, 165, 0},
    {100, 0, 111, 175, 0},
    {100, 0, 110, 175, 1},
    {100, 0, 214, 88, 14},
    // Beyond the top and bottom rows.
    {100, 0, 111, -12, 30},
    {100, 0, 111, 176, 0},
    {100, 0, 110, 400, 1},
    // The tank on the monitor chooses the block of 32.
    {100, 3, 111, 0, 126},
    {100, 31, 110, 0, 1023},
    {100, 31, 111, 175, 992},
};

INSTANTIATE_TEST_SUITE_P(Scale100, WordUnderPointer, ::testing::ValuesIn(kAtScale100));

// At 83 and 133 per cent the spot is not sixteen pitches high: the rows spread over it.
const PointerCase kAtOtherScales[] = {
    {83, 0, 91, 9, 31},     {83, 0, 92, 9, 30},     {83, 0, 92, 10, 28},   {83, 0, 92, 136, 2},
    {83, 0, 92, 137, 0},    {83, 0, 91, 145, 1},    {133, 2, 146, 14, 95}, {133, 2, 147, 15, 92},
    {133, 2, 147, 219, 66}, {133, 2, 147, 220, 64}, {200, 0, 220, 21, 31}, {200, 0, 221, 22, 28},
};

INSTANTIATE_TEST_SUITE_P(OtherScales, WordUnderPointer, ::testing::ValuesIn(kAtOtherScales));

// ---------------------------------------------------------------------------
// Status texts

MachineState SampleMachine() {
    MachineState m;
    m.Store[100] = MakeOrder(FunctionCode::A, 5, false) | kSandwichDigit;
    m.Store[101] = MakeOrder(FunctionCode::T, 0, true);
    m.OrderAddress = 37;
    m.SequenceControlTank = 38;
    m.OrderTank = MakeOrder(FunctionCode::A, 5, false) | kSandwichDigit;
    m.Multiplier = {0x1FFFF, 0x3FFFF};
    m.Multiplicand = {0x00001, 0x3FFFF};
    m.Accumulator = {0x04000, 0x10000, 0, 0};
    return m;
}

struct TextCase {
    const char* name;
    std::string (*text)(const MachineState&, int initialOrders);
    int initialOrders;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class StatusText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatusText, SpelledAndSpacedExactly) {
    const TextCase& c = GetParam();
    EXPECT_EQ(c.text(SampleMachine(), c.initialOrders), c.expected);
}

const TextCase kTexts[] = {
    {"EvenWordIO2", [](const MachineState& m, int io) { return LongTankWordText(m, 100, io); }, kIO2,
     "      WORD 100   Order = A 5 F   Integer 100F = -16374   Fraction 100F = -0.249847"},
    {"EvenWordIO1", [](const MachineState& m, int io) { return LongTankWordText(m, 100, io); }, kIO1,
     "      WORD 100   Order = A 5 S   Integer 100S = -16374   Fraction 100S = -0.249847"},
    // The odd word's fraction reads the long word of the pair, the even
    // cell's sandwich digit included.
    {"OddWordIO2", [](const MachineState& m, int io) { return LongTankWordText(m, 101, io); }, kIO2,
     "      WORD 101   Order = T 0 D   Integer 101F = 20481   Fraction 100D = 0.31252956449"},
    {"OddWordIO1", [](const MachineState& m, int io) { return LongTankWordText(m, 101, io); }, kIO1,
     "      WORD 101   Order = T 0 L   Integer 101S = 20481   Fraction 100L = 0.31252956449"},
    {"EmptyWord", [](const MachineState& m, int io) { return LongTankWordText(m, 0, io); }, kIO2,
     "      WORD 0   Order = P 0 F   Integer 0F = 0   Fraction 0F = 0.000000"},
    // The screen shows where the last order came from; the hint names it,
    // and the next order's address beside it, so neither reads as the other.
    {"SequenceControl", [](const MachineState& m, int) { return SequenceControlText(m); }, kIO2,
     "      SEQUENCE CONTROL TANK    Last order = 37    Next order = 38"},
    {"OrderTankIO2", [](const MachineState& m, int io) { return OrderTankText(m, io); }, kIO2,
     "      ORDER TANK = A 5 F"},
    {"OrderTankIO1", [](const MachineState& m, int io) { return OrderTankText(m, io); }, kIO1,
     "      ORDER TANK = A 5 S"},
    // The integer reading is that of part 0 alone.
    {"Multiplier", [](const MachineState& m, int) { return MultiplierText(m); }, kIO2,
     "      MULTIPLIER    Integer = -1    Fraction = -0.00000000006"},
    {"Multiplicand", [](const MachineState& m, int) { return MultiplicandText(m); }, kIO2,
     "      MULTIPLICAND    Integer = 1    Fraction = 0.00003051752"},
    {"Accumulator", [](const MachineState& m, int) { return AccumulatorText(m); }, kIO2,
     "       ACCUMULATOR  Integer = 16384    Fraction = 0.250003814697265625000"},
};

INSTANTIATE_TEST_SUITE_P(Areas, StatusText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace edsac
