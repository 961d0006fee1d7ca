// edsac-run --debug read from a script: each case a tape, a script and
// the transcript the session prints, reply for reply; and the editing of
// the tape, written back to its file only when asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_tapes.h"
#include "cli/headless_machine.h"
#include "cli/headless_run.h"
#include "cli/trace_buffer.h"
#include "debugger/debug_arguments.h"
#include "debugger/debug_commands.h"
#include "debugger/debug_output.h"
#include "debugger/tape_lines.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Under Initial Orders 2, θ = 64: prints "A" and a new line, writes the
// accumulator (clear) into 72 and stops.
//   64 O 69 F   65 O 70 F   66 O 71 F   67 T 72 F   68 Z F
//   69 A F      70 @ F      71 & F      72 P F
// Line 6 of the tape is the T 8 @ at 67.
constexpr char kTape[] =
    "T 64 K\n"
    "G K\n"
    "O 5 @\n"
    "O 6 @\n"
    "O 7 @\n"
    "T 8 @\n"
    "Z F\n"
    "A F\n"
    "@ F\n"
    "& F\n"
    "P F\n"
    "E Z P F\n";

// Stops on a Z, stores the accumulator (into 69) and stops again: what a
// dial adds to it at the first stop is in the cell.
constexpr char kDialTape[] = "T 64 K\nG K\nZ F\nT 5 @\nZ F\nP F\nP F\nP F\nE Z P F\n";

