// The examples the library's manual gives, its own numbers, on the machine:
// what a reader takes from the text must hold, besides the rules the
// examples illustrate (routine_figures_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/machine_state.h"
#include "figure_runs.h"

namespace edsac::library_test {
namespace {

// A call with the figures expected of it. The name becomes part of the test's name, so it must be
// unique in the table and hold only letters, digits and underscores.
struct Example {
    const char* name;
    Call call;
    int orders;
    int time;  // units of 0.1 ms; -1 where the manual gives none
};

// GoogleTest finds this by the argument's type and shows the row's name in its messages; without
// it the row would be printed as raw bytes.
void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class ManualExamples : public ::testing::TestWithParam<Example> {};

TEST_P(ManualExamples, HoldOnTheMachine) {
    const Example& e = GetParam();
    // Each row gets a machine of its own inside MeasureCall, so no row can depend on what another
    // left in the store.
    const Obeyed obeyed = MeasureCall(e.call);
    EXPECT_EQ(obeyed.figures.orders, e.orders);
    // With -1 in the table only the count of orders is compared.
    if (e.time >= 0) {
        EXPECT_EQ(obeyed.figures.time, e.time);
    }
}

// The first number goes into the long cell at 4 and the second into the one at 6, both as plain
// integers: Divides(-17, 5) puts -17 at 4 and 5 at 6.
Call Divides(std::int64_t n, std::int64_t d) { return Longs("D1", {{4, n}, {6, d}}); }
// The same cells as for D1, but the values are fractions in units of 2^-34, so one half is kOne /
// 2 = 8589934592.
Call Fractions(std::int64_t a, std::int64_t b) { return Longs("D2", {{4, a}, {6, b}}); }
// The last letter of the parameter word decides the operand's length, so that what is put in cell
// 4 agrees with what the routine is told: "P 3 D" gives a long operand, "P 5 F" a short one. The
// word must not be empty, since its last character is read, and with F the value must fit 17 bits,
// because MeasureCall masks off the rest.
Call Prints(const char* routine, std::int64_t v, const char* word) {
    const std::string w = word;
    return w.back() == 'D' ? Longs(routine, {{4, v}}, {w}) : Short(routine, static_cast<std::int32_t>(v), {w});
}

// Fractions are written as parts of kOne, and integer division drops the remainder: kOne / 3 is
// 5726623061, just under a third. A short fraction counts in units of 2^-16 instead, so 6553 is
// just under a tenth. A time written as a sum keeps the manual's rule visible: 180 + 3 * 1590 =
// 4950 for P4 with three.
const Example kExamples[] = {
    {"R1_7F", Reads("R1", "7F"), 45, 1120},
    {"R1_0F", Reads("R1", "0F"), 45, -1},
    {"R1_1234F", Reads("R1", "1234F"), 96, 2620},
    {"R1_minus_1234F", Reads("R1", "-1234F"), 110, 3030},
    {"R1_plus_1234F", Reads("R1", "+1234F"), 110, 3030},
    {"R1_largest", Reads("R1", "17179869183F"), 215, 6120},
    {"R1_smallest", Reads("R1", "-17179869184F"), 229, 6530},
    {"R1_F_alone", Reads("R1", "F"), 29, -1},
    {"R1_12X3F", Reads("R1", "12X3F"), 82, -1},
    {"R1_one_too_many", Reads("R1", "17179869184F"), 223, -1},
    {"R2_0F", Reads("R2", "0F"), 682, 10630},
    {"R2_1F", Reads("R2", "1F"), 691, -1},
    {"R2_minus_1F", Reads("R2", "-1F"), 702, -1},
    {"R2_quarter", Reads("R2", ".25F"), 716, 11540},
    {"R2_three_tenths", Reads("R2", "0.3F"), 744, -1},
    {"R2_minus_quarter", Reads("R2", "-0.25F"), 745, -1},
    {"R2_fourteen_digits", Reads("R2", "-0.12345678901234F"), 965, 18075},
    {"R2_the_most", Reads("R2", "-1.99999999999999F"), 998, -1},
    {"R2_2_5F", Reads("R2", "2.5F"), 60, -1},
    {"R2_F_alone", Reads("R2", "F"), 45, -1},
    {"R2_point_alone", Reads("R2", ".F"), 57, -1},
    {"P1_short_0", Prints("P1", 0, "P 0 F"), 110, 4830},
    {"P1_short_12345", Prints("P1", 12345, "P 0 F"), 234, 12690},
    {"P1_short_minus_65536", Prints("P1", -65536, "P 0 F"), 320, 15480},
    {"P1_short_the_most", Prints("P1", -59999, "P 0 F"), 448, -1},
    {"P1_long_0", Prints("P1", 0, "P 0 D"), 184, 6210},
    {"P1_long_7", Prints("P1", 7, "P 0 D"), 236, 6990},
    {"P1_long_12345", Prints("P1", 12345, "P 0 D"), 308, 14070},
    {"P1_long_largest", Prints("P1", kLargest, "P 0 D"), 680, 28650},
    {"P1_long_smallest", Prints("P1", -kOne, "P 0 D"), 694, 30360},
    {"P1_long_the_most", Prints("P1", -9999999999, "P 0 D"), 924, -1},
    {"P1_minus_25_in_6", Prints("P1", -25, "P 6 D"), 262, 14880},
    {"P2_0_to_0", Prints("P2", 0, "P 0 D"), 56, 3840},
    {"P2_quarter_to_3", Prints("P2", kOne / 4, "P 3 D"), 154, 11580},
    {"P2_minus_quarter_to_3", Prints("P2", -kOne / 4, "P 3 D"), 158, 13140},
    {"P2_eighth_to_2", Prints("P2", kOne / 8, "P 2 D"), 127, 9585},
    {"P2_largest_to_3", Prints("P2", kLargest, "P 3 D"), 186, -1},
    {"P2_minus_one_to_3", Prints("P2", -kOne, "P 3 D"), 159, -1},
    {"P2_short_tenth_to_5", Prints("P2", 6553, "P 5 F"), 230, 15900},
    {"P2_short_tenth_to_10", Prints("P2", 6553, "P 10 F"), 387, 26205},
    {"P2_smallest_to_34", Prints("P2", 1, "P 34 D"), 1133, 75555},
    {"P3", Sequence("P3", {}), 7, 3105},
    {"P4_none", Sequence("P4", {"P 0 F"}), 12, 180},
    {"P4_three", Sequence("P4", {"P 3 F"}), 30, 180 + 3 * 1590},
    {"D1_0_by_7", Divides(0, 7), 591, 12015},
    {"D1_17_by_5", Divides(17, 5), 597, 12015},
    {"D1_1234567890_by_10", Divides(1234567890, 10), 639, 12015},
    {"D1_largest_by_1", Divides(kLargest, 1), 693, 12015},
    {"D1_minus_17_by_5", Divides(-17, 5), 605, 12135},
    {"D1_17_by_minus_5", Divides(17, -5), 598, 12030},
    {"D1_minus_17_by_minus_5", Divides(-17, -5), 600, 12060},
    {"D1_0_by_minus_3", Divides(0, -3), 592, 12030},
    {"D1_the_most", Divides(-kLargest, 1), 701, -1},
    {"D1_by_0", Divides(12345, 0), 18, 270},
    {"D2_0_by_half", Fractions(0, kOne / 2), 376, 8835},
    {"D2_quarter_by_half", Fractions(kOne / 4, kOne / 2), 377, 8805},
    {"D2_3_by_7", Fractions(kPoint3, kPoint7), 398, 8175},
    {"D2_minus_3_by_7", Fractions(-kPoint3, kPoint7), 399, -1},
    {"D2_3_by_minus_7", Fractions(kPoint3, -kPoint7), 399, -1},
    {"D2_minus_3_by_minus_7", Fractions(-kPoint3, -kPoint7), 394, -1},
    {"D2_the_most", Fractions(-17179869181, kLargest), 416, -1},
    {"D2_the_fewest", Fractions(-2, -kOne), 373, -1},
    {"D2_does_not_fit", Fractions(kOne / 2, kOne / 4), 33, 585},
    {"S1_0", Longs("S1", {{4, 0}}), 498, 9090},
    {"S1_quarter", Longs("S1", {{4, kOne / 4}}), 501, 9135},
    {"S1_half", Longs("S1", {{4, kOne / 2}}), 555, 9945},
    {"S1_largest", Longs("S1", {{4, kLargest}}), 600, 10620},
    {"S1_negative", Longs("S1", {{4, -kOne / 2}}), 11, 165},
    {"T1_quarter", Longs("T1", {{4, kOne / 4}}), 141, 2520},
    {"T1_three_quarters", Longs("T1", {{4, 3 * kOne / 4}}), 142, 2535},
    {"T1_half", Longs("T1", {{4, kOne / 2}}), 145, 2580},
    {"T2_third", Longs("T2", {{4, kOne / 3}}), 142, 2535},
    {"T2_zero", Longs("T2", {{4, 0}}), 145, 2580},
    {"E1_half", Longs("E1", {{4, kOne / 2}}), 202, 3570},
    {"M1_round_again", Sequence("M1", {"P 5 F", "P 2 F"}), 26, 390},
    {"M1_last", Sequence("M1", {"P 5 F", "P 4 F"}), 27, 405},
    {"M2_short", Short("M2", 7, {"P 700 F", "P 10 F"}), 39, 585},
    {"M2_long", Short("M2", 3, {"P 700 F", "P 10 D"}), 40, 600},
    {"M2_below_0", Short("M2", -3, {"P 700 F", "P 10 F"}), 22, 330},
    {"M2_past_the_end", Short("M2", 10, {"P 700 F", "P 10 F"}), 24, 360},
};

// Names each case after its row, so that one can be run alone with a filter such as
// Library/ManualExamples.HoldOnTheMachine/P3.
INSTANTIATE_TEST_SUITE_P(Library, ManualExamples, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// The manual's examples for the postmortem routines, its own numbers: the
// start as the tape stands and with one-digit FIRST and LAST, and a line for
// a word at address 100 (not the last line).
TEST(PostmortemExamples, HoldOnTheMachine) {
    // The rows with 56 and 95 replace the routine's orders by themselves, which is the tape as it
    // stands. Those with 5 and 9 have two digits fewer to read, and for all three routines that
    // saves 18 orders and 760 units of time: for PM1, 8516 - 8498 and 315640 - 314880.
    const struct {
        const char* code;
        int first, last;
        Figures start;
    } starts[] = {
        {"PM1", 5, 9, {8498, 314880}},   {"PM1", 56, 95, {8516, 315640}}, {"PM2", 5, 9, {6335, 237010}},
        {"PM2", 56, 95, {6353, 237770}}, {"PM3", 5, 9, {7423, 277295}},   {"PM3", 56, 95, {7441, 278055}},
    };
    // No words are put in the store, as only the part before the first line is compared.
    for (const auto& s : starts)
        EXPECT_EQ(RunPostmortem(s.code, s.first, s.last, {}).start, s.start) << s.code << " " << s.first;
    // The word is given as the 17 bits in the store, without a sign, and what it means depends on
    // the routine that prints it: 65536, the sign bit alone, is -65536 to PM2 and -1 to PM3.
    const struct {
        const char* code;
        std::int32_t word;
        int orders;
        int time;  // -1 where the manual gives none
    } lines[] = {
        {"PM1", MakeOrder(FunctionCode::A, 5, false), 186, 37290},
        {"PM1", 0, 186, -1},
        {"PM1", MakeOrder(FunctionCode::T, 999, true), 338, 42570},
        {"PM2", 0, 181, 26715},
        {"PM2", 12345, 277, 34155},
        {"PM2", 65535, 349, -1},
        {"PM2", 65536, 350, -1},  // -65536
        {"PM2", 59999, 453, -1},
        {"PM3", 0, 164, 29685},
        {"PM3", 32768, 165, -1},  // one half
        {"PM3", 65536, 168, -1},  // -1
        {"PM3", MakeOrder(FunctionCode::A, 5, false), 168, -1},
    };
    for (const auto& l : lines) {
        // The range has two addresses so that the word at 100 is not on the last line: its figures
        // then end where the line for 101 begins, and nothing obeyed at the end of the run is
        // counted in them.
        const PostmortemRun run = RunPostmortem(l.code, 100, 101, {{100, l.word}});
        // Stops the test here if a line is missing or extra, as the checks below index the first
        // line and would read past an empty vector.
        ASSERT_EQ(run.lines.size(), 2u);
        EXPECT_EQ(run.lines[0].orders, l.orders) << l.code << " " << l.word;
        if (l.time >= 0) {
            EXPECT_EQ(run.lines[0].time, l.time) << l.code << " " << l.word;
        }
    }
}

}  // namespace
}  // namespace edsac::library_test
