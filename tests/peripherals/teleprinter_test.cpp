#include "peripherals/teleprinter.h"

#include <gtest/gtest.h>

#include "../support/recording_host.h"

namespace edsac {
namespace {

enum : int { kA = 28, kB = 29, kC = 30, kX = 26, kZ = 13, kJ = 10, kBlankCode = 16 };
constexpr int kFig = 11, kLet = 15, kCR = 18, kSp = 20, kLF = 24;

class TeleprinterTest : public ::testing::Test {
protected:
    void Print(std::initializer_list<int> codes) {
        for (int c : codes) tp.PrintCode(c);
    }
    std::vector<std::u32string> Lines() const { return tp.Paper().Lines; }

    test::RecordingHost host;
    Teleprinter tp{host};
};

TEST_F(TeleprinterTest, PrintsLettersFiguresAndCarriageMovements) {
    struct Case {
        std::vector<int> codes;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {{kA, kSp, kB}, {U"A B"}},
        {{kFig, 1, 21}, {U"1\u00a3"}},
        {{kFig, kJ}, {U""}},
        {{kLet, kJ}, {U"J"}},
        {{kA, kB, kC, kCR, kX}, {U"XBC"}},
        {{kA, kB, kC, kCR, kSp, kSp, kZ}, {U"ABZ"}},
        {{kA, kB, kLF, kC}, {U"AB", U"  C"}},
        {{kA, kLF, kLF, kB}, {U"A", U"", U" B"}},
        {{kA, kCR, kLF, kB}, {U"A", U"B"}},
        {{kFig, 28, 23, 13, 12, 14, 17, 19, 22, 25, 26, 27, 29, 30, 31}, {U"-.+\"($;,)/#?:="}},
        {{kBlankCode, kA}, {U"A"}},
    };
    for (const auto& c : cases) {
        Teleprinter fresh(host);
        for (int code : c.codes) fresh.PrintCode(code);
        EXPECT_EQ(fresh.Paper().Lines, c.lines);
        EXPECT_TRUE(fresh.Paper().HasOutput);
    }
}

TEST_F(TeleprinterTest, SoundsOfTheMechanism) {
    Print({kA, kSp, kCR, kLF, kFig, kJ, kLet, kBlankCode});
    EXPECT_EQ(host.sounds, (std::vector<int>{kSoundPrint, kSoundSpace, kSoundCarriageReturn, kSoundLineFeed,
                                             kSoundTeleprinterBell}));
}

TEST_F(TeleprinterTest, TheHorizontalScrollBarComesAtTheThirtyFifthCharacter) {
    for (int i = 0; i < 34; ++i) tp.PrintCode(kA);
    tp.PrintCode(kCR);
    for (int i = 0; i < 34; ++i) tp.PrintCode(kSp);
    EXPECT_FALSE(tp.Paper().HorizontalScrollBar) << "a carriage return restarts the count";
    tp.PrintCode(kB);
    EXPECT_TRUE(tp.Paper().HorizontalScrollBar);
    tp.DiscardOutput();
    EXPECT_TRUE(tp.Paper().HorizontalScrollBar) << "nothing switches it off again";
}

TEST_F(TeleprinterTest, DiscardEmptiesThePaperButKeepsTheShift) {
    Print({kFig, 1, kLF});
    tp.DiscardOutput();
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U""}));
    EXPECT_FALSE(tp.Paper().HasOutput);
    EXPECT_EQ(tp.Paper().Line, 1);
    EXPECT_EQ(tp.Paper().Column, 1);
    EXPECT_EQ(tp.PrintColumnCount(), 0);
    tp.PrintCode(2);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"2"})) << "still in figures";
}

TEST_F(TeleprinterTest, LiteralModePrintsTapeSymbolsInGroupsOfFour) {
    tp.SetLiteralOutput(true);
    Print({0, 1, 2, 3, 4, kLF});
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"PQWE", U"R&"}));
    EXPECT_FALSE(tp.Paper().HasOutput) << "literal output leaves the mark alone";
    EXPECT_TRUE(host.sounds.empty());
    Print({kFig, kFig});
    EXPECT_EQ(tp.Shift(), TeleprinterShift::Letters) << "nor does it shift";
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"PQWE", U"R&##", U""}));
}

// Whatever is printed, in either mode and with discards between, the print
// line is the paper's last: the output pane redraws only from there.
TEST_F(TeleprinterTest, ThePrintLineIsAlwaysTheLast) {
    std::uint32_t seed = 1949;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 5000; ++i) {
        const std::uint32_t r = next();
        if (r % 53 == 0) tp.SetLiteralOutput(!tp.LiteralOutput());
        if (r % 701 == 0) tp.DiscardOutput();
        tp.PrintCode(static_cast<int>(next() % 32));
        ASSERT_EQ(static_cast<std::size_t>(tp.Paper().Line), tp.Paper().Lines.size()) << "after code " << i;
        ASSERT_GE(tp.Paper().Column, 1);
    }
}

TEST_F(TeleprinterTest, OutputTextIsUtf8LinesJoinedByNewlines) {
    Print({kFig, 21, kCR, kLF, kLet, kA});
    EXPECT_EQ(tp.OutputText(), "\xc2\xa3\nA");
}

}  // namespace
}  // namespace edsac