// Each test gets a directory of its own, made by the constructor and removed by the destructor. A
// test writes its tape with File, runs a whole session inside this process with Debug, then
// compares out, err and, after a write, the bytes that Read gives back.
class DebugCommandLineTest : public ::testing::Test {
protected:
    DebugCommandLineTest() {
        // The process id keeps test programs running at the same time apart, and the test's name
        // keeps the tests of this fixture apart. GoogleTest makes the test current before it
        // constructs the fixture, so the name can be read here.
        dir = fs::temp_directory_path() / ("edsac-debug-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~DebugCommandLineTest() override { fs::remove_all(dir); }

    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        // Binary mode keeps CR LF as given, which the line-break test depends on. The unnamed
        // stream is destroyed at the end of this statement, so the file is flushed and closed
        // before a session opens it. Writing a name again replaces the file, as the script table
        // does with t.txt.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows as a failed
    // comparison with the expected text.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The session's transcript, with the folder's name taken out of it.
    int Debug(std::vector<std::string> args, const std::string& script) {
        args.insert(args.begin(), "--debug");
        // The script stands in for standard input. Running out of it ends the session with status
        // 0, so most scripts here have no quit.
        std::istringstream in(script);
        std::ostringstream o, e;
        const int status = HeadlessRun(args, in, o, e);
        // Both strings are replaced at each call, so a test must compare them before it calls
        // Debug again.
        out = o.str();
        err = e.str();
        const std::string folder = dir.string() + "/";
        // Erases the folder wherever it occurs, searching again from the start until none is left.
        // The slash goes with it, so a reply naming the full path of copy.txt ends up with the
        // bare name. The folder differs from run to run and could not be part of a fixed
        // transcript.
        for (std::size_t at; (at = out.find(folder)) != std::string::npos;) out.erase(at, folder.size());
        return status;
    }

    fs::path dir;
    std::string out, err;
};

// One session of the table: what is on the tape, what is typed and what must come back.
struct ScriptCase {
    const char* name;
    const char* tape;
    // Put before the tape's name on the command line. A --watch or --break here takes its number
    // before the script begins: with --watch 72 as number 1, the script's first break is number 2.
    std::vector<std::string> options;
    const char* script;
    // Compared with the whole standard output, so what the tape prints stands among the replies:
    // the "A" is the machine's, printed before the stop is told.
    const char* transcript;
};

TEST_F(DebugCommandLineTest, ScriptsPrintTheirTranscripts) {
    // Some numbers worked: --break 66 stops at order 358, so back 3 gives 355, and the two step
    // commands return to 358; a further step runs the machine and extends the history to 359. An
    // odd cell's last column is the long number it makes with the even cell below: with 0.25 in 71
    // it rises from 0.25000429153 to 0.25000691478 when 70 is set. Dialling 3 leaves P 3 F, the
    // integer 6, since the address counts in twos.
    const ScriptCase cases[] = {
        {"a line's breakpoint, the line moved by an insert above it, the same order stopped at again",
         kTape,
         {},
         "break 6\n"
         "run\n"
         "insert 6 [the accumulator, clear, into 72]\n"
         "info breakpoints\n"
         "run\n"
         "back\n"
         "who-wrote 72\n"
         "quit\n"
         "print 72\n",
         "Breakpoint 1 on line 6 of t.txt\n"
         "A\n"
         "Breakpoint at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "     6             [the accumulator, clear, into 72]\n"
         "The breakpoint on line 6 is now on line 7\n"
         "1: breakpoint on line 7 of t.txt, at 67\n"
         "A\n"
         "Breakpoint at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "Back 1 order at order 717; next order at 66: O 71 F\n"
         "Cell 72 was written at order 669 by the order at 22: T 72 F (loading tape line 12)\n"},
        {"mistakes are told in a line and the session goes on",
         kTape,
         {},
         "frob\n"
         "re\n"
         "step\n"
         "continue\n"
         "who-wrote 72\n"
         "break 99\n"
         "break 0\n"
         "break x.txt:3\n"
         "break @1024\n"
         "watch\n"
         "print 2000\n"
         "set 64 Q\n"
         "delete 1\n"
         "list 14\n"
         "edit 13 Z F\n"
         "write "
         "no/such/folder/t.txt\n"
         "run\n"
         "goto 5000\n"
         "run extra\n"
         "print 72\n",
         "No such command: frob (try help)\n"
         "Ambiguous command: re (reverse-continue, registers)\n"
         "step: the machine has not been started; run starts it\n"
         "continue: the machine has not been started; run starts it\n"
         "who-wrote: the machine has not run yet; run starts it\n"
         "break: no line 99 on the tape (it has 12)\n"
         "break: \"0\" is not a line (they count from 1)\n"
         "break: no tape named \"x.txt\" is given\n"
         "break: \"1024\" is not an address (0..1023)\n"
         "watch: give an ADDR\n"
         "print: \"2000\" is not an address or a range (0..1023)\n"
         "set: Cannot read \"Q\": the order needs the length letter F or D (such as A 5 F)\n"
         "delete: there are no breakpoints or watches\n"
         "list: no line 14 on the tape (it has 12)\n"
         "edit: no line 13 on the tape (it has 12)\n"
         "write: no/such/folder/t.txt: cannot be written: No such file or directory\n"
         "A\n"
         "Stopped at 68: Z 0 F; jumped from 22 (E 64 F)\n"
         "goto: order 5,000 is not in the history, which holds orders 0 to 361\n"
         "run: takes no arguments (the tapes are the command line's)\n"
         "  72  P 0 F          0   0.000000\n"},
        {"breakpoints and watches keep their numbers",
         kTape,
         {"--watch", "72"},
         "break @66\n"
         "b 6\n"
         "info breakpoints\n"
         "disable 1\n"
         "run\n"
         "continue\n"
         "delete 2\n"
         "enable\n"
         "continue\n"
         "continue\n"
         "info b\n"
         "delete\n"
         "info b\n",
         "Breakpoint 2 at 66\n"
         "Breakpoint 3 on line 6 of t.txt\n"
         "1: watch on 72\n"
         "2: breakpoint at 66\n"
         "3: breakpoint on line 6 of t.txt\n"
         "Disabled 1: watch on 72 (disabled)\n"
         "A\n"
         "Breakpoint at 66: O 71 F; jumped from 22 (E 64 F)\n"
         "Breakpoint at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "Deleted 2: breakpoint at 66\n"
         "Enabled 1: watch on 72\n"
         "Enabled 3: breakpoint on line 6 of t.txt, at 67\n"
         "Cell 72 written by the order at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "Stopped at 68: Z 0 F; jumped from 22 (E 64 F)\n"
         "1: watch on 72\n"
         "3: breakpoint on line 6 of t.txt, at 67\n"
         "Deleted 1: watch on 72\n"
         "Deleted 3: breakpoint on line 6 of t.txt, at 67\n"
         "No breakpoints or watches\n"},
        {"moves through the history, and steps forward through it",
         kTape,
         {"--break", "66"},
         "run\n"
         "back 3\n"
         "step\n"
         "step 2\n"
         "step\n"
         "goto 1,000\n"
         "goto 356\n"
         "reverse-continue\n"
         "reverse-continue\n"
         "reverse-continue\n"
         "back\n",
         "A\n"
         "Breakpoint at 66: O 71 F; jumped from 22 (E 64 F)\n"
         "Back 3 orders at order 355; next order at 22: E 64 F\n"
         "At order 356 of 358; next order at 64: O 69 F\n"
         "At order 358 of 358: Breakpoint at 66: O 71 F; jumped from 22 (E 64 F)\n"
         "Single E.P.; next order at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "goto: order 1,000 is not in the history, which holds orders 0 to 359\n"
         "At order 356 of 359; next order at 64: O 69 F\n"
         "Run Back: at order 0, the start of the history; next order at 0: T 0 F\n"
         "reverse-continue: at order 0, the start of the history: nothing before it\n"
         "reverse-continue: at order 0, the start of the history: nothing before it\n"
         "back: at order 0, the start of the history: nothing before it\n"},
        {"the store and the registers, and a cell set",
         kTape,
         {},
         "run\n"
         "registers\n"
         "print 71..69\n"
         "set 72 -3\n"
         "set 71 0.25\n"
         "set 70 b 5 d\n"
         "print 70..72\n"
         "paper\n",
         "A\n"
         "Stopped at 68: Z 0 F; jumped from 22 (E 64 F)\n"
         "Sequence control  next order at 69, last order at 68\n"
         "Order tank        Z 0 F\n"
         "Accumulator       integer 0, fraction 0.000000000000000000000\n"
         "Multiplier        integer 20480, fraction 0.31250000000\n"
         "Multiplicand      integer -32768, fraction -0.50000000000\n"
         "  69  A 0 F     -16384  -0.250000  -0.24999690056\n"
         "  70  @ 0 F     -57344  -0.875000\n"
         "  71  & 0 F     -32768  -0.500000  -0.49999570847\n"
         "  72  V 1022 D      -3  -0.000046\n"
         "  71  R 0 F      16384   0.250000   0.25000429153\n"
         "  70  B 5 D     -12277  -0.187332\n"
         "  70  B 5 D     -12277  -0.187332\n"
         "  71  R 0 F      16384   0.250000   0.25000691478\n"
         "  72  V 1022 D      -3  -0.000046\n"
         "A\n"},
        {"the tape listed before the load, as loaded, and edited",
         kTape,
         {},
         "list 3\n"
         "break 6\n"
         "run\n"
         "list 6\n"
         "edit 6 T 9 @\n"
         "list 6\n",
         // Before the load the tape check tells the cells; it places no word
         // with G K, where the load map maps θ's cell 42.
         "     1             T 64 K\n"
         "     2             G K\n"
         "     3  64         O 5 @\n"
         "     4  65         O 6 @\n"
         "     5  66         O 7 @\n"
         "     6  67         T 8 @\n"
         "     7  68         Z F\n"
         "     8  69         A F\n"
         "     9  70         @ F\n"
         "    10  71         & F\n"
         "Breakpoint 1 on line 6 of t.txt\n"
         "A\n"
         "Breakpoint at 67: T 72 F; jumped from 22 (E 64 F)\n"
         "     1             T 64 K\n"
         "     2  42         G K\n"
         "     3  64         O 5 @\n"
         "     4  65         O 6 @\n"
         "     5  66         O 7 @\n"
         "*>   6  67         T 8 @\n"
         "     7  68         Z F\n"
         "     8  69         A F\n"
         "     9  70         @ F\n"
         "    10  71         & F\n"
         "*    6  67         T 9 @\n"
         "     1             T 64 K\n"
         "     2             G K\n"
         "     3  64         O 5 @\n"
         "     4  65         O 6 @\n"
         "     5  66         O 7 @\n"
         "*    6  67         T 9 @\n"
         "     7  68         Z F\n"
         "     8  69         A F\n"
         "     9  70         @ F\n"
         "    10  71         & F\n"},
        {"continue at a Z stop dials the next --dial number",
         kDialTape,
         {"--dial", "3"},
         "run\n"
         "continue\n"
         "print 69\n",
         "Stopped at 64: Z 0 F; jumped from 22 (E 64 F)\n"
         "Stopped at 66: Z 0 F; jumped from 22 (E 64 F)\n"
         "  69  P 3 F          6   0.000092   0.00009155273\n"},
        {"without one it goes on as Reset does",
         kDialTape,
         {},
         "run\n"
         "continue\n"
         "print 69\n",
         "Stopped at 64: Z 0 F; jumped from 22 (E 64 F)\n"
         "Stopped at 66: Z 0 F; jumped from 22 (E 64 F)\n"
         "  69  P 0 F          0   0.000000   0.00000000000\n"},
    };
    for (const ScriptCase& c : cases) {
        std::vector<std::string> args = c.options;
        args.push_back(File("t.txt", c.tape));
        // EXPECT lets the remaining cases run after a failure. The status is 0 even for the script
        // full of mistakes: a refused command does not fail the session.
        EXPECT_EQ(Debug(args, c.script), 0) << c.name;
        EXPECT_EQ(out, c.transcript) << c.name;
        // Replies to mistakes belong to the transcript on standard output, so the error stream
        // stays empty.
        EXPECT_EQ(err, "") << c.name;
    }
}

TEST_F(DebugCommandLineTest, HelpListsEveryCommandALine) {
    ASSERT_EQ(Debug({File("t.txt", kTape)}, "help\n"), 0);
    std::string expected;
    // Built from the same lines the command prints, so this comparison proves the printing; the
    // names themselves are checked by the list below.
    for (const std::string& line : DebugCommands::HelpLines()) expected += line + "\n";
    EXPECT_EQ(out, expected);
    // The added break lets the first line of the help be found in the same way as the others, by a
    // break followed by the command.
    out = "\n" + out;
    // A list kept by hand: renaming or removing a command means changing it here too. Looking for
    // the name straight after a break stops a mention inside another command's description from
    // counting.
    for (const char* command :
         {"break", "watch", "delete",           "disable", "enable",    "info",  "run",       "continue",
          "step",  "back",  "reverse-continue", "goto",    "who-wrote", "print", "registers", "set",
          "list",  "edit",  "insert",           "write",   "paper",     "help",  "quit"})
        EXPECT_NE(out.find(std::string("\n") + command), std::string::npos) << command;
}

TEST_F(DebugCommandLineTest, AnEditReachesTheFileOnlyByWriteWithItsLineBreaks) {
    const std::string original = "T 64 K\r\nG K\r\nZ F\r\nE Z P F\r\n";
    const std::string tape = File("t.txt", original);
    // An order put before the Z moves it on: the run loads the text edited.
    ASSERT_EQ(Debug({tape}, "insert 3 A 5 F\nrun\n"), 0);
    // The new order takes 64 and pushes the Z to 65, where the run stops, so the run used the
    // edited text while the file still held the old one.
    EXPECT_EQ(out,
              "     3  64         A 5 F\n"
              "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n");
    EXPECT_EQ(Read("t.txt"), original) << "the file is left until write";

    // The text is what follows the line's number and a space.
    ASSERT_EQ(Debug({tape},
                    "edit 3   [stop] Z F\ninsert 1 [a first line]\nwrite\nwrite " + (dir / "copy.txt").string() + "\n"),
              0);
    // Of the three spaces after "edit 3" the first separates and the other two are kept as text.
    // The line inserted at the top takes CR LF like its neighbours, and the count goes from 4 to
    // 5.
    const std::string edited = "[a first line]\r\nT 64 K\r\nG K\r\n  [stop] Z F\r\nE Z P F\r\n";
    EXPECT_EQ(out,
              "     3  64           [stop] Z F\n"
              "     1             [a first line]\n"
              "Wrote t.txt (5 lines)\n"
              "Wrote copy.txt (5 lines)\n");
    // A write without a name goes back to the tape's own file; the one with a name leaves the same
    // bytes in the copy.
    EXPECT_EQ(Read("t.txt"), edited);
    EXPECT_EQ(Read("copy.txt"), edited);
}

// Debug cannot be used here, since --debug refuses a tape from standard input, so the session's
// parts are put together by hand. They are declared in the order they are needed: each object is
// made after those passed to it and destroyed before them.
TEST_F(DebugCommandLineTest, ATapeReadFromStandardInputIsWrittenOnlyToAFileNamed) {
    RunOptions o;
    o.tapes = {"-"};
    RunInputs inputs;
    // The text is supplied directly beside the name "-", so nothing is read from the real standard
    // input.
    inputs.tapes = {kTape};
    std::ostringstream text;
    TraceBuffer messages(text);
    HeadlessMachine machine(o, inputs, messages, SystemWallClock(), MachineUse::kDebugger);
    DebugOutput output(text, messages);
    DebugCommands commands(machine, o, output);
    // Obey takes one command without a script around it; the replies collect in text and are
    // compared together at the end.
    commands.Obey("edit 1 T 65 K");
    commands.Obey("write");
    commands.Obey("write -");
    commands.Obey("write " + (dir / "kept.txt").string());
    // The folder is not taken out of this text as Debug would do, so the full path is expected.
    EXPECT_EQ(text.str(),
              "     1             T 65 K\n"
              "write: the tape was read from standard input: give a FILE to write it to\n"
              "write: - is standard input, not a file: give a FILE\n"
              "Wrote " +
                  (dir / "kept.txt").string() + " (12 lines)\n");
    // The first six characters, "T 64 K", are replaced; the rest, beginning with that line's
    // break, must be unchanged.
    EXPECT_EQ(Read("kept.txt"), "T 65 K" + std::string(kTape).substr(6));
}

TEST_F(DebugCommandLineTest, WithTheDebuggerAStandardInputTapeAndABatchOptionAreUsageErrors) {
    const std::string tape = File("t.txt", kTape);
    // The first two would take the tape or the image from the stream the commands come from. The
    // other two ask for a batch report about the history.
    const std::vector<std::vector<std::string>> cases = {
        {"-"}, {"--image", "-"}, {"--history", "--back", "5", tape}, {"--history", "--last-writer", "72", tape}};
    for (const auto& args : cases) {
        // Status 2 with nothing on standard output shows that the run in the script was not
        // obeyed.
        EXPECT_EQ(Debug(args, "run\n"), 2) << args.front();
        EXPECT_EQ(out, "") << args.front();
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(err.rfind("edsac-run: ", 0), 0u) << err;
    }
}

TEST(TapeLines, KeepTheBreaksOfTheText) {
    struct Case {
        const char* text;
        // A break ends a line and does not begin another: "A\nB\n" has 2 lines, as "A\r\nB" has,
        // and an empty text has none. An empty line between two breaks does count.
        int count;
        const char* afterInsertAtEnd;  // "Z F" after the last line
    };
    // The added line takes the kind of break the text uses, or \n if the text is empty. Where the
    // last line has no break, as in "A\r\nB", the old last line gains one and the new last line
    // goes without.
    const Case cases[] = {
        {"", 0, "Z F\n"},
        {"A\nB\n", 2, "A\nB\nZ F\n"},
        {"A\r\nB", 2, "A\r\nB\r\nZ F"},
        {"A\rB\r", 2, "A\rB\rZ F\r"},
        {"A\n\nB\n", 3, "A\n\nB\nZ F\n"},
        {"A\r\n\r\n", 2, "A\r\n\r\nZ F\r\n"},
    };
    for (const Case& c : cases) {
        TapeLines lines(c.text);
        EXPECT_EQ(lines.Count(), c.count) << c.text;
        EXPECT_EQ(lines.Text(), c.text) << "split and joined again";
        // Passing the count as the position puts the line after the existing ones: 2 for a tape of
        // two lines, 0 for an empty one.
        lines.Insert(lines.Count(), "Z F");
        EXPECT_EQ(lines.Text(), c.afterInsertAtEnd) << c.text;
    }
}

TEST(DebugArguments, CountsAddressesAndRanges) {
    struct Count {
        const char* text;
        std::optional<std::uint64_t> value;
    };
    // Commas are accepted only as complete groups of three, so "1,23" and "1234,567" are refused.
    // Twenty nines exceed the largest 64-bit value, about 1.8 times 10 to the 19th, and must give
    // no value instead of a wrapped one.
    const Count counts[] = {{"0", 0},
                            {"1234", 1234},
                            {"1,234", 1234},
                            {"12,345,678", 12345678},
                            {"1,23", {}},
                            {",123", {}},
                            {"1234,567", {}},
                            {"", {}},
                            {"-1", {}},
                            {"5x", {}},
                            {"99999999999999999999", {}}};
    for (const Count& c : counts) EXPECT_EQ(ParseCount(c.text), c.value) << c.text;

    struct Range {
        const char* text;
        bool ok;
        int first, last;
    };
    // Both ends belong to the range, and ends given backwards are put in order: "70..64" gives 64
    // to 70. A single address is a range of one. 1023 is the last cell, a missing end is refused,
    // and commas, allowed in counts, are not allowed in addresses.
    const Range ranges[] = {{"64", true, 64, 64},       {"64..70", true, 64, 70}, {"70..64", true, 64, 70},
                            {"1023", true, 1023, 1023}, {"1024", false, 0, 0},    {"64..", false, 0, 0},
                            {"..64", false, 0, 0},      {"1,000", false, 0, 0}};
    for (const Range& r : ranges) {
        const auto range = ParseAddressRange(r.text);
        // ASSERT ends the test on a mismatch, so the comparisons below read the range only when
        // there is one; the expected refusals are skipped by the next line.
        ASSERT_EQ(range.has_value(), r.ok) << r.text;
        if (!range) continue;
        EXPECT_EQ(range->first, r.first) << r.text;
        EXPECT_EQ(range->last, r.last) << r.text;
    }
}

}  // namespace
}  // namespace edsac
