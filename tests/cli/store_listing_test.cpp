// --listing through edsac-run, against lines worked out by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/headless_run.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Data in 0..5 and a program at 8: A 5 F, U 6 F, Z F, which copies cell 5
// into cell 6, so the listing shows the store after the run, not before.
// Each word is function code x 4096 + address x 2 + length, and a sandwich
// digit (131072) on an even cell.
constexpr char kImage[] =
    "0 53248\n"    // Z 0 F: 53248 / 65536 = 0.8125
    "1 0\n"        // with cell 0 below it: 53248 / 2^34 = 0.0000030994415
    "2 131071\n"   // every digit: function 31 (V), address 1023, long; -1 / 65536
    "3 65536\n"    // the sign digit alone: -1; with cell 2: -1 + 131071 / 2^34
    "4 131073\n"   // sandwich digit and 1: P 0 D, the integer 1
    "5 16384\n"    // R 0 F, 0.25; with cell 4 (its sandwich digit counts): 0.25 + 131073 / 2^34
    "8 114698\n"   // A 5 F; 114698 - 131072 = -16374, / 65536 = -0.249847412
    "9 28684\n"    // U 6 F; 28684 / 65536 = 0.437683105; with cell 8: + 114698 / 2^34
    "10 53248\n";  // Z F

// The columns: address (4), order (8, left-aligned), integer (6), fraction
// (9) and, on odd lines, the long fraction (14), two spaces apart. Decimals
// rounded by hand from the fractions above: 0.0000030994415 -> 0.00000309944,
// -0.99999237066368 -> -0.99999237066, 0.25000762945274 -> 0.25000762945,
// 16384 / 2^34 = 0.00000095367432 -> 0.00000095367, 0.43768978177104 ->
// 0.43768978177.
const char* const kLines[] = {
    "   0  Z 0 F      53248   0.812500", "   1  P 0 F          0   0.000000   0.00000309944",
    "   2  V 1023 D      -1  -0.000015", "   3  . 0 F     -65536  -1.000000  -0.99999237066",
    "   4  P 0 D          1   0.000015", "   5  R 0 F      16384   0.250000   0.25000762945",
    "   6  R 0 F      16384   0.250000", "   7  P 0 F          0   0.000000   0.00000095367",
    "   8  A 5 F     -16374  -0.249847", "   9  U 6 F      28684   0.437683   0.43768978177",
    "  10  Z 0 F      53248   0.812500",
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class StoreListingTest : public ::testing::Test {
protected:
    StoreListingTest() {
        dir = fs::temp_directory_path() / ("edsac-listing-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        image = (dir / "p.img").string();
        std::ofstream(image) << kImage;
    }
    ~StoreListingTest() override { fs::remove_all(dir); }

    std::string Listing() const {
        std::ifstream in(dir / "listing.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int Run(const std::vector<std::string>& args) {
        std::ostringstream o, e;
        const int status = HeadlessRun(args, o, e);
        err = e.str();
        return status;
    }
    std::string ListingPath() const { return (dir / "listing.txt").string(); }

    fs::path dir;
    std::string image, err;
};

TEST_F(StoreListingTest, ALinePerCellInFixedColumns) {
    ASSERT_EQ(Run({"--image", image, "--start", "8", "--listing", ListingPath()}), kExitStopOrder);
    const std::string text = Listing();
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 1024u);
    ASSERT_EQ(text.back(), '\n');
    for (std::size_t a = 0; a < std::size(kLines); ++a) EXPECT_EQ(lines[a], kLines[a]) << "cell " << a;
    EXPECT_EQ(lines[11], "  11  P 0 F          0   0.000000   0.00000309944") << "with Z F at 10 below it";
    EXPECT_EQ(lines[1023], "1023  P 0 F          0   0.000000   0.00000000000");
    EXPECT_EQ(err, "Stopped at 10: Z 0 F\n");
}

TEST_F(StoreListingTest, LengthLettersFollowTheInitialOrders) {
    struct Case {
        const char* initialOrders;
        std::string line0, line4;
    };
    const Case cases[] = {
        {"1", "   0  Z 0 S      53248   0.812500", "   4  P 0 L          1   0.000015"},
        {"2", "   0  Z 0 F      53248   0.812500", "   4  P 0 D          1   0.000015"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(
            Run({"--initial-orders", c.initialOrders, "--image", image, "--start", "8", "--listing", ListingPath()}),
            kExitStopOrder);
        const auto lines = Lines(Listing());
        ASSERT_EQ(lines.size(), 1024u);
        EXPECT_EQ(lines[0], c.line0);
        EXPECT_EQ(lines[4], c.line4);
    }
}

TEST_F(StoreListingTest, ADashWritesItToStandardErrorAfterTheMessages) {
    // Stops at the end of an empty tape: the machine's message and the
    // stop's line come first.
    const std::string reads = (dir / "r.img").string();
    std::ofstream(reads) << "0 32968\n";  // I 100 F
    ASSERT_EQ(Run({"--image", reads, "--listing", "-"}), kExitEndOfTape);
    const auto lines = Lines(err);
    ASSERT_EQ(lines.size(), 1026u);
    EXPECT_EQ(lines[0], "End of input tape encountered");
    EXPECT_EQ(lines[1], "Stopped at 0: I 100 F reached the end of the tape");
    EXPECT_EQ(lines[2], "   0  I 100 F    32968   0.503052");
    EXPECT_EQ(lines[1025], "1023  P 0 F          0   0.000000   0.00000000000");
}

TEST_F(StoreListingTest, AnUnwritableListingIsFoundBeforeTheRun) {
    const std::string notAFolder = (dir / "plain").string();
    std::ofstream(notAFolder) << "a file";
    struct Case {
        std::string path, reason;
    };
    const Case cases[] = {
        {(dir / "none" / "l.txt").string(), "No such file or directory"},
        {notAFolder + "/l.txt", "Not a directory"},
        {dir.string(), "is a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"--listing", c.path, "--image", image, "--start", "8"}), kExitUsage);
        EXPECT_EQ(err, "edsac-run: " + c.path + ": cannot be written: " + c.reason + "\n");
    }
}

}  // namespace
}  // namespace edsac
