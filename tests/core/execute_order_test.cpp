/*
 * Obeys single orders by calling ExecuteOrder directly, with no console or run loop, and compares
 * the registers, store, flags and simulated time with values worked out by hand. Obey puts the
 * order into cell 50 and points the sequence control at it, so 51 afterwards means it went on, 50
 * that the order is still pending, and another address that it jumped. Registers are written most
 * significant word first: the top word has 17 digits and the lower ones 18. In the store, the even
 * cell of a long pair holds the low half and the odd cell the top.
 */
#include <gtest/gtest.h>

#include "../support/recording_host.h"
#include "core/edsac.h"

namespace edsac {
namespace {

using enum FunctionCode;
// The length letter that ends an order, as MakeOrder's last argument: F for a short operand, D for
// a long one. It becomes the lowest digit of the order word.
constexpr bool kF = false, kD = true;
// P's code, 0, names no order.
constexpr int kP = 0;

class ExecuteOrderTest : public ::testing::Test {
protected:
    ExecuteOrderTest() { ClearMachine(e.state, host); }

    // Places the order at 50 and obeys it.
    void Obey(std::int32_t order) {
        e.state.Store[50] = order;
        e.state.SequenceControlTank = 50;
        e.machine.ExecuteOrder();
    }

    test::RecordingHost host;
    UserOptions settings;
    test::FakeClock clock;
    Edsac e{settings, host, clock};
    MachineState& m = e.state;
};

// A short operand drops the cell's 18th digit, so 0x20005 adds 5 to 1. A long one carries between
// words: {0, 0x3ffff} + {2, 1} fills the low word, which becomes 0 and passes 1 up, giving {3, 0}.
// As fractions, 0x08000 is 0.5, so V gives 0x04000, or 0.25, and N its negative, 0x1c000.
TEST_F(ExecuteOrderTest, ArithmeticOrders) {
    struct Case {
        const char* name;
        std::int32_t order;
        Quad accBefore;
        Pair multiplier;
        std::int32_t cell10, cell11;
        Quad accAfter;
    };
    // The shifts go one place further than the position of the lowest 1 in the order word,
    // function code included: R 2 F is 0x4004, with digit 2 lowest, so 3 places; R 0 F is 0x4000,
    // so 15; L 0 F is 0x19000, so 13. R copies the sign: 0x10000 becomes 0x1fffe. Y adds 2^-35,
    // the top digit of the third word, and here the carry runs up into the first.
    const Case cases[] = {
        {"A short", MakeOrder(A, 10, kF), {1, 0, 0, 0}, {}, 0x20005, 9, {6, 0, 0, 0}},
        {"A long", MakeOrder(A, 11, kD), {0, kMask18, 0, 0}, {}, 1, 2, {3, 0, 0, 0}},
        {"S short below zero", MakeOrder(S, 10, kF), {}, {}, 1, 0, {kMask17, 0, 0, 0}},
        {"S long", MakeOrder(S, 10, kD), {}, {}, 1, 0, {kMask17, kMask18, 0, 0}},
        {"C collates with the multiplier",
         MakeOrder(C, 10, kD),
         {},
         {0x0f0f0, 0x3000f},
         0x2ffff,
         0x1ff00,
         {0x0f000, 0x2000f, 0, 0}},
        {"V 0.5 x 0.5", MakeOrder(V, 10, kF), {}, {0x08000, 0}, 0x08000, 0, {0x04000, 0, 0, 0}},
        {"N 0.5 x 0.5", MakeOrder(N, 10, kF), {}, {0x08000, 0}, 0x08000, 0, {0x1c000, 0, 0, 0}},
        {"R 0 F shifts 15 places", MakeOrder(R, 0, kF), {0x10000, 0, 0, 0}, {}, 0, 0, {0x1fffe, 0, 0, 0}},
        {"R 0 D shifts 1 place", MakeOrder(R, 0, kD), {0x00002, 0, 0, 0}, {}, 0, 0, {0x00001, 0, 0, 0}},
        {"R 2 F shifts 3 places", MakeOrder(R, 2, kF), {0x08000, 0, 0, 0}, {}, 0, 0, {0x01000, 0, 0, 0}},
        {"L 0 D overflows silently", MakeOrder(L, 0, kD), {0x0c000, 0, 0, 0}, {}, 0, 0, {0x18000, 0, 0, 0}},
        {"L 0 F shifts 13 places", MakeOrder(L, 0, kF), {0, 0, 0, 1}, {}, 0, 0, {0, 0, 0, 1 << 13}},
        {"Y rounds", MakeOrder(Y, 0, kF), {0, kMask18, kMask18, kMask18}, {}, 0, 0, {1, 0, 0x1ffff, kMask18}},
        {"X does nothing", MakeOrder(X, 3, kD), {1, 2, 3, 4}, {}, 0, 0, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        m.Accumulator = c.accBefore;
        m.Multiplier = c.multiplier;
        m.Store[10] = c.cell10;
        m.Store[11] = c.cell11;
        Obey(c.order);
        EXPECT_EQ(m.Accumulator, c.accAfter) << c.name;
        EXPECT_EQ(m.Multiplier, c.multiplier) << c.name << ": the multiplier is never changed";
    }
}

// The long forms take the whole pair: 10 holds the low 18 digits (with the
// sandwich digit), 11 the top 17, and an odd address names the same pair.
// Worked by hand, as fractions: the pair {0x08000, 0x20001} is
// 0.5 + 2^-17 + 2^-34; times 0.5 that is 0.25 + 2^-18 + 2^-35, which puts
// digits 68, 52 and 35 of the accumulator. Read as short words, each case
// would give another result.
TEST_F(ExecuteOrderTest, LongMultiplyOrdersTakeTheWholePair) {
    struct Case {
        const char* name;
        std::int32_t order;
        std::int32_t cell10, cell11;
        Pair multiplierBefore;
        Quad accBefore;
        Pair multiplierAfter;
        Quad accAfter;
    };
    // N's result is V's product negated across the words: the third stays 0x20000 and borrows, the
    // second is 0x40000 - 0x10000 - 1 = 0x2ffff, the top 0x20000 - 0x04000 - 1 = 0x1bfff. In the
    // last case the product is 1 - 2^-34, and subtracting it from 0 leaves -1 + 2^-34, the pair
    // itself.
    const Case cases[] = {
        {"H loads the multiplier from the pair",
         MakeOrder(H, 10, kD),
         0x20001,
         0x08000,
         {},
         {1, 2, 3, 4},
         {0x08000, 0x20001},
         {1, 2, 3, 4}},
        {"H through the odd address", MakeOrder(H, 11, kD), 0x20001, 0x08000, {}, {}, {0x08000, 0x20001}, {}},
        {"V (0.5 + 2^-17 + 2^-34) x 0.5",
         MakeOrder(V, 10, kD),
         0x20001,
         0x08000,
         {0x08000, 0},
         {},
         {0x08000, 0},
         {0x04000, 0x10000, 0x20000, 0}},
        {"N subtracts the same product",
         MakeOrder(N, 10, kD),
         0x20001,
         0x08000,
         {0x08000, 0},
         {},
         {0x08000, 0},
         {0x1bfff, 0x2ffff, 0x20000, 0}},
        {"V -2^-34 x 0.5 cancels 2^-35",
         MakeOrder(V, 10, kD),
         0x3ffff,
         0x1ffff,
         {0x08000, 0},
         {0, 0, 0x20000, 0},
         {0x08000, 0},
         {}},
        {"N through the odd address: (-1 + 2^-34) x -1",
         MakeOrder(N, 11, kD),
         0x00001,
         0x10000,
         {0x10000, 0},
         {},
         {0x10000, 0},
         {0x10000, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        m.Store[10] = c.cell10;
        m.Store[11] = c.cell11;
        m.Multiplier = c.multiplierBefore;
        m.Accumulator = c.accBefore;
        Obey(c.order);
        EXPECT_EQ(m.Multiplier, c.multiplierAfter) << c.name;
        EXPECT_EQ(m.Accumulator, c.accAfter) << c.name;
        // The function code lies above the lower 12 digits of the order. H fills the multiplier
        // and multiplies nothing, so its multiplicand is not checked.
        const bool multiplies = (c.order >> 12) != Code(H);
        if (multiplies) {
            EXPECT_EQ(m.Multiplicand, (Pair{c.cell11, c.cell10})) << c.name << ": the multiplicand is the pair";
        }
    }
}

TEST_F(ExecuteOrderTest, StoringOrders) {
    // The short T stores the top word alone, but clears all four; the A order after it therefore
    // brings back 0x1234 with nothing below.
    m.Accumulator = {0x1234, 0x2abcd, 5, 6};
    Obey(MakeOrder(T, 10, kF));
    EXPECT_EQ(m.Store[10], 0x1234);
    EXPECT_EQ(m.Accumulator, (Quad{})) << "T clears the accumulator";
    Obey(MakeOrder(A, 10, kF));
    EXPECT_EQ(m.Accumulator, (Quad{0x1234, 0, 0, 0}));

    m.Accumulator = {0x00001, 0x20003, 7, 8};
    Obey(MakeOrder(U, 10, kD));
    EXPECT_EQ(m.Store[11], 0x00001);
    EXPECT_EQ(m.Store[10], 0x20003);
    EXPECT_EQ(m.Accumulator, (Quad{0x00001, 0x20003, 7, 8})) << "U keeps the accumulator";

    // The digit above the 17 of a short word belongs to the long pair, not to the number stored,
    // so T must put in its 3 and leave that digit set.
    m.Store[12] = kSandwichDigit;
    m.Accumulator = {0x00003, 0, 0, 0};
    Obey(MakeOrder(T, 12, kF));
    EXPECT_EQ(m.Store[12], kSandwichDigit | 3) << "a short store keeps the cell's sandwich digit";
}

// The top digit of the first word, 0x10000, is the sign: E jumps when it is 0 and G when it is 1.
// Zero counts as positive, so E jumps on it and G does not.
TEST_F(ExecuteOrderTest, Jumps) {
    struct Case {
        FunctionCode function;
        Quad acc;
        bool jumps;
    };
    const Case cases[] = {
        {E, {0, 0, 0, 0}, true},       {G, {0, 0, 0, 0}, false},      {E, {0x10000, 0, 0, 0}, false},
        {G, {0x1ffff, 0, 0, 0}, true}, {E, {0x0ffff, 0, 0, 1}, true},
    };
    for (const auto& c : cases) {
        m.Accumulator = c.acc;
        Obey(MakeOrder(c.function, 20, kF));
        EXPECT_EQ(m.SequenceControlTank, c.jumps ? 20 : 51) << Code(c.function);
        // OrderAddress stays at the order just obeyed, whether or not it jumped.
        EXPECT_EQ(m.OrderAddress, 50);
    }
}

TEST_F(ExecuteOrderTest, OutputAndLastCharacter) {
    // The character is the top five digits of the word: 28 * 4096 = 0x1c000. F writes the last
    // code back in that same place, so cell 31 comes to equal cell 30.
    m.Store[30] = 0x1c000;  // A 0 F: the character of code 28
    Obey(MakeOrder(O, 30, kF));
    EXPECT_EQ(m.LastOutputCode, 28);
    EXPECT_EQ(e.teleprinter.OutputText(), "A");
    EXPECT_EQ(m.Multiplicand[0], 0x1c000);
    Obey(MakeOrder(F, 31, kF));
    EXPECT_EQ(m.Store[31], 0x1c000);
    m.Store[33] = MakeOrder(C, 0, kF);  // a long O takes the odd cell
    Obey(MakeOrder(O, 32, kD));
    EXPECT_EQ(m.LastOutputCode, Code(C));
    // A long F writes the whole pair: the code goes to the top of the odd cell and the even cell
    // becomes 0.
    Obey(MakeOrder(F, 34, kD));
    EXPECT_EQ(m.Store[35], Code(C) * 4096);
    EXPECT_EQ(m.Store[34], 0);
}

TEST_F(ExecuteOrderTest, InputOrders) {
    host.SetProgram(1, "AA");
    e.tape.SetTape("AA");
    e.tape.RewindTape();
    m.Store[6] = kSandwichDigit;
    Obey(MakeOrder(I, 6, kF));
    // Input goes to the other end of the word from output: A's 28 is in the lowest digits. The
    // short form keeps the sandwich digit, 0x20000 + 0x1c.
    EXPECT_EQ(m.Store[6], 0x2001c);
    // The long form sets the whole pair, so 28 goes to the odd cell, and cell 6 loses both its old
    // character and its sandwich digit.
    Obey(MakeOrder(I, 6, kD));
    EXPECT_EQ(m.Store[7], 28);
    EXPECT_EQ(m.Store[6], 0);

    // The end of the tape: the input order stays pending and takes no time.
    m.Running = true;
    const std::int32_t before = m.SimTime;
    Obey(MakeOrder(I, 6, kF));
    EXPECT_EQ(m.SequenceControlTank, 50);
    EXPECT_TRUE(m.Resumable);
    EXPECT_TRUE(m.Halted);
    EXPECT_FALSE(m.Running);
    EXPECT_EQ(m.SimTime, before);
    EXPECT_EQ(e.machine.LastStop(), StopReason::EndOfTape);

    e.tape.SetTape("a");
    e.tape.RewindTape();
    Obey(MakeOrder(I, 6, kF));
    EXPECT_EQ(m.SequenceControlTank, 50);
    EXPECT_FALSE(m.Resumable);
    EXPECT_EQ(e.machine.LastStop(), StopReason::IllegalCharacter);
}

TEST_F(ExecuteOrderTest, StopsAndTheirFlags) {
    m.Running = true;
    Obey(MakeOrder(Z, 0, kF));
    EXPECT_TRUE(m.Halted);
    EXPECT_TRUE(m.Resumable);
    EXPECT_FALSE(m.Running);
    EXPECT_EQ(m.SequenceControlTank, 51);
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundStopBell}));
    EXPECT_EQ(host.stopLamp, (std::vector<bool>{true}));

    // Every code that names no order stops quietly and not resumably.
    for (int code : {0, 1, 2, 10, 11, 14, 15, 16, 18, 19, 20, 23, 24, 29}) {
        m.Running = true;
        // Running and Resumable are set before each code, so that finding them false afterwards is
        // the order's own doing.
        m.Resumable = true;
        const std::int32_t before = m.SimTime;
        Obey(MakeOrder(code, 3, kF));
        EXPECT_TRUE(m.Halted) << code;
        EXPECT_FALSE(m.Resumable) << code;
        EXPECT_FALSE(m.Running) << code;
        EXPECT_EQ(m.SequenceControlTank, 51) << code;
        // Even a word that names no order takes the time of an ordinary one, and the tank has
        // moved past it.
        EXPECT_EQ(m.SimTime - before, 15) << code;
        EXPECT_EQ(e.machine.LastStop(), StopReason::NoOrder);
    }
    EXPECT_EQ(host.sounds.size(), 1u) << "no sound for the quiet stops";
    EXPECT_EQ(host.stopLamp.size(), 1u);

    // An ordinary order clears Halted.
    Obey(MakeOrder(X, 0, kF));
    EXPECT_FALSE(m.Halted);
}

TEST_F(ExecuteOrderTest, DecodingAndTheTenBitSequenceControl) {
    // The cell is 0x3c403. Shifted down 12 digits that is 60, and without the sandwich digit 28,
    // the code of A; the address 513 uses both the first and the last of its ten digits.
    m.Store[1023] = MakeOrder(A, 513, kD) | kSandwichDigit;
    m.SequenceControlTank = 1023;
    e.machine.ExecuteOrder();
    EXPECT_EQ(m.OrderFunction, Code(A));
    EXPECT_EQ(m.OperandAddress, 513);
    EXPECT_EQ(m.OperandLong, 1);
    EXPECT_EQ(m.OrderTank, MakeOrder(A, 513, kD) | kSandwichDigit) << "the whole cell";
    EXPECT_EQ(m.SequenceControlTank, 0) << "after 1023 comes 0";
}

TEST_F(ExecuteOrderTest, OrderTimesAndTheMidnightWrap) {
    struct Case {
        int function;
        std::int32_t units;
    };
    e.tape.SetTape(std::string(10, 'A'));
    e.tape.RewindTape();
    for (const auto& c : {Case{Code(A), 15}, Case{Code(I), 215}, Case{Code(O), 1515}, Case{Code(V), 60},
                          Case{Code(N), 60}, Case{Code(Z), 15}, Case{kP, 15}, Case{Code(T), 15}}) {
        const std::int32_t before = m.SimTime;
        Obey(MakeOrder(c.function, 100, kF));
        EXPECT_EQ(m.SimTime - before, c.units) << c.function;
    }
    // A day is 864,000,000 units of a tenth of a millisecond. Ten short of it, a 15-unit order
    // passes the end, and the clock is set to 0 rather than to the 5 left over. Sixteen short,
    // below, it ends on the last unit of the day and does not wrap.
    m.SimTime = 863'999'990;
    const int refreshes = host.clockRefreshes;
    Obey(MakeOrder(A, 100, kF));
    EXPECT_EQ(m.SimTime, 0);
    EXPECT_EQ(host.clockRefreshes, refreshes + 1);
    m.SimTime = 863'999'984;
    Obey(MakeOrder(A, 100, kF));
    EXPECT_EQ(m.SimTime, 863'999'999);
}

}  // namespace
}  // namespace edsac
