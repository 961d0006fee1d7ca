// The store told by its tape lines through edsac-run: the load map
// (--load-map), breakpoints on tape lines (--break-line) and the profile
// (--profile), on small tapes worked out by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/headless_run.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// A loop under Initial Orders 2 that counts 6 down by 2 until below zero,
// cut in two tapes in the middle of the load: the initial orders reach the
// end of the first and go on reading the second. Relative to θ = 64:
//   64 A 70 F   65 S 71 F   66 U 70 F   67 G 73 F   68 T 72 F   69 E 64 F
//   70 P 3 F (the count, 6)   71 P 1 F (2)   72 P F   73 Z F
// 64..67 are obeyed four times, 68 and 69 three times, 73 once; the
// program writes -2 over the count and 0 over 72, which held 0.
constexpr char kFirstPart[] =
    "T 64 K\n"
    "G K\n"
    "A 6 @\n";
constexpr char kSecondPart[] =
    "S 7 @\n"
    "U 6 @\n"
    "G 9 @\n"
    "T 8 @\n"
    "E 0 @  [back]\n"
    "P 3 F\n"
    "P 1 F\n"
    "P F\n"
    "Z F\n"
    "E Z P F";

class TapeLinesRunTest : public ::testing::Test {
protected:
    TapeLinesRunTest() {
        dir = fs::temp_directory_path() / ("edsac-tape-lines-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        first = File("part one.txt", kFirstPart);
        // A comma and quotes in a name: a CSV field and a JSON string must
        // quote them.
        second = File("loop, \"two\".txt", kSecondPart);
    }
    ~TapeLinesRunTest() override { fs::remove_all(dir); }

    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    int Run(const std::vector<std::string>& args) {
        std::ostringstream o, e;
        const int status = HeadlessRun(args, o, e);
        out = o.str();
        err = e.str();
        return status;
    }

    fs::path dir;
    std::string first, second;
    std::string out, err;
};

TEST_F(TapeLinesRunTest, TheLoadMapGivesEachCellItsTapeLineAndColumns) {
    ASSERT_EQ(Run({"--load-map", Path("map.csv"), first, second}), kExitStopOrder) << err;
    const std::string a = first;
    const std::string b = "\"" + dir.string() + "/loop, \"\"two\"\".txt\"";
    // θ's cell 42 to the G K that set it (64 in the address field); the
    // words as the load left them, the count changed by the run but not 72,
    // written with the word it held.
    EXPECT_EQ(Read("map.csv"),
              "address,tape,line,first,last,word,changed\n"
              "42," +
                  a +
                  ",2,1,3,128,false\n"
                  "64," +
                  a +
                  ",3,1,5,114828,false\n"
                  "65," +
                  b +
                  ",1,1,5,49294,false\n"
                  "66," +
                  b +
                  ",2,1,5,28812,false\n"
                  "67," +
                  b +
                  ",3,1,5,110738,false\n"
                  "68," +
                  b +
                  ",4,1,5,20624,false\n"
                  "69," +
                  b +
                  ",5,1,5,12416,false\n"
                  "70," +
                  b +
                  ",6,1,5,6,true\n"
                  "71," +
                  b +
                  ",7,1,5,2,false\n"
                  "72," +
                  b +
                  ",8,1,3,0,false\n"
                  "73," +
                  b + ",9,1,3,53248,false\n");

    ASSERT_EQ(Run({"--load-map", Path("map.json"), first, second}), kExitStopOrder) << err;
    const std::string json = Read("map.json");
    EXPECT_EQ(json.substr(0, json.find("\n {\"address\": 65")),
              "{\"load_map\": [\n"
              " {\"address\": 42, \"tape\": \"" +
                  first +
                  "\", \"line\": 2, \"first\": 1, \"last\": 3, "
                  "\"word\": 128, \"changed\": false},\n"
                  " {\"address\": 64, \"tape\": \"" +
                  first +
                  "\", \"line\": 3, \"first\": 1, \"last\": 5, "
                  "\"word\": 114828, \"changed\": false},");
    EXPECT_NE(json.find("\n {\"address\": 70, \"tape\": \"" + dir.string() +
                        "/loop, \\\"two\\\".txt\", \"line\": 6, \"first\": 1, \"last\": 5, \"word\": 6, "
                        "\"changed\": true},\n"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.substr(json.size() - 4), "}]}\n");
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), 12) << "the object and its 11 cells";

