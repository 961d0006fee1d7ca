/*
 * Runs HeadlessRun in-process with argument lists and two string streams, then checks the exit
 * status, the paper on standard output, the messages on standard error and, where asked for, the
 * JSON state file. Programs arrive as tape text read by the initial orders, or as store images of
 * "address value" lines that skip the load. The fixture gives each test its own folder, and its
 * helpers write the inputs, run the command and read back the state, with the latest run's two
 * outputs kept in shared members. The last test instead starts the built program through a shell,
 * to cover the path from the process's arguments to its exit status.
 */
#include "cli/headless_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
protected:
    // The process id and the test's name together make the folder unique, so test processes
    // running side by side do not delete each other's files. The test's name can be asked for here
    // because gtest builds the fixture while that test is current.
    HeadlessRunTest() {
        dir = fs::temp_directory_path() / ("edsac-run-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~HeadlessRunTest() override { fs::remove_all(dir); }

    // Binary mode keeps line ends, NUL and other odd bytes exactly as the test gives them. The
    // temporary stream closes at the end of its statement, so the file is complete before its path
    // is handed on.
    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Overwrites out and err on every call; a test that compares two runs must copy the first
    // run's text before it starts the second.
    int Run(std::vector<std::string> args) {
        std::ostringstream o, e;
        const int status = HeadlessRun(args, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
    // Reads the state left by the last run that was given StatePath(). If the file cannot be
    // opened the result is an empty string, so a search for a field in it fails instead of passing
    // by accident.
    std::string State() {
        std::ifstream in(dir / "state.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string StatePath() const { return (dir / "state.json").string(); }

    fs::path dir;
    std::string out, err;
};

TEST_F(HeadlessRunTest, UsageErrorsAndUnreadableFiles) {
    const std::string good = File("good.txt", "T64K GK ZF EZPF");
    const std::string printing = File("printing.txt", "T64K GK O3@ ZF PF EZPF");  // output would show a run
    // The bad line is the fourth: the header comment and the blank line count towards the line
    // number in the message, though they hold no cell.
    const std::string badImage = File("bad.img", "# header\n0 1\n\n5 x\n");
    // 262144 is 2^18, one more than 18 bits can hold.
    const std::string bigValue = File("big.img", "3 262144\n");
    const std::string oddSandwich = File("odd.img", "2 262143\n3 131072\n");
    const std::string badAddress = File("addr.img", "1024 0\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--frobnicate", good}, "unknown option --frobnicate"},
        {{"--initial-orders", "3", good}, "--initial-orders"},
        {{"--initial-orders"}, "--initial-orders"},
        {{"--max-orders", "many", good}, "--max-orders"},
        {{"--max-orders", "-1", good}, "--max-orders"},
        {{"--dial", "0", good}, "--dial"},
        {{"--dial", "11", good}, "--dial"},
        {{"--dial", "1,,2", good}, "--dial"},
        {{"--start", "5", good}, "--start goes with --image"},
        {{"--image", badImage, "--start", "1024"}, "--start"},
        {{(dir / "missing.txt").string()}, "missing.txt: cannot be read"},
        {{dir.string()}, "is a directory"},
        {{"--image", badImage}, "bad.img:4: expected two decimal numbers"},
        {{"--image", bigValue}, "big.img:1: value 262144 is not in 0..262143"},
        {{"--image", oddSandwich}, "odd.img:2: odd address 3"},
        {{"--image", badAddress}, "addr.img:1: address 1024"},
        {{"--image", (dir / "none.img").string()}, "none.img: cannot be read: No such file or directory"},
        {{"--image", File("dup.img", "5 1\n6 2\r7 3\r\n5 4\n")}, "dup.img:4: address 5 already given on line 1"},
        {{"--image", File("huge.img", "1 99999999999999999999\n")},
         "huge.img:1: number 99999999999999999999 is out of range"},
        {{"--image", badImage, "--image", badImage}, "--image given twice"},
        {{"--max-orders", "99999999999999999999999", good}, "--max-orders 99999999999999999999999 is out of range"},
        {{"/dev/zero"}, "/dev/zero: larger than 64 MiB"},
        {{"--state", (dir / "none" / "s.json").string(), printing}, "s.json: cannot be written: No such file"},
        {{"--state", dir.string(), printing}, ": cannot be written: is a directory"},
        {{"--state", File("plain", "a file") + "/s.json", printing}, "s.json: cannot be written: Not a directory"},
        {{"--listing"}, "--listing takes a file"},
        {{"--break", "1024", good}, "--break takes addresses 0..1023 separated by commas; \"1024\" is not one"},
        {{"--watch", "5,x", good}, "--watch takes addresses 0..1023 separated by commas; \"x\" is not one"},
        {{"--break", "1,,2", good}, "\"\" is not one"},
        {{"--watch", "-1", good}, "\"-1\" is not one"},
        {{"--break", "99999999999", good}, "\"99999999999\" is not one"},
        {{"--watch"}, "--watch takes addresses 0..1023"},
        {{"--max-orders=many", good}, "--max-orders takes a whole number"},
        {{"--initial-orders=", good}, "--initial-orders takes 1 or 2"},
        {{"--trace=yes", good}, "--trace takes no value"},
        {{"--help=x"}, "--help takes no value"},
        {{"--bogus=1", good}, "unknown option --bogus"},
        {{"--=x", good}, "unknown option --"},
        // Standard input is read only when asked for.
        {{}, "edsac-run: no TAPE given (name - to read the tape from standard input)\n"},
        {{"--trace"}, "no TAPE given"},
        // The error's own line, then where to read more: not the whole usage.
        {{"--bogus", good}, "edsac-run: unknown option --bogus\nTry 'edsac-run --help'.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), kExitUsage) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << "stderr was: " << err;
        EXPECT_EQ(err.find("usage:"), std::string::npos) << err;
        // Empty output matters most for the rows that use the printing tape: a result file that
        // cannot be written has to be reported before the program prints anything.
        EXPECT_TRUE(out.empty());
    }
}

// "--name=value" gives the run "--name value" gives, whatever the value holds.
TEST_F(HeadlessRunTest, AValueAfterAnEqualsSignIsTheValueAfterTheName) {
    const std::string loop = File("loop.txt", "T64K GK\nA5F\nE@\nEZPF");
    struct Case {
        std::vector<std::string> joined, apart;
    };
    const Case cases[] = {
        {{"--max-orders=500", loop}, {"--max-orders", "500", loop}},
        {{"--break=66,65", loop}, {"--break", "66,65", loop}},
        {{"--break-line=" + loop + ":3", loop}, {"--break-line", loop + ":3", loop}},
        {{"--initial-orders=2", "--max-orders=7", "--listing=-", loop},
         {"--initial-orders", "2", "--max-orders", "7", "--listing", "-", loop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined.front());
        const int joinedStatus = Run(c.joined);
        // Copied now, because the second Run replaces both members.
        const std::string joinedOut = out, joinedErr = err;
        EXPECT_EQ(joinedStatus, Run(c.apart));
        // Without this check, two runs refused with the same message would count as equal.
        EXPECT_NE(joinedStatus, kExitUsage) << joinedErr;
        EXPECT_EQ(joinedOut, out);
        EXPECT_EQ(joinedErr, err);
    }
}

TEST_F(HeadlessRunTest, VersionIsTheProjectsOnStandardOutput) {
    EXPECT_EQ(Run({"--version"}), 0);
    // EDSAC_VERSION has to be a string literal, since it is joined to its neighbours by the
    // compiler; the expected text then follows the project's version by itself.
    EXPECT_EQ(out, "edsac-run " EDSAC_VERSION "\n");
    EXPECT_TRUE(err.empty());
}

// The addresses follow from the tapes. T64K GK loads from 64, so in the first case A5F is at 64,
// ZF at 65, and EZPF enters at 64: the stop is at 65. The Initial Orders 1 tape fills cells 31 to
// 34, its first order T35S naming the cell after the last, so ZS stops at 34. A lower-case letter
// is illegal unless --ignore-case is given, as the "u" and "t64k" cases show.
TEST_F(HeadlessRunTest, ExitStatusAndStopByHowTheMachineStopped) {
    struct Case {
        std::string tape;
        std::vector<std::string> options;
        int status;
        std::string stop;
        std::string stderrText;
    };
    // The run's last line tells the stop as the workbench does; the last
    // jump is Initial Orders 2's into the program, planted at 22, or, for
    // the tapes that end within the loader, its own (IO2 at 26, IO1 at 14).
    const Case cases[] = {
        {"T64K GK A5F ZF EZPF", {}, kExitStopOrder, "Z", "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n"},
        {"T64K GK XF PF EZPF",
         {},
         kExitNoOrder,
         "no-order",
         "Stopped at 65: P 0 F names no order; jumped from 22 (E 64 F)\n"},
        {"T64K GK XF E@ EZPF",
         {"--max-orders", "5000"},
         kExitOrderLimit,
         "limit",
         "Order limit reached; next order at 65: E 64 F; jumped from 65 (E 64 F)\n"},
        {"T64K GK A5F",
         {},
         kExitEndOfTape,
         "end-of-tape",
         "End of input tape encountered\n"
         "Stopped at 34: I 40 D reached the end of the tape; jumped from 26 (E 34 F)\n"},
        {"T64K GK\n\nA5F u",
         {},
         kExitIllegalCharacter,
         "illegal-character",
         "Illegal character on line number 3\n\r[\"u\" ASCII value 117]\n"
         "Stopped at 34: I 40 D read an illegal character; jumped from 26 (E 34 F)\n"},
        {"t64k gk zf ezpf", {"--ignore-case"}, kExitStopOrder, "Z", "Stopped at 64: Z 0 F; jumped from 22 (E 64 F)\n"},
        {"T35S A5S T6L ZS",
         {"--initial-orders", "1"},
         kExitStopOrder,
         "Z",
         "Stopped at 34: Z 0 S; jumped from 14 (E 21 S)\n"},
    };
    for (const auto& c : cases) {
        auto args = c.options;
        args.insert(args.end(), {"--state", StatePath(), File("tape.txt", c.tape)});
        EXPECT_EQ(Run(args), c.status) << c.tape;
        // The whole of standard error is compared, so an extra or repeated message fails as well
        // as a wrong one.
        EXPECT_EQ(err, c.stderrText) << c.tape;
        EXPECT_NE(State().find("\"stop\": \"" + c.stop + "\""), std::string::npos) << c.tape;
    }
}

TEST_F(HeadlessRunTest, StateJsonHoldsTheWholeMachine) {
    ASSERT_EQ(Run({"--state", StatePath(), File("t.txt", "T64K GK A5F T6D ZF EZPF")}), kExitStopOrder);
    const std::string s = State();
    // Each text runs on to the comma after the value, so 203 cannot be matched by 2030. The
    // program is A5F at 64, T6D at 65 and ZF at 66, which gives order_address 66 and sct one
    // further on. tape_position counts from 1: after the 23 characters of this tape it is 24.
    for (const char* field :
         {"\"orders\": 203,", "\"sim_time\": 47825,", "\"sct\": 67,", "\"order_address\": 66,",
          "\"order_tank\": 53248,", "\"jumped_from\": 22,", "\"accumulator\": [0, 0, 0, 0],",
          "\"multiplier\": [20480, 0],", "\"last_output_code\": 0,", "\"running\": false,", "\"halted\": true,",
          "\"resumable\": true,", "\"tape_position\": 24,", "\"tape_line\": 0,"})
        EXPECT_NE(s.find(field), std::string::npos) << field << " in " << s.substr(0, 400);
    const auto store = s.find("\"store\": [");
    ASSERT_NE(store, std::string::npos);
    const std::string cells = s.substr(store);
    // 1024 cells need 1023 commas between them. The count runs to the end of the file, so it also
    // requires the store to be the last field.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), ','), 1023);
    EXPECT_NE(cells.find("[0, 17, 2, 28676,"), std::string::npos) << "cell 1 holds the tape's last letter code";
}

TEST_F(HeadlessRunTest, AFolderThatCannotBeWrittenIsFoundBeforeTheRun) {
    const fs::path folder = dir / "read-only";
    fs::create_directories(folder);
    // Read and search permission stay on so that the fixture's remove_all can still list the
    // folder; being empty, it can then be removed through its writable parent.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes whatever the permissions say; there is then no
    // read-only folder to try.
    if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user that may write anywhere";
    const std::string printing = File("printing.txt", "T64K GK O3@ ZF PF EZPF");
    for (const char* option : {"--state", "--listing"}) {
        EXPECT_EQ(Run({option, (folder / "result").string(), printing}), kExitUsage) << option;
        EXPECT_NE(err.find("result: cannot be written: Permission denied"), std::string::npos) << err;
        EXPECT_EQ(out, "") << option << ": the run began";
    }
}

TEST_F(HeadlessRunTest, StateJsonKeepsEachRegisterInItsOwnField) {
    // 0: H 100 D (multiplier := the pair 100, 101)   1: A 102 F   2: Z F
    // The multiplier's low part keeps cell 100's sandwich digit; the
    // multiplicand is the short word 102 that A read.
    const std::string image = File("p.img", "0 86217\n1 114892\n2 53248\n100 131077\n101 9\n102 11\n");
    // With no --start the run begins at 0 and takes three orders. H 100 D puts cell 101, 9, in the
    // first part of the multiplier and cell 100 in the second: 131077 is the sandwich digit 131072
    // plus 5. A 102 F leaves 11 in both the multiplicand and the accumulator. Nothing jumps, so
    // jumped_from is null.
    ASSERT_EQ(Run({"--image", image, "--state", StatePath()}), kExitStopOrder);
    const std::string s = State();
    for (const char* field :
         {"\"multiplier\": [9, 131077],", "\"multiplicand\": [11, 0],", "\"accumulator\": [11, 0, 0, 0],",
          "\"order_tank\": 53248,", "\"sct\": 3,", "\"order_address\": 2,", "\"orders\": 3,", "\"jumped_from\": null,"})
        EXPECT_NE(s.find(field), std::string::npos) << field << " in " << s.substr(0, 400);
}

TEST_F(HeadlessRunTest, TraceLinesNameTheOrderAboutToBeObeyedAndItsAddress) {
    // Each line: the order's address, its letter, address and length, the
    // accumulator's four parts and the time before it is obeyed.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> lines;  // the first lines of the trace
    };
    // 10: A 20 F   11: E 14 F (jumps: the accumulator is positive)   12, 13: Z F
    // 14: T 21 F   15: Z F   20: 3
    const std::string jumps = File("j.img", "10 114728\n11 12316\n12 53248\n13 53248\n14 20522\n15 53248\n20 3\n");
    const Case cases[] = {
        {"a jump in an image",
         {"--image", jumps, "--start", "10"},
         {"10 A 20 F acc 0 0 0 0 t 0", "11 E 14 F acc 3 0 0 0 t 15", "14 T 21 F acc 3 0 0 0 t 30",
          "15 Z 0 F acc 0 0 0 0 t 45"}},
        // Initial Orders 2 begins T 0 F, E 20 F and jumps to H 8 F, A 40 F;
        // the load took 41 ticks of 1000.
        {"the initial orders",
         {"--max-orders", "4", File("t.txt", "T64K GK ZF EZPF")},
         {"0 T 0 F acc 0 0 0 0 t 41000", "1 E 20 F acc 0 0 0 0 t 41015", "20 H 8 F acc 0 0 0 0 t 41030",
          "21 A 40 F acc 0 0 0 0 t 41045"}},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.push_back("--trace");
        // The status is not checked here because the cases end differently, one at a stop order
        // and one at the order limit.
        Run(args);
        std::istringstream trace(err);
        std::vector<std::string> lines;
        // The size is tested before getline, so reading ends after the expected number of lines
        // and the stop's line is left out. A trace that is too short gives a shorter vector and
        // fails the comparison.
        for (std::string line; lines.size() < c.lines.size() && std::getline(trace, line);) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST_F(HeadlessRunTest, OrderLimitCountsEveryOrderAndLeavesTheFlags) {
    const std::string tape = File("t.txt", "T64K GK XF E@ EZPF");  // loops for ever
    // A limit of 0 is a real limit and not "no limit": the tape is loaded, no order is obeyed, and
    // the machine is left running and not halted, unlike after a Z order.
    ASSERT_EQ(Run({"--max-orders", "0", "--state", StatePath(), tape}), kExitOrderLimit);
    std::string s = State();
    EXPECT_NE(s.find("\"orders\": 0,"), std::string::npos);
    EXPECT_NE(s.find("\"running\": true,"), std::string::npos);
    EXPECT_NE(s.find("\"halted\": false,"), std::string::npos);
    EXPECT_NE(s.find("\"sim_time\": 41000,"), std::string::npos) << "the load itself is not obeying";

    // The initial orders' own orders count towards the 1000. The program's loop is two orders
    // long, X F at 64 and E 64 F at 65, so the parity of the orders left after loading decides
    // which is next; a change in the loader's count could turn 65 into 64.
    ASSERT_EQ(Run({"--max-orders", "1000", "--state", StatePath(), "--trace", tape}), kExitOrderLimit);
    EXPECT_NE(State().find("\"orders\": 1000,"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1001) << "one trace line per order, and the stop's";
    // The search starts before the final newline, so it finds the end of the line before the last,
    // and the text after that is the stop's line.
    EXPECT_EQ(err.substr(err.rfind('\n', err.size() - 2) + 1),
              "Order limit reached; next order at 65: E 64 F; jumped from 65 (E 64 F)\n");
}

// A jump gone wrong, as the user meets it: the stop's line and the state
// file both say where the machine jumped from; a jump not taken is not one.
TEST_F(HeadlessRunTest, TheLastJumpTakenIsToldAndKept) {
    struct Case {
        const char* what;
        std::string image;
        int status;
        std::string stopLine;
        std::string jumpedFrom;
    };
    // 65536 is the sign digit of a 17-bit word, so in the first case A 20 F makes the accumulator
    // negative and G jumps to 30; the word there, 17, is 8 * 2 + 1, or P 8 D. In the second the
    // accumulator is 3: E at 11 jumps to 14, G at 14 does not, and jumped_from must stay 11
    // although G was the later order.
    const Case cases[] = {
        // 10: A 20 F   11: G 30 F   20: a negative number   30: P 8 D
        {"a jump to a word that names no order", "10 114728\n11 110652\n20 65536\n30 17\n", kExitNoOrder,
         "Stopped at 30: P 8 D names no order; jumped from 11 (G 30 F)\n", "11"},
        // 10: A 20 F   11: E 14 F (taken)   12: Z F   14: G 10 F (not taken)   15: Z F
        {"the jump taken, not the one after it", "10 114728\n11 12316\n12 53248\n14 110612\n15 53248\n20 3\n",
         kExitStopOrder, "Stopped at 15: Z 0 F; jumped from 11 (E 14 F)\n", "11"},
        // 10: A 20 F   11: G 10 F (not taken)   12: Z F
        {"no jump taken", "10 114728\n11 110612\n12 53248\n20 3\n", kExitStopOrder, "Stopped at 12: Z 0 F\n", "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"--image", File("j.img", c.image), "--start", "10", "--state", StatePath()}), c.status)
            << c.what;
        EXPECT_EQ(err, c.stopLine) << c.what;
        // The comma and newline close the value, so 11 cannot be matched by a longer number such
        // as 110.
        EXPECT_NE(State().find("\"jumped_from\": " + c.jumpedFrom + ",\n"), std::string::npos) << c.what;
    }
}

TEST_F(HeadlessRunTest, TheNextTapeContinuesAfterTheEndOfTheFirst) {
    const std::string first = File("a.txt", "T64K GK A5F\n");
    const std::string second = File("b.txt", "ZF EZPF");
    // The first tape ends while the loader still wants characters, and loading goes on with the
    // second: A5F is at 64 and ZF at 65, as from a single tape. The position belongs to the second
    // tape alone, 7 characters and so 8.
    ASSERT_EQ(Run({"--state", StatePath(), first, second}), kExitStopOrder);
    EXPECT_EQ(err, "End of input tape encountered\nStopped at 65: Z 0 F; jumped from 22 (E 64 F)\n")
        << "the continued stop still reports";
    EXPECT_NE(State().find("\"tape_position\": 8,"), std::string::npos) << "the second tape, rewound";

    // With no tape left the end becomes the run's stop. Each tape that runs out adds its own
    // message, but the "Stopped at" line comes once.
    EXPECT_EQ(Run({first, first}), kExitEndOfTape);
    EXPECT_EQ(err,
              "End of input tape encountered\nEnd of input tape encountered\n"
              "Stopped at 34: I 40 D reached the end of the tape; jumped from 26 (E 34 F)\n");
}

TEST_F(HeadlessRunTest, ImageRunsWithTheDialAndTapeInput) {
    // 0: Z   1: T 100 F   2: I 101 F   3: Z
    const std::string image =
        File("prog.img", "# dial, store, read, stop\n10 53248\n11 20680 # T 100 F\n12 32970\n13 53248\n");
    // The bracketed comment is passed over, so the read order gets Q, yet its characters still
    // count in the tape's position: 13 characters leave it at 14.
    const std::string tape = File("in.txt", "[a comment] Q");
    // The dial's number arrives doubled, in the address field's place; both
    // ends of its range are taken.
    struct Dialled {
        const char* number;
        long cell;
    };
    for (const Dialled d : {Dialled{"5", 10}, Dialled{"1", 2}, Dialled{"10", 20}}) {
        ASSERT_EQ(Run({"--image", image, "--start", "10", "--dial", d.number, "--state", StatePath(), tape}),
                  kExitStopOrder)
            << err;
        const std::string s = State();
        EXPECT_NE(s.find("\"sim_time\": 260,"), std::string::npos) << "no initial orders: time starts at 0";
        EXPECT_NE(s.find("\"orders\": 4,"), std::string::npos);
        EXPECT_NE(s.find("\"resumable\": true,"), std::string::npos);
        EXPECT_NE(s.find("\"tape_position\": 14,"), std::string::npos);
        // Cell 100 holds the dialled number, cell 101 the code of Q.
        const auto store = s.find("\"store\": [");
        std::vector<long> cells;
        // 10 is the length of the searched text "store": [ with its quotes, so the stream starts
        // at the first cell.
        std::stringstream in(s.substr(store + 10));
        // After each number ignore(2) skips the comma and space. After the last one it skips the
        // closing bracket and what follows, and the next read finds no number and ends the loop.
        for (long v; in >> v; in.ignore(2)) cells.push_back(v);
        // Must stop the test on failure, as the cells are indexed directly below.
        ASSERT_EQ(cells.size(), 1024u);
        EXPECT_EQ(cells[100], d.cell) << "--dial " << d.number;
        EXPECT_EQ(cells[101], 1);
    }

    // Without a tape the position stays at its starting value, 1, and the single Z accounts for 15
    // units of time.
    ASSERT_EQ(Run({"--image", File("z.img", "0 53248\n"), "--state", StatePath()}), kExitStopOrder);
    EXPECT_NE(State().find("\"tape_position\": 1,"), std::string::npos);
    EXPECT_NE(State().find("\"sim_time\": 15,"), std::string::npos);
}

TEST_F(HeadlessRunTest, OutputIsThePaperInUtf8WithoutAFinalNewline) {
    // Prints figure shift, the pound sign, CR, LF, letter shift, A; then stops.
    const std::string tape = File("p.txt", "T64K GK O8@ O9@ O10@ O11@ O12@ O13@ ZF P F #F HF @F &F *F AF EZPF");
    ASSERT_EQ(Run({tape}), kExitStopOrder);
    // The first two bytes are the pound sign in UTF-8, which is H in figure shift. The shifts
    // print nothing, and CR with LF gives one newline.
    EXPECT_EQ(out, "\xc2\xa3\nA");
    ASSERT_EQ(Run({"--literal", tape}), kExitStopOrder);
    // With --literal each character printed appears as its own tape symbol, shifts included, and
    // the line feed adds a newline after its &.
    EXPECT_EQ(out, "#H@&\n*A");
}

TEST_F(HeadlessRunTest, HostileTapesEndWithTheIllegalCharacterMessage) {
    // 50 MiB is below the 64 MiB limit on a file, so the tape is read and run and not refused for
    // its size.
    std::string random(50 * 1024 * 1024, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (auto& c : random) c = static_cast<char>(rng());
    random[0] = '\x01';  // certainly illegal, whatever the generator gave
    struct Case {
        std::string name;
        std::string text;
        std::string byte;
    };
    // The NUL case passes the length, 7, because a plain C string would end at the NUL. In the
    // others the G after the escape is not a hex digit, so the escape ends where it should.
    const Case cases[] = {
        {"random.bin", random, "\\x01\" ASCII value 1]"},
        {"nul.txt", std::string("T64K\0GK", 7), "\\x00\" ASCII value 0]"},
        {"fe.txt", "T64K\xfeGK", "\\xFE\" ASCII value 254]"},
        // The bytes just outside printable ASCII, on either side.
        {"1f.txt", "T64K\x1fGK", "\\x1F\" ASCII value 31]"},
        {"7f.txt", "T64K\x7fGK", "\\x7F\" ASCII value 127]"},
        {"80.txt", "T64K\x80GK", "\\x80\" ASCII value 128]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({File(c.name, c.text)}), kExitIllegalCharacter) << c.name;
        EXPECT_NE(err.find("Illegal character on line number 1\n\r[\"" + c.byte), std::string::npos) << c.name;
        // The offending byte must appear as an escape such as \xFE and never raw. Where char is
        // signed, bytes from 0x80 up are negative and fail the first comparison; where it is
        // unsigned they fail the second.
        const bool text = std::all_of(err.begin(), err.end(),
                                      [](char ch) { return (ch >= 0x20 && ch < 0x7f) || ch == '\n' || ch == '\r'; });
        EXPECT_TRUE(text) << c.name << ": standard error holds a byte that is not text";
    }
}

TEST(EdsacRunExecutable, ExitStatusAndStandardOutputOfTheRealProgram) {
    const auto tape = fs::temp_directory_path() / "edsac-run-exe-test.txt";
    // O3@ and O4@ at 64 and 65 print the words at 67 and 68, P F and X F, with no figure shift
    // before them, so the paper is "PX".
    std::ofstream(tape) << "T64K GK O3@ O4@ ZF PF XF EZPF\n";
    // The relative path means the test has to run in the folder that holds edsac-run. The quotes
    // keep a temporary folder with spaces in its name as one argument for the shell.
    const std::string command = "./edsac-run '" + tape.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[256];
    // Reads to the end of the output before pclose, so the program is not cut off while still
    // writing, and the tape is removed only after it has exited.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int status = ::pclose(pipe);
    fs::remove(tape);
    EXPECT_EQ(text, "PX");
    // pclose gives a wait status, not an exit status; WEXITSTATUS means something only once
    // WIFEXITED has held.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace edsac
