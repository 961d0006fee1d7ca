/*
 * Checks the orders' accumulator arithmetic against reference routines, on random operands and on
 * worked values. The accumulator is a Quad of four parts, 17 digits in the first and 18 in each of
 * the others, while the code under test works on a WideAccumulator. The helpers therefore widen,
 * do one operation and narrow again, so that both sides can start from copies of one Quad and be
 * compared part by part. The last test pins down the one-place reference shifts, on which the test
 * of wide shifts relies.
 */
#include "core/arithmetic.h"

#include <gtest/gtest.h>

#include <random>

#include "reference_arithmetic.h"

namespace edsac {
namespace {

using test::AddParts;
using test::ReferenceMultiply;
using test::ShiftLeft;
using test::ShiftRight;
using test::SubtractParts;

// The orders' arithmetic, on the accumulator's four parts.
void MultiplyIntoAccumulator(Quad& acc, const Pair& x, const Pair& y, bool subtract) {
    WideAccumulator wide = Widen(acc);
    if (subtract)
        MultiplyInto<true>(wide, PairValue(x), PairValue(y));
    else
        MultiplyInto<false>(wide, PairValue(x), PairValue(y));
    acc = Narrow(wide);
}

// v has as many parts as the width covers; the orders add a short or long
// operand, and the whole width only for the rounding constant.
void AddToAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    WideAccumulator wide = Widen(acc);
    // v[1] is read only for a long or whole operand, so a short one may come from a single-element
    // array. A short operand still goes in as a pair, with zero as its second part.
    if (width == OrderWidth::Full)
        AddWhole(wide, Widen({v[0], v[1], v[2], v[3]}));
    else
        AddOperand<false>(wide, width, {v[0], width == OrderWidth::Long ? v[1] : 0});
    acc = Narrow(wide);
}

void SubtractFromAccumulator(Quad& acc, OrderWidth width, const std::int32_t* v) {
    // A failed ASSERT_NE returns from this helper alone: acc keeps its old value and the calling
    // test runs on, marked as failed.
    ASSERT_NE(width, OrderWidth::Full) << "no order subtracts the whole width";
    WideAccumulator wide = Widen(acc);
    AddOperand<true>(wide, width, {v[0], width == OrderWidth::Long ? v[1] : 0});
    acc = Narrow(wide);
}

void ShiftAccumulatorRight(Quad& acc, int places) {
    WideAccumulator wide = Widen(acc);
    // The qualification picks the function on WideAccumulator; the bare name would be looked up in
    // this inner namespace first and find this helper.
    edsac::ShiftAccumulatorRight(wide, places);
    acc = Narrow(wide);
}

void ShiftAccumulatorLeft(Quad& acc, int places) {
    WideAccumulator wide = Widen(acc);
    edsac::ShiftAccumulatorLeft(wide, places);
    acc = Narrow(wide);
}

TEST(Multiplication, AgreesWithTheThirtyFourStepAlgorithmOnRandomOperands) {
    // The fixed seed repeats the same operands on each run. The draws sit in braced lists, which
    // are evaluated left to right, so their order is fixed too.
    std::mt19937_64 rng(1949);
    auto part0 = [&] { return static_cast<std::int32_t>(rng() & kMask17); };
    auto part1 = [&] { return static_cast<std::int32_t>(rng() & kMask18); };
    // Extremes as well as random values: the sign digits and carries are
    // where a fast product goes wrong.
    const std::int32_t edges0[] = {0, 1, kSignDigit, kMask17, 0x0ffff};
    // The picks below use rng() % 5 for the first list and % 4 for this one; a value appended
    // without raising the divisor would never be chosen.
    const std::int32_t edges1[] = {0, 1, kSandwichDigit, kMask18};
    for (int i = 0; i < 200000; ++i) {
        Pair x{part0(), part1()};
        Pair y{part0(), part1()};
        // The divisors 7, 11, 3, 5 and 2 share no factors, so the special cases meet in every
        // combination. At i = 0 both operands are edge values, the multiplier is short and the
        // accumulator starts empty.
        if (i % 7 == 0) x = {edges0[rng() % 5], edges1[rng() % 4]};
        if (i % 11 == 0) y = {edges0[rng() % 5], edges1[rng() % 4]};
        if (i % 3 == 0) y[1] = 0;  // short multiplier
        Quad start{part0(), part1(), part1(), part1()};
        if (i % 5 == 0) start = {};
        const bool subtract = i % 2;
        Quad fast = start, reference = start;
        MultiplyIntoAccumulator(fast, x, y, subtract);
        ReferenceMultiply(reference, x, y, subtract);
        ASSERT_EQ(fast, reference) << "x=(" << x[0] << "," << x[1] << ") y=(" << y[0] << "," << y[1]
                                   << ") subtract=" << subtract;
    }
}

TEST(Multiplication, KnownProducts) {
    struct Case {
        std::int32_t x, y;
        bool subtract;
        std::int32_t part0;
    };
    // The sign digit 0x10000 counts as -1, so 0x08000 is 0.5. Negative results wrap at 0x20000:
    // -0.5 is 0x20000 - 0x08000 = 0x18000, and -0.25 is 0x20000 - 0x04000 = 0x1c000.
    const Case cases[] = {
        {0x08000, 0x08000, false, 0x04000},  // 0.5 x 0.5
        {0x10000, 0x08000, false, 0x18000},  // -1 x 0.5
        {0x10000, 0x10000, false, 0x10000},  // -1 x -1 = +1 does not fit
        {0x08000, 0x08000, true, 0x1c000},   // N: 0 - 0.25
    };
    for (const auto& c : cases) {
        Quad acc{};
        MultiplyIntoAccumulator(acc, {c.x, 0}, {c.y, 0}, c.subtract);
        EXPECT_EQ(acc[0], c.part0);
        // Two long numbers have 34 digits each after the sign, so their product ends at the 68th,
        // while the accumulator's 71 digits reach the 70th after the sign.
        EXPECT_EQ(acc[3] & 3, 0) << "the two lowest digits are never touched";
    }
}

TEST(AccumulatorArithmetic, CarriesAndBorrowsBetweenParts) {
    // The orders' and the reference's, with the same carries.
    struct Arithmetic {
        const char* name;
        void (*add)(Quad&, OrderWidth, const std::int32_t*);
        void (*subtract)(Quad&, OrderWidth, const std::int32_t*);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of the struct,
    // and they hand the reference the bare array inside the Quad.
    const Arithmetic arithmetics[] = {
        {"the orders'", AddToAccumulator, SubtractFromAccumulator},
        {"the reference", [](Quad& acc, OrderWidth width, const std::int32_t* v) { AddParts(acc.data(), width, v); },
         [](Quad& acc, OrderWidth width, const std::int32_t* v) { SubtractParts(acc.data(), width, v); }},
    };
    for (const auto& [name, add, subtract] : arithmetics) {
        SCOPED_TRACE(name);
        // Adding one at the lowest digit overflows three full parts in turn; each becomes 0 and
        // carries into the one above, until the first part holds 1.
        Quad acc{0, kMask18, kMask18, kMask18};
        const std::int32_t one[4] = {0, 0, 0, 1};
        add(acc, OrderWidth::Full, one);
        EXPECT_EQ(acc, (Quad{1, 0, 0, 0}));

        Quad zero{};
        const std::int32_t shortOne[4] = {1, 0, 0, 0};
        subtract(zero, OrderWidth::Short, shortOne);
        EXPECT_EQ(zero, (Quad{kMask17, 0, 0, 0}));

        // The borrow must run upwards only: 0 - 1 leaves kMask18 in the second part and then
        // kMask17 in the first, while the sevens lie below a long operand.
        Quad zeroLong{0, 0, 7, 7};
        const std::int32_t longOne[4] = {0, 1, 0, 0};
        subtract(zeroLong, OrderWidth::Long, longOne);
        EXPECT_EQ(zeroLong, (Quad{kMask17, kMask18, 7, 7})) << "parts below the width are left alone";

        Quad top{kMask17, 0, 0, 0};
        add(top, OrderWidth::Short, shortOne);
        EXPECT_EQ(top[0], 0) << "what leaves the top is discarded";
    }
}

TEST(AccumulatorArithmetic, WideShiftsMatchOnePlaceShifts) {
    std::mt19937_64 rng(35);
    for (int i = 0; i < 20000; ++i) {
        const Quad start{static_cast<std::int32_t>(rng() & kMask17), static_cast<std::int32_t>(rng() & kMask18),
                         static_cast<std::int32_t>(rng() & kMask18), static_cast<std::int32_t>(rng() & kMask18)};
        // Gives 1 to 15 places, never 0. The reference reaches the same result by that many single
        // shifts.
        const int places = 1 + static_cast<int>(rng() % 15);
        Quad right = start, left = start, rightRef = start, leftRef = start;
        ShiftAccumulatorRight(right, places);
        ShiftAccumulatorLeft(left, places);
        for (int k = 0; k < places; ++k) {
            ShiftRight(OrderWidth::Full, rightRef.data());
            ShiftLeft(OrderWidth::Full, leftRef.data());
        }
        ASSERT_EQ(right, rightRef);
        ASSERT_EQ(left, leftRef);
    }
}

TEST(AccumulatorArithmetic, OnePlaceShiftsByWidth) {
    // Each part's lowest digit moves to the top of the next, 0x20000. The first part halves to
    // 0x08000 and regains its sign digit, giving 0x18000; the last becomes 1 + 0x20000.
    std::int32_t v[4] = {0x10001, 0x00001, 0x00001, 0x00002};
    ShiftRight(OrderWidth::Full, v);
    EXPECT_EQ(v[0], 0x18000) << "the sign digit is kept and copied downwards";
    EXPECT_EQ(v[1], 0x20000);
    EXPECT_EQ(v[2], 0x20000);
    EXPECT_EQ(v[3], 0x20001);

    // 0x0ffff doubles to 0x1fffe and takes in the top digit of the second part, giving 0x1ffff;
    // the second part is then empty.
    std::int32_t w[2] = {0x0ffff, 0x20000};
    ShiftLeft(OrderWidth::Long, w);
    EXPECT_EQ(w[0], 0x1ffff);
    EXPECT_EQ(w[1], 0);

    std::int32_t s[1] = {0x10000};
    ShiftLeft(OrderWidth::Short, s);
    EXPECT_EQ(s[0], 0) << "the digit leaving the sign position is lost";
}

}  // namespace
}  // namespace edsac
