/*
 * Checks how tape text becomes codes from 0 to 31, and what is reported when no code can be given.
 * A test hands the reader a tape, rewinds it, then draws codes one at a time until a status other
 * than kTapeOk comes back. The fixture supplies the settings and a host that records error
 * messages and sounds, so failures are checked through the host as well as the status. Later tests
 * follow the span of characters last read, restore a saved place, and convert editor text to tape
 * line endings.
 */
#include "peripherals/tape_reader.h"

#include <gtest/gtest.h>

#include "../support/recording_host.h"
#include "options/settings.h"

namespace edsac {
namespace {

class TapeReaderTest : public ::testing::Test {
protected:
    // Reads the whole tape: the codes, then the failing status.
    std::vector<int> ReadAll(const std::string& tape, int* lastStatus = nullptr) {
        TapeReader reader(settings, host);
        reader.SetTape(tape);
        reader.RewindTape();
        std::vector<int> codes;
        for (;;) {
            const TapeRead r = reader.ReadTapeCode();
            if (r.status != kTapeOk) {
                if (lastStatus) *lastStatus = r.status;
                position = reader.TapePosition();
                return codes;
            }
            codes.push_back(r.code);
        }
    }

    Settings settings;
    test::RecordingHost host;
    int position = 0;
};

TEST_F(TapeReaderTest, CodesSkippingLayoutAndComments) {
    struct Case {
        std::string tape;
        std::vector<int> codes;
    };
    // In the long row a symbol's code is its index: P is 0, A is 28, V is 31. Figures and signs
    // share codes with letters, so 5 reads as T does, + as H (21) and - as N (22). Brackets do not
    // nest: in "[X]Y]A" the first ] closes the comment, Y is read, and the second ] is skipped.
    // The \xff literal is split before A because A would otherwise be taken as another hex digit.
    const Case cases[] = {
        {"T 5 F \r\n", {5, 5, 17}},
        {"[comment]A", {28}},
        {"[X]Y]A", {6, 28}},
        {"[a][b]C", {30}},
        {"]A", {28}},
        {"09+-#&@!.*", {0, 9, 21, 22, 11, 24, 18, 20, 16, 15}},
        {"\t\n\r \xff"
         "A",
         {28}},
        {"PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {"", {}},
        {"A[never closed", {28}},
    };
    for (const auto& c : cases) {
        int status = 0;
        EXPECT_EQ(ReadAll(c.tape, &status), c.codes) << c.tape;
        EXPECT_EQ(status, kTapeEnd) << c.tape;
    }
}

TEST_F(TapeReaderTest, TheEndOfTheTapeIsReportedOnEveryFurtherRead) {
    TapeReader reader(settings, host);
    reader.SetTape("A");
    reader.RewindTape();
    EXPECT_EQ(reader.ReadTapeCode().code, 28);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reader.ReadTapeCode().status, kTapeEnd);
        // Positions count from 1 and name the next byte to read, so a one-byte tape ends at 2.
        EXPECT_EQ(reader.TapePosition(), 2) << "the position does not move";
    }
    // One message and one sound per failing read; the successful read of A adds neither.
    EXPECT_EQ(host.errors, std::vector<std::string>(2, "End of input tape encountered"));
    EXPECT_EQ(host.sounds, std::vector<int>(2, kSoundRefusal));
}

TEST_F(TapeReaderTest, IllegalCharactersNameTheLineAndTheByte) {
    struct Case {
        std::string tape;
        bool ignoreCase;
        std::string message;
    };
    // The byte value is unsigned, so \xc2 gives 194 even where char is signed, and of the two
    // bytes \xc2\xa3 only the first is named. The zero-byte row needs explicit lengths, since a
    // plain literal would stop at the zero.
    const Case cases[] = {
        {"a", false, "Illegal character on line number 1\n\r[\"a\" ASCII value 97]"},
        {"A\r\nB\r\nx", false, "Illegal character on line number 3\n\r[\"x\" ASCII value 120]"},
        {"\xc2\xa3", false, "Illegal character on line number 1\n\r[\"\xc2\" ASCII value 194]"},
        {"\xfe", false, "Illegal character on line number 1\n\r[\"\xfe\" ASCII value 254]"},
        {"_", false, "Illegal character on line number 1\n\r[\"_\" ASCII value 95]"},
        {std::string("A\0", 2), false,
         std::string("Illegal character on line number 1\n\r[\"") + '\0' + "\" ASCII value 0]"},
        {"a$", true, "Illegal character on line number 1\n\r[\"$\" ASCII value 36]"},
    };
    for (const auto& c : cases) {
        settings.IgnoreCase = c.ignoreCase;
        // The host outlives each case, so without clearing, the count of one error would fail from
        // the second row on.
        host.errors.clear();
        host.sounds.clear();
        int status = 0;
        ReadAll(c.tape, &status);
        EXPECT_EQ(status, kTapeIllegal) << c.tape;
        ASSERT_EQ(host.errors.size(), 1u) << c.tape;
        EXPECT_EQ(host.errors[0], c.message);
        EXPECT_EQ(host.sounds, (std::vector<int>{kSoundRefusal}));
    }
}

// The 32 tape symbols, the ten figures and the two signs are the only bytes
// that read as codes; every other byte but layout and brackets is illegal.
TEST_F(TapeReaderTest, OnlyTheSymbolsFiguresAndSignsAreLegal) {
    const std::string legal = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV0123456789+-";
    // A lone [ belongs here because it opens a comment that runs to the end of the tape, giving no
    // code and no illegal status.
    const std::string skipped = "\t\n\r []\xff";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (skipped.find(c) != std::string::npos) continue;
        int status = 0;
        const std::vector<int> codes = ReadAll(std::string(1, c), &status);
        if (legal.find(c) != std::string::npos) {
            EXPECT_EQ(codes.size(), 1u) << byte;
            EXPECT_EQ(status, kTapeEnd) << byte;
        } else {
            EXPECT_TRUE(codes.empty()) << byte;
            EXPECT_EQ(status, kTapeIllegal) << byte;
        }
    }
}

