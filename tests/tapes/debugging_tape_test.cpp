// The Tutorial Guide's debugging chapter works through "Debugging/Sum
// Table.txt", which has two mistakes planted in it. The chapter's story must
// stay true of the tape: as it stands the run jumps into the initial orders
// and stops on a word that names no order; with the jump mended the add
// order walks off the table until it is no order either; with the count's
// store mended too the program prints the sum, 9.
#include "cli/headless_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "state_file_reading.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

using test::JsonNumber;
using test::ReadFile;

// The chapter's fixes, each the line of the tape as the chapter quotes it
// and as it becomes.
struct Fix {
    const char* wrong;
    const char* right;
};
constexpr Fix kJump = {"[11] G 1 F ", "[11] G 1 @ "};
constexpr Fix kCount = {"[10] U 25 @ ", "[10] U 26 @ "};

TEST(DebuggingTape, StopsAsTheTutorialSaysUntilBothMistakesAreMended) {
    const fs::path tapePath = fs::path(EDSAC_TAPES_DIR) / "Debugging" / "Sum Table.txt";
    const std::string tape = ReadFile(tapePath);
    ASSERT_FALSE(tape.empty()) << tapePath;
    struct Case {
        const char* what;
        std::vector<Fix> fixes;
        int status;
        const char* stop;
        int orderAddress;  // where the stop's order came from
        const char* paper;
    };
    const Case cases[] = {
        {"as it stands: G 1 F jumps to cell 1, P 8 D", {}, kExitNoOrder, "no-order", 1, ""},
        {"the jump mended: the add order at 67 runs off the table", {kJump}, kExitNoOrder, "no-order", 67, ""},
        {"both mended: the sum", {kJump, kCount}, kExitStopOrder, "Z", 82, "9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = tape;
        for (const Fix& f : c.fixes) {
            const std::size_t at = text.find(f.wrong);
            ASSERT_NE(at, std::string::npos) << f.wrong;
            text.replace(at, std::string(f.wrong).size(), f.right);
        }
        const fs::path state = fs::temp_directory_path() / ("edsac-debugging-tape-" + std::to_string(::getpid()));
        const fs::path mended = state.string() + ".txt";
        std::ofstream(mended, std::ios::binary) << text;
        std::ostringstream out, err;
        const int status = HeadlessRun({"--state", state.string(), mended.string()}, out, err);
        const std::string json = ReadFile(state);
        fs::remove(state);
        fs::remove(mended);
        EXPECT_EQ(status, c.status) << err.str();
        EXPECT_NE(json.find(std::string("\"stop\": \"") + c.stop + "\""), std::string::npos) << json.substr(0, 80);
        EXPECT_EQ(JsonNumber(json, "order_address"), c.orderAddress);
        EXPECT_EQ(out.str(), c.paper);
    }
}

}  // namespace
}  // namespace edsac
