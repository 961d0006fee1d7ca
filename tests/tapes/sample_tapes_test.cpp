// Runs every sample tape of "Edsac Tapes" through the headless machine and
// compares the teleprinter's paper, the way the machine stopped, the orders
// it obeyed and the simulated time with what was worked out beforehand.
//
// The expected paper in golden/ was written from the mathematics (the
// squares, the primes below 1000, the Fibonacci numbers that fit a short
// word), not captured from a run. The order counts and times were worked
// out with a separate model of the machine and agree with the character
// counts: every run costs the load (41,000 or 31,000), 15 per order, and
// 200 more per input order, 1500 more per output order, 45 more per
// multiplication.
#include "cli/headless_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state_file_reading.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

struct SampleTape {
    const char* tape;  // in "Edsac Tapes", and golden/<name>.out beside this test
    int initialOrders;
    int exitStatus;
    std::int64_t orders;
    std::int64_t simTime;
};

const SampleTape kSampleTapes[] = {
    // 356 tape characters, 617 printed (heading 17, then 40 lines of 15),
    // 176 multiplications (40 of them the squares).
    {"Squares.txt", 2, kExitStopOrder, 13280, 1'244'820},
    // 516 tape characters, 875 printed (168 numbers of 5, 17 line ends,
    // figure shift), 246 multiplications (10 of them p squared).
    {"Primes.txt", 2, kExitStopOrder, 43733, 2'123'765},
    // 243 tape characters, 169 printed (24 numbers of 5, 24 line ends,
    // figure shift), 111 multiplications (all in the loader).
    {"Fibonacci IO1.txt", 1, kExitStopOrder, 5919, 426'880},
    // 160 tape characters (the message included), 83 printed,
    // 30 multiplications (all in the loader).
    {"Hello.txt", 2, kExitStopOrder, 1811, 226'015},
};

// Keeps the tape's name, not its bytes, in the test's name and messages.
void PrintTo(const SampleTape& t, std::ostream* os) { *os << t.tape; }

using test::JsonNumber;
using test::ReadFile;

std::string JsonString(const std::string& json, const std::string& key) {
    const std::regex field("\"" + key + "\":\\s*\"([^\"]*)\"");
    std::smatch m;
    if (!std::regex_search(json, m, field)) return {};
    return m[1].str();
}

class SampleTapeTest : public ::testing::TestWithParam<SampleTape> {};

TEST_P(SampleTapeTest, PrintsTheWorkedOutPaperAndStopsOnZ) {
    const SampleTape& t = GetParam();
    const fs::path tape = fs::path(EDSAC_TAPES_DIR) / t.tape;
    const fs::path golden = fs::path(EDSAC_GOLDEN_DIR) / (fs::path(t.tape).stem().string() + ".out");
    ASSERT_TRUE(fs::exists(tape)) << tape;
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const fs::path state = fs::temp_directory_path() / ("edsac-tape-test-" + std::to_string(::getpid()) + "-" +
                                                        fs::path(t.tape).stem().string() + ".json");

    std::ostringstream out, err;
    const int status = HeadlessRun(
        {"--initial-orders", std::to_string(t.initialOrders), "--state", state.string(), tape.string()}, out, err);
    const std::string json = ReadFile(state);
    fs::remove(state);

    EXPECT_EQ(status, t.exitStatus) << "stderr: " << err.str();
    EXPECT_EQ(out.str(), ReadFile(golden));
    EXPECT_EQ(JsonString(json, "stop"), "Z");
    EXPECT_EQ(JsonNumber(json, "orders"), t.orders);
    EXPECT_EQ(JsonNumber(json, "sim_time"), t.simTime);
    // Standard error holds the stop's one line alone.
    const std::string stop = "Stopped at " + std::to_string(JsonNumber(json, "order_address")) + ": Z 0 ";
    EXPECT_EQ(err.str().rfind(stop, 0), 0u) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
}

// The whole final state of the Fibonacci tape, golden/Fibonacci IO1.json,
// worked out from the tape and the initial orders, not taken from a run:
//  - the store: Initial Orders 1 at 0..30, and at 31..96 each word of the
//    tape as letter code x 4096 + address x 2 + 1 for L, with what the load
//    and the run change: the loader's cells after its last word, P S at 96
//    (0 and 1 hold its function and address, 0 and 0; 2 the terminator S,
//    12; 3 the last digit read, the 0 of P 0 L at 95, less 10: -10, that is
//    131062; 25 its storing order stepped to T 97 S; 97 the accumulator's 0,
//    stored by T 97 S at 31). The program stops having printed 46368: 43 holds
//    S 94 S (stepped past the tens), 82 the units digit 8 as a character (I,
//    code 8, x 4096), 83 the tens count 6 x 4096, 84 zero (a digit has
//    printed), 85 the 8 left after the tens; a, b and a + b at 94..96 are
//    75025, 121393 and 121393 (121393 fits 17 bits but has the sign digit,
//    which is how the program sees that it no longer fits).
//  - the registers: A 94 S at 33 has put 75025 in the accumulator and the
//    multiplicand, and G 77 S at 34 has sent the machine to the Z S at 77
//    (order tank 53248, next order 78, the last jump from 34); the multiplier is still T 0 S (20480), which
//    the loader's H 2 S took; the last character printed is the line feed
//    (&, code 24).
//  - orders and time as for the paper above; the tape reader's position,
//    3603, counted from 1, is the character after the final S, the 3602nd
//    of the tape with its lines joined by CR LF; 88 line ends lie behind it.
TEST(SampleTapeState, FibonacciEndsInTheWorkedOutState) {
    const fs::path tape = fs::path(EDSAC_TAPES_DIR) / "Fibonacci IO1.txt";
    const fs::path golden = fs::path(EDSAC_GOLDEN_DIR) / "Fibonacci IO1.json";
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const fs::path state = fs::temp_directory_path() / ("edsac-tape-state-" + std::to_string(::getpid()) + ".json");
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessRun({"--initial-orders", "1", "--state", state.string(), tape.string()}, out, err),
              kExitStopOrder);
    const std::string json = ReadFile(state);
    fs::remove(state);
    EXPECT_EQ(json, ReadFile(golden));
}

std::string TestName(const ::testing::TestParamInfo<SampleTape>& info) {
    std::string name;
    for (const char c : fs::path(info.param.tape).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EdsacTapes, SampleTapeTest, ::testing::ValuesIn(kSampleTapes), TestName);

// A sample tape added to the folder without expected paper would go untested.
TEST(SampleTapes, EveryTapeInTheFolderHasARow) {
    std::set<std::string> listed;
    for (const auto& t : kSampleTapes) listed.insert(t.tape);
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(EDSAC_TAPES_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            present.insert(entry.path().filename().string());
    EXPECT_EQ(present, listed);
}

}  // namespace
}  // namespace edsac