TEST_F(TapeReaderTest, IgnoreCaseReadsLowerCaseAsCapitals) {
    settings.IgnoreCase = true;
    EXPECT_EQ(ReadAll("a t5f"), (std::vector<int>{28, 5, 5, 17}));
}

TEST_F(TapeReaderTest, ThePositionStandsAfterAnIllegalByteAndLinesCountCarriageReturns) {
    TapeReader reader(settings, host);
    reader.SetTape("A\r\n\r\n$B");
    reader.RewindTape();
    reader.ReadTapeCode();
    EXPECT_EQ(reader.ReadTapeCode().status, kTapeIllegal);
    // The $ is at index 5, so the next byte, B, is position 7. The line is the count of carriage
    // returns passed, here 2, while the error messages number lines one higher.
    EXPECT_EQ(reader.TapePosition(), 7);
    EXPECT_EQ(reader.TapeLine(), 2);
    EXPECT_EQ(reader.ReadTapeCode().code, 29) << "reading goes on after the bad byte";
}

// Reads in turn by the input orders at these addresses (a loader reading a
// word's letter at 34 and the rest at 9), the span never taken: the span
// after the last read.
TEST_F(TapeReaderTest, TheOrderThatReadASpansFirstCharacterBeginsANewSpan) {
    struct Case {
        const char* what;
        std::string tape;
        std::vector<std::int32_t> readers;
        TapeSpan span;  // the tape id 0
    };
    const Case cases[] = {
        {"one word", "A 5 F", {34, 9, 9}, {0, 0, 0, 4}},
        {"the next word's letter", "T 100 K A 5 F", {34, 9, 9, 9, 9, 34, 9, 9}, {0, 0, 8, 12}},
        {"a word gone on onto a later line, then the next", "T 1\r\nK A 5 F", {34, 9, 9, 34, 9, 9}, {0, 1, 2, 6}},
        {"a word gone on onto a later line", "T 1\r\nK", {34, 9, 9}, {0, 1, 0, 0}},
        {"no reader named: one span", "T 1 K A", {-1, -1, -1, -1}, {0, 0, 0, 6}},
        {"another order's reads go on with the span", "A B C", {34, 7, 7}, {0, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        TapeReader reader(settings, host);
        reader.SetTape(c.tape);
        reader.RewindTape();
        for (const std::int32_t at : c.readers) ASSERT_EQ(reader.ReadTapeCode(at).status, kTapeOk) << c.what;
        EXPECT_EQ(reader.ReadSpan(), c.span) << c.what;
    }
}

// The history puts the reader back where it stood: the span goes on from
// there as it would have, the order that began it still known.
TEST_F(TapeReaderTest, APlacePutBackKeepsTheSpansFirstReader) {
    TapeReader reader(settings, host);
    reader.SetTape("T 100 K A 5 F");
    reader.RewindTape();
    for (const std::int32_t at : {34, 9, 9}) reader.ReadTapeCode(at);
    const TapePlace place = reader.Place();
    // Moves the reader away and starts a span under address 7, so that SetPlace has a different
    // state to replace.
    reader.RewindTape();
    reader.ReadTapeCode(7);

    TapeReader other(settings, host);
    other.SetTape(reader.InputTape());
    // The second reader has read nothing, so the place alone must carry the span's first reader.
    // The next codes are 0, K and A; as 34 reads A, the span becomes column 8 alone. Had 34 been
    // forgotten, A would have extended the old span.
    for (TapeReader* r : {&reader, &other}) {
        r->SetPlace(place);
        for (const std::int32_t at : {9, 9, 34}) r->ReadTapeCode(at);
        EXPECT_EQ(r->ReadSpan(), (TapeSpan{0, 0, 8, 8}));
    }
}

TEST(TapeText, LinesAreJoinedWithCarriageReturnLineFeed) {
    struct Case {
        const char* text;
        const char* tape;
    };
    // LF, CR and CR LF each end one line, so "A\r\r\nB" has a blank line in the middle. A final
    // line end adds no further line: "A\n\n" is A and one empty line, joined by a single CR LF.
    for (const auto& c :
         {Case{"A\nB", "A\r\nB"}, Case{"A\r\nB\r\n", "A\r\nB"}, Case{"A\rB\r", "A\r\nB"}, Case{"A\n\nB", "A\r\n\r\nB"},
          Case{"A\n\n", "A\r\n"}, Case{"\n", ""}, Case{"", ""}, Case{"A\r\r\nB", "A\r\n\r\nB"}}) {
        EXPECT_EQ(TapeFromText(c.text), c.tape) << c.text;
    }
}

}  // namespace
}  // namespace edsac
