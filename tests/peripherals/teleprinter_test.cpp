#include "peripherals/teleprinter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/recording_host.h"
#include "peripherals/tape_code.h"

namespace edsac {
namespace {

// Letters by their codes; J's code rings the bell in figure shift.
enum : int { kA = 28, kB = 29, kC = 30, kX = 26, kZ = 13, kJ = tape_code::kBell };
constexpr int kFig = tape_code::kFigureShift, kLet = tape_code::kLetterShift, kCR = tape_code::kCarriageReturn,
              kSp = tape_code::kSpace, kLF = tape_code::kLineFeed, kBlankCode = tape_code::kBlank;

void PrintAll(Teleprinter& tp, std::initializer_list<int> codes) {
    for (int code : codes) tp.PrintCode(code);
}

std::vector<std::u32string> LinesOf(const Teleprinter& tp) {
    return {tp.Paper().Lines.begin(), tp.Paper().Lines.end()};
}

class TeleprinterTest : public ::testing::Test {
protected:
    void Print(std::initializer_list<int> codes) {
        for (int c : codes) tp.PrintCode(c);
    }
    std::vector<std::u32string> Lines() const { return LinesOf(tp); }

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
        EXPECT_EQ(LinesOf(fresh), c.lines);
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

// The paper keeps its last lines only; the print line is the last of them,
// so overprinting and literal groups go on as before, and the text that is
// saved and printed says what went.
TEST_F(TeleprinterTest, KeepsOnlyTheLastLinesAndSaysHowManyWent) {
    Teleprinter short3(host, 3);
    PrintAll(short3, {kA, kLF, kB, kLF, kC, kLF, kX, kLF, kZ, kA, kCR, kB});
    EXPECT_EQ(LinesOf(short3), (std::vector<std::u32string>{U"  C", U"   X", U"B   ZA"}));
    EXPECT_EQ(short3.Paper().DroppedLines, 2u);
    EXPECT_EQ(short3.Paper().Line, 3);
    EXPECT_EQ(short3.OutputText(), "[2 earlier lines dropped]\n  C\n   X\nB   ZA");

    short3.SetLiteralOutput(true);
    PrintAll(short3, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(LinesOf(short3), (std::vector<std::u32string>{U"BPQWE   ZA", U"RTYU", U"I"}));
    EXPECT_EQ(short3.Paper().DroppedLines, 4u);

    short3.DiscardOutput();
    EXPECT_EQ(short3.Paper().DroppedLines, 0u);
    EXPECT_EQ(short3.OutputText(), "") << "a fresh sheet has no notice";
    short3.SetLiteralOutput(false);
    PrintAll(short3, {kA, kLF, kB});
    EXPECT_EQ(short3.OutputText(), "A\n B") << "nothing dropped, nothing said";

    Teleprinter one(host, 0);
    EXPECT_EQ(one.KeptLines(), 1u) << "the print line is always kept";
    PrintAll(one, {kA, kLF, kB});
    EXPECT_EQ(one.OutputText(), "[1 earlier line dropped]\n B");
}

// Long lines count for more than one: the paper holds no more text than
// its kept lines of 80 characters would, and the print line, however long,
// is never torn off.
TEST_F(TeleprinterTest, LongLinesAreKeptByTheirLength) {
    Teleprinter short3(host, 3);  // room for 240 characters
    auto line = [&](int length) {
        for (int i = 0; i < length; ++i) short3.PrintCode(kA);
        PrintAll(short3, {kCR, kLF});
    };
    line(200);
    line(30);
    EXPECT_EQ(short3.Paper().Lines.size(), 3u) << "230 characters in three lines";
    line(20);
    EXPECT_EQ(short3.Paper().Lines.size(), 3u);
    EXPECT_EQ(short3.Paper().DroppedLines, 1u) << "the fourth line tore off the first";
    line(230);
    EXPECT_EQ(LinesOf(short3), (std::vector<std::u32string>{std::u32string(230, U'A'), U""}))
        << "the 30 and the 20 went too";
    for (int i = 0; i < 300; ++i) short3.PrintCode(kB);
    EXPECT_EQ(short3.Paper().Lines.size(), 2u) << "no line goes until a line feed";
    short3.PrintCode(kLF);
    EXPECT_EQ(LinesOf(short3), (std::vector<std::u32string>{U""})) << "a finished line longer than the room goes";
    EXPECT_EQ(short3.Paper().DroppedLines, 5u);
}

// A program that never ends a line meets the right margin: the carriage
// stays in the last column and what comes prints over it.
TEST_F(TeleprinterTest, TheCarriageStopsAtTheRightMargin) {
    constexpr int kMargin = Teleprinter::kRightMargin;
    for (int i = 0; i < kMargin + 100; ++i) tp.PrintCode(i % 2 ? kA : kSp);
    EXPECT_EQ(tp.Paper().Column, kMargin);
    EXPECT_EQ(tp.Paper().Lines.back().size(), static_cast<std::size_t>(kMargin));
    EXPECT_EQ(tp.PrintColumnCount(), kMargin + 100);
    PrintAll(tp, {kB, kC});
    EXPECT_EQ(tp.Paper().Lines.back().size(), static_cast<std::size_t>(kMargin));
    EXPECT_EQ(tp.Paper().Lines.back().back(), U'C');
    PrintAll(tp, {kCR, kX});
    EXPECT_EQ(tp.Paper().Lines.back().substr(0, 2), U"XA") << "a carriage return still returns";
}

// Lowering the bound tears the lines off at once, and the views hear of it.
TEST(Teleprinter, ALowerBoundDropsAtOnce) {
    test::RecordingHost host;
    Teleprinter tp(host);
    for (int i = 0; i < 10; ++i) PrintAll(tp, {kA, kCR, kLF});
    const int changes = host.paperChanges;
    tp.SetKeptLines(4);
    EXPECT_EQ(LinesOf(tp), (std::vector<std::u32string>{U"A", U"A", U"A", U""}));
    EXPECT_EQ(tp.Paper().DroppedLines, 7u);
    EXPECT_EQ(tp.Paper().Line, 4);
    EXPECT_EQ(host.paperChanges, changes + 1);
    tp.SetKeptLines(10);
    EXPECT_EQ(host.paperChanges, changes + 1) << "a higher bound changes nothing on the paper";
}

// Whatever is printed, a bounded paper reads as the tail of an unbounded
// one: the same last lines, numbered the same.
TEST_F(TeleprinterTest, ABoundedPaperIsTheTailOfTheWholeOne) {
    Teleprinter whole(host, 1'000'000);
    Teleprinter bounded(host, 5);
    std::uint32_t seed = 1951;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t r = next();
        if (r % 53 == 0) {
            whole.SetLiteralOutput(!whole.LiteralOutput());
            bounded.SetLiteralOutput(whole.LiteralOutput());
        }
        if (r % 4001 == 0) {
            whole.DiscardOutput();
            bounded.DiscardOutput();
        }
        // Line feeds often, so that lines go by the hundred between discards.
        const int code = r % 3 == 0 ? kLF : static_cast<int>(next() % 32);
        whole.PrintCode(code);
        bounded.PrintCode(code);
        const auto& all = whole.Paper().Lines;
        const auto& kept = bounded.Paper().Lines;
        ASSERT_LE(kept.size(), 5u);
        ASSERT_EQ(bounded.Paper().DroppedLines + kept.size(), all.size()) << "after code " << i;
        ASSERT_TRUE(std::equal(kept.begin(), kept.end(), all.end() - static_cast<std::ptrdiff_t>(kept.size())))
            << "after code " << i;
        ASSERT_EQ(static_cast<std::size_t>(bounded.Paper().Line), kept.size());
        ASSERT_EQ(bounded.Paper().Column, whole.Paper().Column);
    }
}

}  // namespace
}  // namespace edsac