    // On standard error, after the stop's line.
    ASSERT_EQ(Run({"--load-map", "-", first, second}), kExitStopOrder);
    EXPECT_NE(err.find("Stopped at 73: Z 0 F; jumped from 67 (G 73 F)\naddress,tape,line,first,last,word,changed\n"
                       "42," +
                       a + ",2,1,3,128,false\n"),
              std::string::npos)
        << err;
}

TEST_F(TapeLinesRunTest, ABreakpointOnATapeLineStopsAtTheCellItGave) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string stop;  // the start of the stop's line
    };
    const std::string tapeB = "loop, \"two\".txt";
    const Case cases[] = {
        {"by the file name, on the first tape",
         {"--break-line", "part one.txt:3"},
         kExitStopPoint,
         "Breakpoint at 64: A 70 F"},
        {"by the path as given", {"--break-line", second + ":2"}, kExitStopPoint, "Breakpoint at 66: U 70 F"},
        {"a name with a comma, and a line alone after it",
         {"--break-line", tapeB + ":9,5"},
         kExitStopPoint,
         "Breakpoint at 69: E 64 F"},
        {"given twice: the first met",
         {"--break-line", tapeB + ":9", "--break-line", "part one.txt:3"},
         kExitStopPoint,
         "Breakpoint at 64: A 70 F"},
        {"the stop order's line", {"--break-line", tapeB + ":9"}, kExitStopPoint, "Breakpoint at 73: Z 0 F"},
        // Moved to the next line that does, and said so.
        {"a line that gives no cell", {"--break-line", "part one.txt:1"}, kExitStopPoint, "Breakpoint at 64: A 70 F"},
        {"a line whose cell is never obeyed", {"--break-line", tapeB + ":6"}, kExitStopOrder, "Stopped at 73: Z 0 F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        // The tapes may come before the option that names them, or after.
        args.insert(args.begin(), first);
        args.push_back(second);
        args.insert(args.end(), {"--state", Path("state.json")});
        EXPECT_EQ(Run(args), c.status);
        const std::string lastLine = err.substr(err.rfind('\n', err.size() - 2) + 1);
        EXPECT_EQ(lastLine.substr(0, c.stop.size()), c.stop) << err;
        if (std::string(c.what) == "a line that gives no cell") {
            EXPECT_NE(
                err.find("edsac-run: Line 1 loads no word: the breakpoint is on line 3, the next line that does\n"),
                std::string::npos)
                << err;
        }
        const std::string state = Read("state.json");
        if (c.status == kExitStopPoint) {
            EXPECT_NE(state.find("\"stop\": \"breakpoint\""), std::string::npos);
            const std::string address = c.stop.substr(14, c.stop.find(':') - 14);
            EXPECT_NE(state.find("\"stop_address\": " + address + ",\n"), std::string::npos) << state;
        }
    }
}

