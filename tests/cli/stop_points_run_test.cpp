// Breakpoints and watches through edsac-run: the stop, its exit status, its
// message and the fields it adds to the state file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/headless_run.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Store images of small programs; each word is function code x 4096 +
// address x 2 + length.
// 0: A 100 F   1: T 101 F   2: Z F   100: 7
constexpr char kAddAndStore[] = "0 114888\n1 20682\n2 53248\n100 7\n";
// 0: I 102 F   1: Z F
constexpr char kReadOne[] = "0 32972\n1 53248\n";
// 0: T 100 D   1: Z F   (the accumulator is clear: a long zero)
constexpr char kStoreLong[] = "0 20681\n1 53248\n100 5\n101 6\n";
// 0: Z F   1: Z F
constexpr char kTwoStops[] = "0 53248\n1 53248\n";
// 0: Z F   1: X F   2: Z F
constexpr char kStopsApart[] = "0 53248\n1 106496\n2 53248\n";
// 0: I 100 F   1: I 101 F   2: Z F
constexpr char kReadTwo[] = "0 32968\n1 32970\n2 53248\n";

class StopPointRunTest : public ::testing::Test {
protected:
    StopPointRunTest() {
        dir = fs::temp_directory_path() / ("edsac-stop-point-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~StopPointRunTest() override { fs::remove_all(dir); }

    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Runs with the state file, which `json` then holds.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--state", (dir / "state.json").string()});
        std::ostringstream o, e;
        const int status = HeadlessRun(args, o, e);
        err = e.str();
        std::ifstream in(dir / "state.json");
        std::stringstream s;
        s << in.rdbuf();
        json = s.str();
        return status;
    }
    // The integer field `key`, or -1 when there is none.
    long Number(const std::string& key) const {
        std::smatch m;
        if (!std::regex_search(json, m, std::regex("\"" + key + "\": (-?[0-9]+),"))) return -1;
        return std::stol(m[1].str());
    }
    std::string Text(const std::string& key) const {
        std::smatch m;
        if (!std::regex_search(json, m, std::regex("\"" + key + "\": \"([^\"]*)\""))) return {};
        return m[1].str();
    }
    long Cell(int address) const {
        std::stringstream in(json.substr(json.find("\"store\": [") + 10));
        long v = -1;
        for (int a = 0; a <= address && in >> v; ++a) in.ignore(2);
        return v;
    }

    fs::path dir;
    std::string err, json;
};

TEST_F(StopPointRunTest, StopsWithStatus6AndSaysWhere) {
    struct Case {
        const char* what;
        std::string image;
        std::vector<std::string> options;
        std::string stop;
        long stopAddress, writtenBy, orders, sct;
        std::string message;
        int cell;  // a cell the stop leaves as it was written
        long cellValue;
    };
    const Case cases[] = {
        {"breakpoint: before its order",
         kAddAndStore,
         {"--break", "1"},
         "breakpoint",
         1,
         -1,
         1,
         1,
         "Breakpoint at 1: T 101 F\n",
         101,
         0},
        {"breakpoint at the first order",
         kAddAndStore,
         {"--break", "0"},
         "breakpoint",
         0,
         -1,
         0,
         0,
         "Breakpoint at 0: A 100 F\n",
         100,
         7},
        {"breakpoints given twice: the first met",
         kAddAndStore,
         {"--break", "2", "--break", "7,1"},
         "breakpoint",
         1,
         -1,
         1,
         1,
         "Breakpoint at 1: T 101 F\n",
         101,
         0},
        {"watch: after T wrote",
         kAddAndStore,
         {"--watch", "101"},
         "watch",
         101,
         1,
         2,
         2,
         "Cell 101 written by the order at 1: T 101 F\n",
         101,
         7},
        {"watch: after I read into it",
         kReadOne,
         {"--watch", "102"},
         "watch",
         102,
         0,
         1,
         1,
         "Cell 102 written by the order at 0: I 102 F\n",
         102,
         2},
        {"watch: the odd half of a long write",
         kStoreLong,
         {"--watch", "3", "--watch", "101"},
         "watch",
         101,
         0,
         1,
         1,
         "Cell 101 written by the order at 0: T 100 D\n",
         101,
         0},
    };
    for (const auto& c : cases) {
        auto args = c.options;
        args.insert(args.end(), {"--image", File("p.img", c.image), File("t.txt", "W")});
        EXPECT_EQ(Run(args), kExitStopPoint) << c.what;
        EXPECT_EQ(err, c.message) << c.what;
        EXPECT_EQ(Text("stop"), c.stop) << c.what;
        EXPECT_EQ(Number("stop_address"), c.stopAddress) << c.what;
        EXPECT_EQ(Number("written_by"), c.writtenBy) << c.what;
        EXPECT_EQ(Number("orders"), c.orders) << c.what;
        EXPECT_EQ(Number("sct"), c.sct) << c.what;
        EXPECT_EQ(json.find("\"resumable\": true,") != std::string::npos, true) << c.what;
        EXPECT_EQ(Cell(c.cell), c.cellValue) << c.what;
    }
}

TEST_F(StopPointRunTest, StopPointsNeverReachedLeaveTheStateAsWithoutThem) {
    const std::string image = File("p.img", kAddAndStore);
    ASSERT_EQ(Run({"--image", image}), kExitStopOrder);
    const std::string plain = json;
    EXPECT_EQ(plain.find("stop_address"), std::string::npos);
    EXPECT_EQ(plain.find("written_by"), std::string::npos);
    // 100 is read, never written; 50 is neither obeyed nor written.
    ASSERT_EQ(Run({"--watch", "100", "--break", "50", "--watch", "50", "--image", image}), kExitStopOrder);
    EXPECT_EQ(json, plain);
    EXPECT_EQ(err, "Stopped at 2: Z 0 F\n");
}

TEST_F(StopPointRunTest, TheDialDoesNotCarryTheRunPastAStopPoint) {
    // The first Z takes the first number dialled (3, adding 6 to the
    // accumulator); the breakpoint at the second ends the run there.
    ASSERT_EQ(Run({"--break", "2", "--dial", "3,3", "--image", File("p.img", kStopsApart)}), kExitStopPoint);
    EXPECT_EQ(Text("stop"), "breakpoint");
    EXPECT_EQ(Number("orders"), 2);
    EXPECT_NE(json.find("\"accumulator\": [6, 0, 0, 0],"), std::string::npos) << json.substr(0, 300);
    EXPECT_EQ(err, "Breakpoint at 2: Z 0 F\n");

    // Without the breakpoint both numbers are dialled: the stop is at 3
    // (an empty cell reads P 0 F and stops the machine).
    ASSERT_EQ(Run({"--dial", "3,3", "--image", File("p.img", kStopsApart)}), kExitNoOrder);
    EXPECT_NE(json.find("\"accumulator\": [12, 0, 0, 0],"), std::string::npos) << json.substr(0, 300);
}

// Going on from a Z, the dial obeys the next order even with a breakpoint
// on it: the second Z is obeyed and takes the second number.
TEST_F(StopPointRunTest, TheDialGoesOnPastABreakpointOnTheOrderAfterTheStop) {
    ASSERT_EQ(Run({"--break", "1", "--dial", "3,3", "--image", File("p.img", kTwoStops)}), kExitNoOrder);
    EXPECT_EQ(Number("orders"), 3);
    EXPECT_NE(json.find("\"accumulator\": [12, 0, 0, 0],"), std::string::npos) << json.substr(0, 300);
    EXPECT_EQ(err.find("Breakpoint"), std::string::npos) << err;
}

TEST_F(StopPointRunTest, TapesLeftDoNotCarryTheRunPastAWatch) {
    // The second I meets the end of the first tape and goes on with the
    // second, reading W (code 2) into the watched cell; the third tape is
    // not reached.
    const std::vector<std::string> tapes{File("a.txt", "Q"), File("b.txt", "W"), File("c.txt", "E")};
    ASSERT_EQ(Run({"--watch", "101", "--image", File("p.img", kReadTwo), tapes[0], tapes[1], tapes[2]}),
              kExitStopPoint);
    EXPECT_EQ(err, "End of input tape encountered\nCell 101 written by the order at 1: I 101 F\n");
    EXPECT_EQ(Text("stop"), "watch");
    EXPECT_EQ(Number("written_by"), 1);
    EXPECT_EQ(Cell(100), 1);
    EXPECT_EQ(Cell(101), 2);
    EXPECT_EQ(Number("tape_position"), 2) << "on the second tape, just past its one character";
}

// The initial orders loading a tape write the cells it fills and obey
// their own: neither stops the run. The program's first order arms the
// stop points, a breakpoint on it included.
TEST_F(StopPointRunTest, TheInitialOrdersLoadingTheTapeNeverStopAtAStopPoint) {
    // Initial Orders 2: 64: A 70 F, 65: T 86 F, 66: Z F; the tape fills 70
    // with P 3 F (6) and 86 with P 5 F (10), and jumps to 64 from 22.
    const std::string io2 = File("io2.txt", "T64K GK A70F T86F ZF T70K P3F T86K P5F EZPF");
    // Initial Orders 1: the words go to 31 onwards; the loader runs on into
    // 31: T 35 S, 32: A 5 S, 33: T 6 L, 34: Z S.
    const std::string io1 = File("io1.txt", "T35S A5S T6L ZS");
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int status;
        std::string message;
        int cell;
        long cellValue;
    };
    const Case cases[] = {
        {"a watch on a cell the tape fills: the program's write",
         {"--watch", "86", io2},
         kExitStopPoint,
         "Cell 86 written by the order at 65: T 86 F; jumped from 22 (E 64 F)\n",
         86,
         6},
        {"a breakpoint on the loader's own order and on the program's first",
         {"--break", "26,64", "--watch", "70", io2},
         kExitStopPoint,
         "Breakpoint at 64: A 70 F; jumped from 22 (E 64 F)\n",
         86,
         10},
        {"Initial Orders 1: a watch on a cell only the tape fills",
         {"--initial-orders", "1", "--watch", "32", io1},
         kExitStopOrder,
         "Stopped at 34: Z 0 S; jumped from 14 (E 21 S)\n",
         32,
         114698},  // A 5 S
        {"Initial Orders 1: the first order, reached by running on",
         {"--initial-orders", "1", "--break", "31", io1},
         kExitStopPoint,
         "Breakpoint at 31: T 35 S; jumped from 14 (E 21 S)\n",
         35,
         0},
        {"Initial Orders 1: a watch on the program's own write",
         {"--initial-orders", "1", "--watch", "35", io1},
         kExitStopPoint,
         "Cell 35 written by the order at 31: T 35 S; jumped from 14 (E 21 S)\n",
         35,
         0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.options), c.status) << c.what;
        EXPECT_EQ(err, c.message) << c.what;
        EXPECT_EQ(Cell(c.cell), c.cellValue) << c.what;
    }
}

}  // namespace
}  // namespace edsac
