// edsac-run --history --max-orders N --back K against edsac-run --max-orders
// N-K, on the sample tapes and the library's driver tapes: the same state
// (but for the fields that say how the machine stands stopped) and the same
// paper. And --last-writer's lines, and the options' errors.
#include "cli/headless_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../library/driver_tapes.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status = 0;
    std::string paper;
    std::string messages;
    std::string state;
};

class HistoryBack : public ::testing::Test {
protected:
    HistoryBack() {
        dir_ = fs::temp_directory_path() / ("edsac-history-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    ~HistoryBack() override { fs::remove_all(dir_); }

    std::string TapeFile(const std::string& text) {
        const fs::path path = dir_ / ("tape" + std::to_string(files_++) + ".txt");
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    Result Run(std::vector<std::string> args) {
        const std::string state = (dir_ / "state.json").string();
        args.insert(args.begin(), {"--state", state});
        std::ostringstream out, err;
        Result r;
        r.status = HeadlessRun(args, out, err);
        r.paper = out.str();
        r.messages = err.str();
        r.state = library_test::ReadFile(state);
        return r;
    }

    fs::path dir_;
    int files_ = 0;
};

// The state file without the lines that tell the stop.
std::string WithoutStopFields(const std::string& state) {
    static const std::regex stopFields(R"re(\{?"(stop|stop_address|written_by|running|halted|resumable)": [^\n]*\n)re");
    return std::regex_replace(state, stopFields, "");
}

std::uint64_t OrdersOf(const std::string& state) {
    std::smatch m;
    static const std::regex orders(R"re("orders": ([0-9]+))re");
    return std::regex_search(state, m, orders) ? std::stoull(m[1].str()) : 0;
}

struct Tape {
    std::string name;
    std::vector<std::string> texts;  // read one after another
    int initialOrders;
};

std::vector<Tape> Tapes() {
    const auto sample = [](const char* name) { return library_test::ReadFile(fs::path(EDSAC_TAPES_DIR) / name); };
    // Squares cut in two at a line end: the load meets the end of the
    // first tape and goes on with the second.
    const std::string squares = sample("Squares.txt");
    const std::size_t cut = squares.find('\n', squares.size() / 2) + 1;
    std::vector<Tape> tapes = {
        {"Squares", {squares}, 2},
        {"Primes", {sample("Primes.txt")}, 2},
        {"Fibonacci IO1", {sample("Fibonacci IO1.txt")}, 1},
        {"Hello", {sample("Hello.txt")}, 2},
        {"Squares on two tapes", {squares.substr(0, cut), squares.substr(cut)}, 2},
    };
    // The drivers that are one tape (a [Then Start] needs the workbench's
    // second Start, which edsac-run has not).
    std::vector<fs::path> drivers;
    for (const auto& entry : fs::directory_iterator(EDSAC_DRIVERS_DIR))
        if (entry.path().extension() == ".txt") drivers.push_back(entry.path());
    std::sort(drivers.begin(), drivers.end());
    for (const fs::path& driver : drivers) {
        const std::vector<std::string> parts = library_test::AssembleTapes(library_test::ReadFile(driver));
        if (parts.size() == 1) tapes.push_back({driver.stem().string(), {parts[0]}, 2});
    }
    return tapes;
}

TEST_F(HistoryBack, GoingBackIsTheRunStoppedThere) {
    int compared = 0;
    for (const Tape& t : Tapes()) {
        std::vector<std::string> files;
        for (const std::string& text : t.texts) files.push_back(TapeFile(text));
        const std::string io = std::to_string(t.initialOrders);
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.end(), files.begin(), files.end());
            return Run(args);
        };
        const Result whole = run({"--initial-orders", io});
        const std::uint64_t total = OrdersOf(whole.state);
        ASSERT_GT(total, 10u) << t.name;
        // Back by one, by half, into the load, to the start.
        const std::vector<std::pair<std::uint64_t, std::uint64_t>> cases = {
            {total, 1}, {total, total / 2}, {total / 2, total / 2 - 3}, {total - 1, total - 1}};
        for (const auto& [n, k] : cases) {
            const Result back = run(
                {"--initial-orders", io, "--history", "--max-orders", std::to_string(n), "--back", std::to_string(k)});
            const Result fresh = run({"--initial-orders", io, "--max-orders", std::to_string(n - k)});
            EXPECT_EQ(OrdersOf(back.state), n - k) << t.name;
            EXPECT_EQ(WithoutStopFields(back.state), WithoutStopFields(fresh.state)) << t.name << " " << n << " " << k;
            EXPECT_EQ(back.paper, fresh.paper) << t.name << " " << n << " " << k;
            // The run's own stop still gives the status.
            EXPECT_EQ(back.status, n == total ? whole.status : 3) << t.name;
            ++compared;
        }
    }
    EXPECT_GT(compared, 4 * 20);
}

TEST_F(HistoryBack, LastWriterTellsTheOrderItsCountAndItsTapeLine) {
    // Cell 80 is written by the program's order on tape line 4, twice.
    const std::string tape = TapeFile(
        "T 64 K\n"
        "G K\n"
        "A 10 @\n"  // 64
        "T 16 @\n"  // 65: writes 80
        "A 10 @\n"  // 66
        "T 16 @\n"  // 67: writes 80 again
        "Z F\n"     // 68
        "P F P F P F\n"
        "P 5 F\n"  // 74
        "E 64 K P F\n");
    const Result r = Run({"--history", "--last-writer", "80,81,65", tape});
    EXPECT_EQ(r.status, 0);
    const std::uint64_t total = OrdersOf(r.state);
    EXPECT_NE(r.messages.find("Cell 80 was written at order " + std::to_string(total - 1) +
                              " by the order at 67: T 80 F (tape line 6)\n"),
              std::string::npos)
        << r.messages;
    EXPECT_NE(r.messages.find("No order in the history wrote cell 81\n"), std::string::npos) << r.messages;
    // Cell 65 was written by the initial orders loading the tape: their
    // cells are no tape line's, and the line told is the one being loaded.
    EXPECT_TRUE(std::regex_search(r.messages, std::regex("Cell 65 was written at order [0-9]+ by the order at "
                                                         "[0-9]+: [A-Z] [0-9]+ F \\(loading tape line 4\\)\n")))
        << r.messages;
}

// With more than one tape, the writer's line is named with its tape.
TEST_F(HistoryBack, LastWriterNamesTheTapeOfTheLineWithSeveralTapes) {
    // θ = 64: 64 T 20 @ (from line 3 of a.txt) writes 84; 65 A 21 @, 66
    // T 22 @ (line 2 of b.txt) writes 86; 67 Z F.
    const fs::path a = dir_ / "a.txt";
    const fs::path b = dir_ / "b.txt";
    std::ofstream(a, std::ios::binary) << "T 64 K\nG K\nT 20 @\n";
    std::ofstream(b, std::ios::binary) << "A 21 @\nT 22 @\nZ F\nE 64 K P F\n";
    const Result r = Run({"--history", "--last-writer", "84,86", a.string(), b.string()});
    ASSERT_EQ(r.status, 0) << r.messages;
    struct Case {
        const char* cell;
        std::string line;
    };
    const Case cases[] = {
        {"Cell 84 ", "line 3 of " + a.string()},
        {"Cell 86 ", "line 2 of " + b.string()},
    };
    for (const Case& c : cases) {
        const std::size_t at = r.messages.find(c.cell);
        ASSERT_NE(at, std::string::npos) << r.messages;
        const std::string line = r.messages.substr(at, r.messages.find('\n', at) - at);
        EXPECT_NE(line.find(c.line), std::string::npos) << line;
    }
}

TEST_F(HistoryBack, OptionsGoWithHistory) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--back", "5"},
                                               {"--last-writer", "5"},
                                               {"--history", "--back", "x"},
                                               {"--history", "--last-writer", "1024"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessRun(args, out, err), 2) << args[0] << " " << args[1];
        EXPECT_NE(err.str().find("Try 'edsac-run --help'."), std::string::npos);
    }
}

}  // namespace
}  // namespace edsac
