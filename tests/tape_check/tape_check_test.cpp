/*
 * Checks that CheckTape gives, from a tape's text alone, the cells, lines and words that loading
 * the tape gives. The first half runs small tapes written into tables and tests, covering
 * addresses, stored words, look-ups by line and by address, errors and the order bound. The second
 * half loads the sample tapes on a real Edsac driven by hand, then compares its load map with
 * CheckTape's answer cell by cell. Lines and columns count from 0 throughout, while the line
 * numbers inside the error messages count from 1.
 */
#include "tape_check/tape_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/edsac.h"
#include "core/word_text.h"

namespace edsac {
namespace {

// A line's expected load: its line from 0, the address and the address
// relative to θ (-1: none).
struct Expected {
    int line;
    int address;
    // The default lets a case without θ give only line and address, as in {0, 44}.
    int thetaOffset = -1;

    // Lets EXPECT_EQ compare whole vectors, so a missing, extra or reordered word fails as well as
    // a wrong address.
    friend bool operator==(const Expected&, const Expected&) = default;
};

// A tape that must load to its end without a message. The list has to be complete, since it is
// compared as a whole.
struct AddressCase {
    const char* name;
    int initialOrders;
    const char* tape;
    std::vector<Expected> words;  // every word the load keeps, in tape order
};

// A library routine as the Library menu inserts it: its own T n K and G K,
// its words relative to θ, a call from the master that follows it.
constexpr char kWithRoutine[] =
    "[master and a routine]\n"  // 0
    "T 56 K\n"                  // 1
    "G K\n"                     // 2
    "A 3 F\n"                   // 3: 56 θ+0
    "T 3 @\n"                   // 4: 57 θ+1
    "E 0 F\n"                   // 5: 58 θ+2, planted over
    "T 100 K\n"                 // 6
    "G K\n"                     // 7
    "A 0 @\n"                   // 8: 100 θ+0
    "G 56 F\n"                  // 9: 101 θ+1
    "Z F\n"                     // 10: 102 θ+2
    "E Z P F";                  // 11

// To work out a row, follow the load address. In the T n Z case T 200 K and G K make θ 200, so A 0
// @ goes to 200; T 3 Z moves on to 200 + 3, so P 7 F is at 203, θ+3; the second G K makes θ 204
// and the offsets start again from 0. P 32 F stored in cell 42 makes θ 32, which is why the next
// word, at 43, is θ+11. Under Initial Orders 1 the first word is itself stored at 31 and names the
// address after the last: T 35 S fills 31 to 34.
const AddressCase kAddressCases[] = {
    {"io2 T n K, G K, θ-relative",
     2,
     "T 64 K\nG K\nA 3 @ [θ+3]\nT 6 D\nZ F\nE Z P F",
     {{2, 64, 0}, {3, 65, 1}, {4, 66, 2}}},
    {"io2 no T n K: the first word goes to 44", 2, "A 1 F\nA 2 D\nE 44 K P F", {{0, 44}, {1, 45}}},
    {"io2 a parameter and a parameter-relative address",
     2,
     "T 45 K P 100 F\nT 64 K\nA 5 H\nA 5 N\nZ F\nE 64 K P F",
     {{0, 45}, {2, 64}, {3, 65}, {4, 66}}},
    {"io2 T n Z: a place relative to θ",
     2,
     "T 200 K\nG K\nA 0 @\nT 3 Z\nP 7 F\nG K\nA 1 @\nT 2 @\nZ F\nE 200 K P F",
     {{2, 200, 0}, {4, 203, 3}, {6, 204, 0}, {7, 205, 1}, {8, 206, 2}}},
    {"io2 G n K sets θ ahead of the next word",
     2,
     "T 100 K\nA 1 F\nG 5 K\nA 2 F\nA 3 @\nZ F\nE 100 K P F",
     {{1, 100}, {3, 101}, {4, 102}, {5, 103}}},
    {"io2 a library routine inserted",
     2,
     kWithRoutine,
     {{3, 56, 0}, {4, 57, 1}, {5, 58, 2}, {8, 100, 0}, {9, 101, 1}, {10, 102, 2}}},
    // A word stored in θ's cell is a word of the tape, and θ all the same.
    {"io2 two words on a line, and T 42 K stores a word in θ's cell",
     2,
     "T 64 K A 5 F A 6 F\nT 42 K P 32 F\nZ F\nE 64 K P F",
     {{0, 64}, {0, 65}, {1, 42}, {2, 43, 11}}},
    {"io2 a tape that writes over itself: both lines load 64",
     2,
     "T 64 K\nA 1 F\nT 64 K\nA 2 F\nE 64 K P F",
     {{1, 64}, {3, 64}}},
    {"io1 T n S: from 31 on", 1, "T 35 S\nA 5 S\nT 6 L\nZ S", {{0, 31}, {1, 32}, {2, 33}, {3, 34}}},
    {"io1 comments and blank lines load nothing",
     1,
     "[io1]\nT 34 S\n\n  A 5 S [add]\nZ S",
     {{1, 31}, {3, 32}, {4, 33}}},
};

// Keeps the order and the repeats of check.words, so a tape that loads 64 twice must give two
// entries.
std::vector<Expected> Loaded(const TapeCheck& check) {
    std::vector<Expected> words;
    for (const LoadedWord& w : check.words) words.push_back({w.line, w.address, w.ThetaOffset()});
    return words;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Expected; without it a failure would show the words as raw bytes. A word without θ prints as
// θ+-1.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{line " << e.line << ", " << e.address << ", θ+" << e.thetaOffset << "}";
}

TEST(TapeCheck, EveryLineLoadsWhereTheMachinePutsIt) {
    for (const AddressCase& c : kAddressCases) {
        SCOPED_TRACE(c.name);
        const TapeCheck check = CheckTape(c.tape, {.initialOrders = c.initialOrders});
        EXPECT_EQ(check.end, TapeCheckEnd::EndOfLoading) << check.message;
        EXPECT_TRUE(check.message.empty());
        EXPECT_EQ(Loaded(check), c.words);
    }
}

TEST(TapeCheck, TheWordsAreTheStoredOnes) {
    const TapeCheck check = CheckTape("T 100 K\nG K\nA 3 @\nA 3 F\nA 3 D\nP 1 F\nP 1 D\nE 100 K P F", {});
    // An assertion that ends the test, because the lines below index up to words[4].
    ASSERT_EQ(check.words.size(), 5u);
    // θ is 100 here, so A 3 @ is stored as A 103 F; the other words have nothing added to their
    // address.
    const std::vector<std::string> expected = {"A 103 F", "A 3 F", "A 3 D", "P 1 F", "P 1 D"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(OrderText(check.words[i].word, 2), expected[i]) << "word " << i;
    // The address stands one bit up from the length digit and P adds nothing, so P 1 F is 1 * 2 =
    // 2 and P 1 D, with the length digit, is 3.
    EXPECT_EQ(check.words[3].word, 2);
    EXPECT_EQ(check.words[4].word, 3);
    // Where the characters were: "A 3 @" is line 2, bytes 0 to 4.
    EXPECT_EQ(check.words[0].first, 0);
    EXPECT_EQ(check.words[0].last, 4);
}

TEST(TapeCheck, LinesAndAddressesAreFoundBothWays) {
    const TapeCheck check = CheckTape(kWithRoutine, {});
    EXPECT_TRUE(check.WordsOfLine(0).empty()) << "a comment";
    EXPECT_TRUE(check.WordsOfLine(2).empty()) << "G K";
    ASSERT_EQ(check.WordsOfLine(9).size(), 1u);
    EXPECT_EQ(check.WordsOfLine(9)[0].address, 101);
    ASSERT_NE(check.WordAt(57), nullptr);
    EXPECT_EQ(check.WordAt(57)->line, 4);
    EXPECT_EQ(check.WordAt(42), nullptr) << "θ's cell, set by G K, is no line's word";
    EXPECT_EQ(check.WordAt(300), nullptr);

    // Both words stay in the list, but a look-up by address must give the later one, as the store
    // would hold it.
    const TapeCheck twice = CheckTape("T 64 K\nA 1 F\nT 64 K\nA 2 F\nE 64 K P F", {});
    ASSERT_NE(twice.WordAt(64), nullptr);
    EXPECT_EQ(twice.WordAt(64)->line, 3) << "the word that stands";
}

// A tape and the place where its check must stop; line and column are both -1 when the load ends
// properly.
struct ErrorCase {
    const char* name;
    int initialOrders;
    bool ignoreCase;
    const char* tape;
    TapeCheckEnd end;
    int line;
    int column;
    // Only the beginning of the message is compared, except that an empty string asks for no
    // message at all.
    std::string message;
};

// For an illegal character the column is that of the character itself: the f of "A 3 f" is at 4.
// When the tape runs out it is one past the last character, so "Z F" gives 3. For a word that
// names no order it is the last character read, here the F of A 2 F, the word being stored when
// the planted P 7 F is met.
const ErrorCase kErrorCases[] = {
    {"a lower-case letter", 2, false, "T 64 K\nG K\nA 3 f\nE Z P F", TapeCheckEnd::IllegalCharacter, 2, 4,
     "Illegal character on line number 3\n\r[\"f\" ASCII value 102]"},
    {"the same letter with Ignore Case", 2, true, "T 64 K\nG K\nA 3 f\nZ F\nE Z P F", TapeCheckEnd::EndOfLoading, -1,
     -1, ""},
    {"an underscore under Initial Orders 1", 1, false, "T 33 S\nA_5 S", TapeCheckEnd::IllegalCharacter, 1, 1,
     "Illegal character on line number 2\n\r[\"_\" ASCII value 95]"},
    {"a character after a comment", 2, false, "T 64 K [set ; here]\nA 1 F ; a\nE 64 K P F",
     TapeCheckEnd::IllegalCharacter, 1, 6, "Illegal character on line number 2\n\r[\";\" ASCII value 59]"},
    {"the tape ends before the load", 2, false, "T 64 K\nG K\nA 3 @\nZ F", TapeCheckEnd::EndOfTape, 3, 3,
     "End of input tape encountered"},
    {"an open comment runs to the end", 2, false, "T 64 K\nA 1 F [no end\nE 64 K P F", TapeCheckEnd::EndOfTape, 2, 10,
     "End of input tape encountered"},
    {"io1: fewer words than T n S asks for", 1, false, "T 40 S\nA 5 S", TapeCheckEnd::EndOfTape, 1, 5,
     "End of input tape encountered"},
    {"a star turns the storing order into P n F: no order at 22", 2, false, "T 100 K\nA 1 F\nP 7 *\nA 2 F\nE 100 K P F",
     TapeCheckEnd::NoOrder, 3, 4, "Stopped at 22: P 7 F names no order"},
};

TEST(TapeCheck, ErrorsStopAtTheirCharacterWithTheMachinesMessage) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        const TapeCheck check = CheckTape(c.tape, {.initialOrders = c.initialOrders, .ignoreCase = c.ignoreCase});
        EXPECT_EQ(check.end, c.end);
        EXPECT_EQ(check.Failed(), c.end != TapeCheckEnd::EndOfLoading);
        EXPECT_EQ(check.errorLine, c.line);
        EXPECT_EQ(check.errorColumn, c.column);
        EXPECT_EQ(check.message.substr(0, c.message.size()), c.message);
        // An empty prefix matches any message, so the comparison above proves nothing for a load
        // that succeeds.
        if (c.message.empty()) {
            EXPECT_TRUE(check.message.empty());
        }
    }
}

// A 1 F and A 2 F are in 64 and 65 before the lower-case f stops the third word, which must not
// appear.
TEST(TapeCheck, TheWordsBeforeAnErrorAreKept) {
    const TapeCheck check = CheckTape("T 64 K\nA 1 F\nA 2 F\nA 3 f\nE 64 K P F", {});
    ASSERT_EQ(check.end, TapeCheckEnd::IllegalCharacter);
    ASSERT_EQ(check.words.size(), 2u);
    EXPECT_EQ(check.words[1].address, 65);
}

// The storing order planted over one of the loader's own jumps: E 25 F in
// cell 25 jumps to itself for ever, the accumulator being positive.
TEST(TapeCheck, ALoadThatNeverEndsIsStoppedByTheBound) {
    // T 25 K points the load at cell 25, so the next word, E 25 F, replaces the loader's own order
    // there.
    const TapeCheck check = CheckTape("T 25 K\nE 25 F\nE 64 K P F", {.orderBound = 50'000});
    EXPECT_EQ(check.end, TapeCheckEnd::OrderBound);
    EXPECT_EQ(check.orders, 50'000u);
    // rfind from position 0 compares only the start of the message, leaving the rest of it free.
    EXPECT_EQ(check.message.rfind("Order limit reached; next order at 25: E 25 F", 0), 0u) << check.message;
    EXPECT_EQ(check.errorLine, 1) << "the last character read, the F of E 25 F";
    EXPECT_EQ(check.errorColumn, 5);

    const std::string tape = "T 25 K\nE 25 F\nE 64 K P F";
    // With no bound given, the limit must come from the length of the tape.
    const TapeCheck byDefault = CheckTape(tape, {});
    EXPECT_EQ(byDefault.end, TapeCheckEnd::OrderBound);
    EXPECT_EQ(byDefault.orders, DefaultOrderBound(tape.size()));
}

TEST(TapeCheck, TheBoundLeavesAnHonestLoadAlone) {
    std::string tape = "T 64 K\nG K\n";
    // The 900 words fill cells 64 to 963, inside the store. The comments add characters that must
    // be read but store nothing.
    for (int i = 0; i < 900; ++i) tape += "A " + std::to_string(i) + " @ [with a comment]\n";
    tape += "E Z P F";
    const TapeCheck check = CheckTape(tape, {});
    EXPECT_EQ(check.end, TapeCheckEnd::EndOfLoading) << check.message;
    EXPECT_EQ(check.words.size(), 900u);
    // Keeps a fivefold margin, so that a change to the bound or to the counting shows here before
    // it cuts off a proper load.
    EXPECT_LT(check.orders, DefaultOrderBound(tape.size()) / 5);
}

}  // namespace
}  // namespace edsac

namespace edsac {
namespace {

// The check against the machine itself: each sample tape loaded as Start
// loads it, and every cell its load map gives found at the same line with
// the same word (the G K lines' θ cell aside), and nothing more.
class RealLoad : public QuietHost {
public:
    explicit RealLoad(std::string text) : text_(std::move(text)) {}
    bool ProgramPresent() override { return true; }
    ProgramId CurrentProgram() override { return 1; }
    std::string CurrentProgramText() override { return text_; }
    // Without order notices the machine may run in batches.
    bool NeedsOrderNotices() override { return false; }

private:
    std::string text_;
};

// Binary mode keeps the line ends as they are in the file, so both loads see the same characters.
// A file that cannot be opened reads as empty.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TapeCheck, TheSampleTapesLoadWhereTheMachineLoadsThem) {
    const std::filesystem::path folder = std::filesystem::path(EDSAC_SOURCE_DIR) / "Edsac Tapes";
    int tapes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().string());
        ++tapes;
        const std::string text = ReadText(entry.path());
        const int io = entry.path().filename().string().find("IO1") != std::string::npos ? 1 : 2;

        Settings settings = PreferenceDefaults();
        settings.InitialOrders = io;
        UserOptions options(settings);
        RealLoad host(text);
        Edsac machine(options, host);
        ClearMachine(machine.state, host);
        machine.console.Start();
        while (machine.console.Loading()) machine.console.LoaderTick();
        // Stop points becoming armed is taken as the end of the load, so the run halts there,
        // before the program can change the store. The limit of 2000 batches ends a tape that
        // never gets that far.
        for (int tick = 0; tick < 2000 && machine.state.Running && !machine.machine.StopPointsArmed(); ++tick)
            machine.console.RunBatch(100);

        // Uses the same initial orders and Ignore Case setting as the machine, or the two could
        // rightly disagree.
        const TapeCheck check = CheckTape(text, {.initialOrders = io, .ignoreCase = settings.IgnoreCase});
        int compared = 0;
        // Going through the whole store, not one of the two lists, finds words that only the map
        // has and words that only the check has.
        for (int a = 0; a < kStoreSize; ++a) {
            const LoadMap& map = machine.machine.Map();
            if (!map.Has(a)) {
                EXPECT_EQ(check.WordAt(a), nullptr) << "cell " << a;
                continue;
            }
            const LoadedWord* word = check.WordAt(a);
            // The map records the θ that G K writes into cell 42, but the check counts it as no
            // line's word. A tape that stores a word of its own there still has it compared.
            if (io == 2 && a == 42 && !word) continue;  // set by a G K
            ASSERT_NE(word, nullptr) << "cell " << a;
            EXPECT_EQ(word->line, map.At(a).span.line) << "cell " << a;
            EXPECT_EQ(word->first, map.At(a).span.first) << "cell " << a;
            EXPECT_EQ(word->word, map.At(a).word) << "cell " << a;
            ++compared;
        }
        // The end is judged only for tapes whose load finished on the machine; the others have
        // just their cells compared. The count guards against an empty map agreeing with an empty
        // check.
        if (machine.machine.StopPointsArmed()) {
            EXPECT_EQ(check.end, TapeCheckEnd::EndOfLoading) << check.message;
            EXPECT_GT(compared, 0);
        }
    }
    // Without this the test would pass on a folder that holds no tapes.
    EXPECT_GE(tapes, 10);
}

}  // namespace
}  // namespace edsac
