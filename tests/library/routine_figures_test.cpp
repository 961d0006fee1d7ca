// The order counts and times the library's documentation states, checked on
// the machine for each class of operand: signs, zero, the largest and
// smallest numbers, wrong input. A subroutine case calls the routine once
// from a small driver and counts the orders obeyed from the caller's A to the
// routine's jump home, both included; a postmortem case runs the routine over
// a range and counts its start and each line. What the counts should be
// comes from the stated rules (stated_figures.h), never from a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/machine_state.h"
#include "figure_runs.h"
#include "stated_figures.h"

namespace edsac::library_test {
namespace {

// Pairs a prepared call of a library routine with the orders and time expected of it, and fails
// when the measured run differs from either. The builders below work both halves out from the same
// operands, so changing an operand in kCases moves the call and its expected figures together.
// RoutineFigures then measures each row, while HeldSums only reads the operands and names of the
// same table. The postmortem cases carry no figures: their test runs the routine first and then
// applies the stated rules line by line to the words that the run reports.
struct FigureCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits and
    // underscores. HeldSums reads it too: the prefix T1 or T2 and the part "_held" select the rows
    // it checks.
    const char* name;  // the routine and the class of operand
    Call call;
    Figures stated;
    // In these cases 2 for a call without parameter words and one more for each word. M1 and M2,
    // with two words, come back to 4, or to 5 after the last pass or when the entry is found.
    int comesBackTo;  // counted from the call's A
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FigureCase; without it a failure would show the case as raw bytes.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class RoutineFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(RoutineFigures, AreTheStatedOnes) {
    const FigureCase& c = GetParam();
    const Obeyed obeyed = MeasureCall(c.call);
    // A wrong return is reported beside the counts, since these expectations do not stop the test.
    EXPECT_EQ(obeyed.cameBackTo, c.comesBackTo);
    EXPECT_EQ(obeyed.figures.orders, c.stated.orders) << "orders obeyed";
    EXPECT_EQ(obeyed.figures.time, c.stated.time) << "time in units of 0.1 ms";
}

// The rule works on sizes and adds the signs apart. For -17 and 5 the quotient's size is 3, two
// binary ones, and the signs add 5 + 3, so 591 + 6 + 8 = 605 orders. The time leaves out the ones:
// 12015 + 15 * 8 = 12135.
FigureCase Divide(const char* name, std::int64_t n, std::int64_t d) {
    return {name, Longs("D1", {{4, n}, {6, d}}), D1(n, d), 2};
}
// For 1/4 over 1/2 the quotient has a single binary one and no rounding: 377 orders and 70
// multiplications, so 15 * 377 + 45 * 70 = 8805 units. When a is not smaller than b in size, the
// short count of 33 orders, adjusted for the signs, applies instead.
FigureCase Fraction(const char* name, std::int64_t a, std::int64_t b) {
    return {name, Longs("D2", {{4, a}, {6, b}}), D2(a, b), 2};
}
FigureCase Root(const char* name, std::int64_t x) { return {name, Longs("S1", {{4, x}}), S1(x), 2}; }
// The flag held is set by hand and only adds 3 orders to the expected count; it is not worked out
// from x. A row that passes true needs "_held" in its name as well, because HeldSums looks at the
// name and not at the flag.
FigureCase Sine(const char* name, std::int64_t x, bool held) { return {name, Longs("T1", {{4, x}}), T1(x, held), 2}; }
FigureCase Cosine(const char* name, std::int64_t x, bool held) { return {name, Longs("T2", {{4, x}}), T2(x, held), 2}; }
// The expected figures do not depend on x, so these rows check that the count stays at 202 orders
// whatever the operand.
FigureCase Exponential(const char* name, std::int64_t x) { return {name, Longs("E1", {{4, x}}), E1(), 2}; }
FigureCase Passes(const char* name, int k, int made) {
    // A k above 32767 stands for k - 65536, and a k below 1 still makes one pass. So k = 65535
    // counts as -1, is raised to 1, and the pass with made = 0 is the last. For k = 5, made = 3
    // goes round again and made = 4 is the last.
    const bool last = made + 1 >= std::max(k > 32767 ? k - 65536 : k, 1);
    return {name, Sequence("M1", {"P " + std::to_string(k) + " F", "P " + std::to_string(made) + " F"}), M1(last),
            last ? 5 : 4};
}
FigureCase Entry(const char* name, int i, int entries, bool longEntries) {
    // Valid indices run from 0 to entries - 1, so an empty table has none and index 0 already
    // misses.
    const bool found = i >= 0 && i < entries;
    return {name, Short("M2", i, {"P 700 F", "P " + std::to_string(entries) + (longEntries ? " D" : " F")}),
            M2(i, entries, longEntries), found ? 5 : 4};
}
// Ending the parameter word in D rather than F selects the long form, and it must agree with how
// the operand is placed. For -25 in a field of 6 the short form sends 3 spaces, the sign and 2
// digits after the figure shift: 104 + 4 + 56 + 6 + 18 = 188 orders and 7 characters.
FigureCase Integer(const char* name, std::int64_t v, int width, bool longNumber) {
    const std::string word = "P " + std::to_string(width) + (longNumber ? " D" : " F");
    const Call call = longNumber ? Longs("P1", {{4, v}}, {word}) : Short("P1", static_cast<std::int32_t>(v), {word});
    return {name, call, P1(v, width, longNumber), 3};
}
// A short x counts in units of 2^-16, a long one in units of 2^-34, so the same integer means a
// different number in each form. Short 6553 to 5 places gives the digits 0, 9, 9, 9, 9 with no
// rounding up: 56 + 155 + 3 + 8 + 8 = 230 orders.
FigureCase Decimal(const char* name, std::int64_t x, int places, bool longNumber) {
    const std::string word = "P " + std::to_string(places) + (longNumber ? " D" : " F");
    const Call call = longNumber ? Longs("P2", {{4, x}}, {word}) : Short("P2", static_cast<std::int32_t>(x), {word});
    return {name, call, P2(x, places, longNumber), 3};
}
// Each space costs 6 orders and one character sent, so k = 3 is stated as 30 orders and 450 + 4500
// = 4950 units.
FigureCase Spaces(const char* name, int k) {
    return {name, Sequence("P4", {"P " + std::to_string(k) + " F"}), P4(k), 3};
}
// The text must contain an F, or the rule returns empty figures. For "12X3F" the good digits bring
// the count to 43, the X adds 11, and reading on to the F adds 1 + 9 + 7 + 11, which makes 82
// orders with 5 characters read.
FigureCase ReadInteger(const char* name, std::string number) { return {name, Reads("R1", number), R1(number), 2}; }
// Needs an F in the text just as ReadInteger does. For ".25F" reading costs 19 + 20 + 33 + 35 + 10
// = 117 orders, since the second digit makes a binary 1; the 32 binary digits still to make add
// 576 and the finish 23, giving 716.
FigureCase ReadFraction(const char* name, std::string number) { return {name, Reads("R2", number), R2(number), 2}; }

// 2^-17, 131072 units of 2^-34, about 7.6e-6: beyond the reach of the hold.
constexpr std::int64_t kFar = std::int64_t{1} << 17;

// The stated figures are worked out while this table is built, before a routine has been run, so
// no measurement can flow into them.
const FigureCase kCases[] = {
    Divide("D1_positive", 17, 5),
    Divide("D1_positive_many_ones", 1234567890, 10),
    Divide("D1_largest_n", kLargest, 1),
    Divide("D1_zero_n", 0, 7),
    Divide("D1_negative_n", -17, 5),
    Divide("D1_negative_n_the_most", -kLargest, 1),
    Divide("D1_smallest_n", -kOne, 3),
    Divide("D1_negative_d", 17, -5),
    Divide("D1_zero_n_negative_d", 0, -3),
    Divide("D1_smallest_d", kLargest, -kOne),
    Divide("D1_both_negative", -17, -5),
    Divide("D1_quotient_too_large", -kOne, -1),
    Divide("D1_zero_d", 5, 0),
    Divide("D1_negative_n_zero_d", -5, 0),
    Divide("D1_both_zero", 0, 0),

    Fraction("D2_zero_a", 0, kOne / 2),
    Fraction("D2_one_digit", kOne / 4, kOne / 2),
    Fraction("D2_three_sevenths", kPoint3, kPoint7),
    Fraction("D2_negative_a", -kPoint3, kPoint7),
    Fraction("D2_negative_b", kPoint3, -kPoint7),
    Fraction("D2_both_negative", -kPoint3, -kPoint7),
    Fraction("D2_rounded_up", 1, 3),
    Fraction("D2_zero_a_smallest_b", 0, -kOne),
    Fraction("D2_largest_a_smallest_b", kLargest, -kOne),
    Fraction("D2_equal_sizes", -kLargest, kLargest),
    Fraction("D2_the_most", -17179869181, kLargest),
    Fraction("D2_the_fewest", -2, -kOne),
    Fraction("D2_both_zero", 0, 0),
    Fraction("D2_a_above_b", kOne / 2, kOne / 4),
    Fraction("D2_a_above_b_negative", -kOne / 2, kOne / 4),
    Fraction("D2_both_smallest", -kOne, -kOne),
    Fraction("D2_b_zero", 1, 0),

    Root("S1_zero", 0),
    Root("S1_quarter", kOne / 4),
    Root("S1_half", kOne / 2),
    Root("S1_largest", kLargest),
    Root("S1_smallest_positive", 1),
    Root("S1_rounded_up", 3),
    Root("S1_negative", -1),
    Root("S1_smallest", -kOne),

    Sine("T1_zero", 0, false),
    Sine("T1_quarter", kOne / 4, false),
    Sine("T1_negative_quarter", -kOne / 4, false),
    Sine("T1_minus_half", -kOne / 2, false),
    Sine("T1_below_minus_half", -kOne / 2 - 1, false),
    Sine("T1_smallest", -kOne, false),
    Sine("T1_largest", kLargest, false),
    Sine("T1_three_quarters", 3 * kOne / 4, false),
    Sine("T1_half_held", kOne / 2, true),
    Sine("T1_just_below_half_held", kOne / 2 - 1, true),
    Sine("T1_below_half_out_of_reach", kOne / 2 - kFar, false),
    Sine("T1_above_half_out_of_reach", kOne / 2 + kFar, false),

    Cosine("T2_zero_held", 0, true),
    Cosine("T2_just_below_zero_held", -1, true),
    Cosine("T2_out_of_reach", kFar, false),
    Cosine("T2_half", kOne / 2, false),
    Cosine("T2_minus_half", -kOne / 2, false),
    Cosine("T2_smallest", -kOne, false),
    Cosine("T2_largest", kLargest, false),
    Cosine("T2_negative_quarter", -kOne / 4, false),

    Exponential("E1_zero", 0),
    Exponential("E1_half", kOne / 2),
    Exponential("E1_negative_half", -kOne / 2),
    Exponential("E1_smallest", -kOne),
    Exponential("E1_largest", kLargest),

    Passes("M1_first_of_one", 1, 0),
    Passes("M1_round_again", 5, 3),
    Passes("M1_last", 5, 4),
    Passes("M1_largest_k_round_again", 32767, 32765),
    Passes("M1_largest_k_last", 32767, 32766),
    Passes("M1_zero_k", 0, 0),
    Passes("M1_negative_k", 65535, 0),

    Entry("M2_first_short", 0, 10, false),
    Entry("M2_last_short", 9, 10, false),
    Entry("M2_past_the_end", 10, 10, false),
    Entry("M2_largest_index", 65535, 10, false),
    Entry("M2_negative_index", -1, 10, false),
    Entry("M2_smallest_index", -65536, 10, false),
    Entry("M2_empty_table", 0, 0, false),
    Entry("M2_long_entry", 4, 5, true),
    Entry("M2_past_the_end_long", 5, 5, true),
    Entry("M2_negative_index_long", -1, 5, true),

    Integer("P1_short_zero", 0, 0, false),
    Integer("P1_short_positive", 12345, 0, false),
    Integer("P1_short_largest", 65535, 0, false),
    Integer("P1_short_negative", -1, 0, false),
    Integer("P1_short_smallest", -65536, 0, false),
    Integer("P1_short_the_most", -59999, 0, false),
    Integer("P1_short_field", 7, 6, false),
    Integer("P1_short_negative_field", -25, 6, false),
    Integer("P1_short_zero_field", 0, 4, false),
    Integer("P1_long_zero", 0, 0, true),
    Integer("P1_long_positive", 7, 0, true),
    Integer("P1_long_five_digits", 12345, 0, true),
    Integer("P1_long_largest", kLargest, 0, true),
    Integer("P1_long_smallest", -kOne, 0, true),
    Integer("P1_long_the_most", -9999999999, 0, true),
    Integer("P1_long_negative_field", -25, 6, true),
    Integer("P1_long_field_too_narrow", -123456, 3, true),

    Decimal("P2_zero_no_places", 0, 0, true),
    Decimal("P2_quarter", kOne / 4, 3, true),
    Decimal("P2_negative_quarter", -kOne / 4, 3, true),
    Decimal("P2_short_tenth", 6553, 5, false),
    Decimal("P2_short_tenth_ten_places", 6553, 10, false),
    Decimal("P2_smallest_positive_all_places", 1, 34, true),
    Decimal("P2_largest_rounds_to_one", kLargest, 3, true),
    Decimal("P2_half_up", kOne / 8, 2, true),
    Decimal("P2_half_up_negative", -kOne / 8, 2, true),
    Decimal("P2_half_no_places", kOne / 2, 0, true),
    Decimal("P2_negative_rounds_to_zero", -1, 3, true),
    Decimal("P2_minus_one", -kOne, 3, true),
    Decimal("P2_short_minus_one_no_places", -65536, 0, false),
    Decimal("P2_short_largest", 65535, 5, false),

    {"P3_new_line", Sequence("P3", {}), P3(), 2},
    Spaces("P4_none", 0),
    Spaces("P4_one", 1),
    Spaces("P4_three", 3),
    Spaces("P4_most", 1023),

    ReadInteger("R1_one_digit", "7F"),
    ReadInteger("R1_zero", "0F"),
    ReadInteger("R1_four_digits", "1234F"),
    ReadInteger("R1_minus", "-1234F"),
    ReadInteger("R1_plus", "+1234F"),
    ReadInteger("R1_minus_zero", "-0F"),
    ReadInteger("R1_leading_zeros", "007F"),
    ReadInteger("R1_largest", "17179869183F"),
    ReadInteger("R1_smallest", "-17179869184F"),
    ReadInteger("R1_wrong_f_alone", "F"),
    ReadInteger("R1_wrong_sign_alone", "-F"),
    ReadInteger("R1_wrong_two_signs", "+-1F"),
    ReadInteger("R1_wrong_letter_after_digits", "12X3F"),
    ReadInteger("R1_wrong_point_after_digit", "1.5F"),
    ReadInteger("R1_wrong_sign_after_digit", "1-F"),
    ReadInteger("R1_wrong_letter_first", "X1F"),
    ReadInteger("R1_wrong_point_first", ".1F"),
    ReadInteger("R1_wrong_one_too_many", "17179869184F"),
    ReadInteger("R1_wrong_below_smallest", "-17179869185F"),
    ReadInteger("R1_wrong_far_too_many", "99999999999999999F"),

    ReadFraction("R2_zero", "0F"),
    ReadFraction("R2_one", "1F"),
    ReadFraction("R2_minus_one", "-1F"),
    ReadFraction("R2_quarter", ".25F"),
    ReadFraction("R2_three_tenths", "0.3F"),
    ReadFraction("R2_minus_quarter", "-0.25F"),
    ReadFraction("R2_plus_half", "+0.5F"),
    ReadFraction("R2_minus_point_first", "-.5F"),
    ReadFraction("R2_fourteen_digits", "-0.12345678901234F"),
    ReadFraction("R2_held_at_largest", ".99999999999999F"),
    ReadFraction("R2_the_most", "-1.99999999999999F"),
    ReadFraction("R2_rounds_to_minus_one", "-.99999999999999F"),
    ReadFraction("R2_integer_one_with_fraction", "1.5F"),
    ReadFraction("R2_point_without_digits", "0.F"),
    ReadFraction("R2_smallest_digit", ".00000000000001F"),
    ReadFraction("R2_wrong_integer_digit", "2.5F"),
    ReadFraction("R2_wrong_point_alone", ".F"),
    ReadFraction("R2_wrong_f_alone", "F"),
    ReadFraction("R2_wrong_fifteenth_digit", ".123456789012345F"),
    ReadFraction("R2_wrong_second_point", "1.2.3F"),
    ReadFraction("R2_wrong_letter_first", "X.5F"),
    ReadFraction("R2_wrong_code_between_point_and_signs", "@F"),
    ReadFraction("R2_wrong_letter_after_sign", "-XF"),
    ReadFraction("R2_wrong_two_integer_digits", "01F"),
    ReadFraction("R2_wrong_letter_after_integer_digit", "1VF"),
    ReadFraction("R2_wrong_sign_after_digits", ".1-F"),
};

INSTANTIATE_TEST_SUITE_P(Library, RoutineFigures, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

// The cases marked held must lie where the documentation allows a hold.
TEST(HeldSums, LieWithinTheirStatedReach) {
    // Only the rows named as held are checked; a row within reach but not marked is not noticed
    // here.
    for (const FigureCase& c : kCases) {
        const std::string name = c.name;
        const bool sine = name.rfind("T1", 0) == 0;
        // The prefix test is needed besides "_held", because R2_held_at_largest carries that part
        // too and has no angle.
        if (!(sine || name.rfind("T2", 0) == 0) || name.find("_held") == std::string::npos) continue;
        // Sine and Cosine put the angle first among the long operands, so entry 0 is x; dividing
        // by kOne turns it into a fraction.
        const double x = double(c.call.longs.at(0).second) / double(kOne);
        // The sine's sum is held about 1/2 and the cosine's about 0.
        const double centre = sine ? 0.5 : 0.0;
        EXPECT_LE(std::abs(x - centre), kHeldReach) << name;
    }
}

// Gives 1 for 0, as the start rule expects. A negative n would have its minus sign counted, so it
// is meant for addresses.
int DigitCount(int n) { return static_cast<int>(std::to_string(n).size()); }

struct PostmortemCase {
    const char* code;
    int first;
    int last;
    // Keyed by address, each word being a 17-bit pattern from 0 to 131071: a negative number is
    // stored with 131072 added, so -1 is 131071.
    std::map<int, std::int32_t> words;  // put in the store by the program before
};

void PrintTo(const PostmortemCase& c, std::ostream* os) { *os << c.code << " " << c.first << ".." << c.last; }

class PostmortemFigures : public ::testing::TestWithParam<PostmortemCase> {};

TEST_P(PostmortemFigures, AreTheStatedOnes) {
    const PostmortemCase& c = GetParam();
    const PostmortemRun run = RunPostmortem(c.code, c.first, c.last, c.words);
    // The digits of both addresses are counted together, and the rule charges for those beyond
    // two. For 100 to 111 that is 4 more, so PM1 should start in 8498 + 36 = 8534 orders.
    EXPECT_EQ(run.start, PostmortemStart(c.code, DigitCount(c.first) + DigitCount(c.last)))
        << "orders " << run.start.orders << ", time " << run.start.time;
    // Both ends of the range are printed, so 100 to 111 makes 12 lines. This must stop the test on
    // a mismatch, since the loop below runs over the lines found and would pass over missing ones.
    ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(c.last - c.first + 1));
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const int address = c.first + static_cast<int>(i);
        // Uses the word reported by the run, not c.words, which may be empty or lack this address.
        // For PM2 at 104 holding 12345, the upper digits are 1 and 1, 2, 3, 4: 169 + 4 * 5 + 8 *
        // 11 = 277 orders.
        Figures stated = PostmortemLine(c.code, address, run.words[i]);
        // The last line is shorter by kLastLineSaves orders at 15 units each. In a range of one
        // address, such as 5 to 5, the first line is already the last.
        if (i + 1 == run.lines.size()) stated = {stated.orders - kLastLineSaves, stated.time - 15 * kLastLineSaves};
        EXPECT_EQ(run.lines[i], stated) << "line for " << address << ": orders " << run.lines[i].orders << ", time "
                                        << run.lines[i].time;
    }
}

// Words such as the manual shows: orders, 0, -1, the smallest
// and largest numbers, the digit sums that cost most.
const std::map<int, std::int32_t> kWords = {
    {100, MakeOrder(FunctionCode::A, 5, false)},
    {101, 0},
    {102, 131071},  // -1
    {103, 65536},   // -65536
    {104, 12345},
    {105, 65535},
    {106, 59999},
    {107, MakeOrder(FunctionCode::T, 999, true)},
    {108, 32768},  // one half
    {109, 13107},
    {110, 1024},
    {111, 130048},  // -1024
};
// Large upper digits in both address and word make costly lines: PM2 at 797 with 59999 has digit
// sums 16 and 32, so 169 + 4 * 6 + 8 * 48 = 577 orders.
const std::map<int, std::int32_t> kHighAddresses = {
    {797, 59999}, {798, 131071}, {799, MakeOrder(FunctionCode::T, 999, true)}};

// Rows with an empty map put no words in the store beforehand, and their lines are judged by what
// the run reports there.
const PostmortemCase kPostmortemCases[] = {
    {"PM1", 100, 111, kWords},
    {"PM1", 797, 799, kHighAddresses},
    {"PM1", 0, 2, {}},
    {"PM1", 1020, 1023, {}},
    {"PM1", 5, 5, {}},
    {"PM2", 100, 111, kWords},
    {"PM2", 797, 799, kHighAddresses},
    {"PM2", 56, 95, {}},
    {"PM3", 100, 111, kWords},
    {"PM3", 797, 799, kHighAddresses},
    {"PM3", 0, 9, {}},
};

INSTANTIATE_TEST_SUITE_P(Library, PostmortemFigures, ::testing::ValuesIn(kPostmortemCases),
                         [](const ::testing::TestParamInfo<PostmortemCase>& info) {
                             // The name leaves out the words, so two rows with the same routine
                             // and range would clash even if their words differed.
                             return std::string(info.param.code) + "_" + std::to_string(info.param.first) + "_to_" +
                                    std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace edsac::library_test