TEST_F(TapeLinesRunTest, TheProfileCountsTheLoopsOrdersAndTheirTime) {
    const std::string loop = File("loop.txt", std::string(kFirstPart) + kSecondPart);
    ASSERT_EQ(Run({"--profile", Path("profile.csv"), "--state", Path("state.json"), loop}), kExitStopOrder) << err;
    const std::string csv = Read("profile.csv");
    ASSERT_EQ(csv.substr(0, csv.find('\n') + 1), "address,tape_line,orders,time_us\n");
    // 15 units of 0.1 ms for each of these orders.
    EXPECT_NE(csv.find("\n64," + loop +
                       ":3,4,6000\n"
                       "65," +
                       loop +
                       ":4,4,6000\n"
                       "66," +
                       loop +
                       ":5,4,6000\n"
                       "67," +
                       loop +
                       ":6,4,6000\n"
                       "68," +
                       loop +
                       ":7,3,4500\n"
                       "69," +
                       loop +
                       ":8,3,4500\n"
                       "73," +
                       loop + ":12,1,1500\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(csv.substr(csv.size() - 11), ":12,1,1500\n") << "no cell past the Z ran";

    // Every order of the run is in it, the initial orders' own (no tape
    // gave their cells) among them, and all the time but the placing of the
    // initial orders' 41 words.
    std::uint64_t orders = 0, time = 0;
    std::istringstream rows(csv.substr(csv.find('\n') + 1));
    const std::regex row(R"((\d+),([^,]*),(\d+),(\d+))");
    for (std::string line; std::getline(rows, line);) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, row)) << line;
        EXPECT_EQ(m[2].str().empty(), std::stoi(m[1].str()) < 41) << line;
        orders += std::stoull(m[3].str());
        time += std::stoull(m[4].str());
    }
    const std::string state = Read("state.json");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(state, m, std::regex(R"("orders": (\d+),\n "sim_time": (\d+),)")));
    EXPECT_EQ(orders, std::stoull(m[1].str()));
    EXPECT_EQ(time, (std::stoull(m[2].str()) - 41'000) * 100);

    // Without --profile, nothing is written and the run is the same.
    const std::string profiled = state;
    ASSERT_EQ(Run({"--state", Path("state.json"), loop}), kExitStopOrder);
    EXPECT_EQ(Read("state.json"), profiled);
}

// The profile is of the whole run, however far --back then takes the
// machine: the same counts, each cell named by its line as the run's end
// has the load, even when the machine goes back to before the load gave it.
TEST_F(TapeLinesRunTest, TheProfileAfterGoingBackIsTheWholeRunsByItsLines) {
    const std::string loop = File("loop.txt", std::string(kFirstPart) + kSecondPart);
    ASSERT_EQ(Run({"--profile", Path("whole.csv"), "--state", Path("state.json"), loop}), kExitStopOrder) << err;
    const std::string whole = Read("whole.csv");
    ASSERT_NE(whole.find("\n73," + loop + ":12,1,1500\n"), std::string::npos) << whole;
    std::smatch m;
    const std::string state = Read("state.json");
    ASSERT_TRUE(std::regex_search(state, m, std::regex(R"("orders": (\d+),)")));
    const std::uint64_t total = std::stoull(m[1].str());
    // The program's 23 orders are the last: back by 30 is into the load,
    // past its last word; by half, before the loop's first.
    for (const std::uint64_t back : {std::uint64_t{1}, std::uint64_t{30}, total / 2, total}) {
        SCOPED_TRACE("back " + std::to_string(back));
        Run({"--history", "--back", std::to_string(back), "--profile", Path("back.csv"), loop});
        EXPECT_EQ(Read("back.csv"), whole);
    }
}

TEST_F(TapeLinesRunTest, UsageErrors) {
    const std::string image = File("loop.img", "0 53248\n");
    const std::string same1 = File("x/same.txt", kFirstPart);
    const std::string same2 = File("y/same.txt", kFirstPart);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--break-line", "nope.txt:3", first}, "edsac-run: --break-line: no tape named \"nope.txt\" is given\n"},
        {{"--break-line", "part one.txt:0", first},
         "edsac-run: --break-line takes TAPE:LINE, LINE from 1, commas between; \"part one.txt:0\" is not one\n"},
        {{"--break-line", "part one.txt:x", first}, "\"part one.txt:x\" is not one"},
        {{"--break-line", "part one.txt:3,", first}, "\"\" is not one"},
        {{"--break-line", "3", first}, "\"3\" is not one"},
        {{"--break-line", "part one.txt", first}, "\"part one.txt\" is not one"},
        {{"--break-line"}, "--break-line takes TAPE:LINE"},
        {{"--break-line", "part one.txt:4", first},
         "edsac-run: --break-line: " + first + " has 3 lines; line 4 is past its end\n"},
        {{"--image", image, first, "--break-line", "part one.txt:1"}, "--break-line goes with a tape"},
        {{"--break-line", "same.txt:1", same1, same2},
         "--break-line: \"same.txt\" is the name of two tapes, " + same1 + " and " + same2 + "; give the path"},
        {{"--load-map"}, "--load-map takes a file"},
        {{"--profile"}, "--profile takes a file"},
        {{"--load-map", "", first}, "an empty name given for --load-map"},
        {{"--profile", first, first}, "--profile " + first + " and the tape " + first + " are the same file"},
        {{"--load-map", Path("r.csv"), "--profile", Path("r.csv"), first}, "are the same file"},
        {{"--load-map", Path("none/map.csv"), first}, "map.csv: cannot be written: No such file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), kExitUsage) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << "stderr was: " << err;
        EXPECT_TRUE(out.empty());
    }
    // A tape given twice is one file, not two that share a name.
    EXPECT_EQ(Run({"--break-line", "same.txt:3", same1, same1}), kExitEndOfTape) << err;
}

}  // namespace
}  // namespace edsac
