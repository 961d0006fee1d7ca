// Every driver tape in drivers/ run through the machine, its paper compared
// with the .out file beside it, whose text was worked out by hand (or by a
// separate calculation), never captured from a run.
//
// A driver is an ordinary tape for Initial Orders 2 with three kinds of
// marker line, each alone on its line:
//   [Insert CODE]                 the library routine's text, exactly as the
//                                 Insert command puts it in (its lines, no
//                                 line break after the last); CODE is looked
//                                 for in "Subroutine Library", then in
//                                 "Postmortem Routines"
//   [Insert CODE | OLD -> NEW]    the same with the first OLD in the
//                                 routine's text replaced by NEW (several
//                                 "| OLD -> NEW" may follow): how a user sets
//                                 a postmortem routine's range
//   [Then Start]                  the text before is run to its stop; the
//                                 text after then becomes the tape and Start
//                                 is pressed again, the store kept: how a
//                                 postmortem routine is run after a program
// Each part must end on a stop order with no message from the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/recording_host.h"
#include "core/edsac.h"
#include "options/settings.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kOrderLimit = 50'000'000;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A routine's text as Insert puts it in: no line break after the last line.
std::string RoutineText(const std::string& code) {
    const fs::path tapes(EDSAC_TAPES_DIR);
    for (const char* folder : {"Subroutine Library", "Postmortem Routines"}) {
        const fs::path path = tapes / folder / (code + ".txt");
        if (!fs::exists(path)) continue;
        std::string text = ReadFile(path);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    ADD_FAILURE() << "no library routine " << code;
    return {};
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The routine's text with the driver's edits made, "CODE | OLD -> NEW | ...".
std::string EditedRoutine(const std::string& marker) {
    std::vector<std::string> parts;
    std::stringstream in(marker);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(Trim(part));
    std::string text = RoutineText(parts.at(0));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto arrow = parts[i].find("->");
        if (arrow == std::string::npos) {
            ADD_FAILURE() << "an edit without \"->\": " << parts[i];
            continue;
        }
        const std::string from = Trim(parts[i].substr(0, arrow));
        const std::string to = Trim(parts[i].substr(arrow + 2));
        const auto at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "\"" << from << "\" is not in " << parts[0];
            continue;
        }
        text.replace(at, from.size(), to);
    }
    return text;
}

// The driver's tapes, markers resolved: one, or two around [Then Start].
std::vector<std::string> AssembleTapes(const std::string& driver) {
    static const std::regex insert(R"(^\s*\[Insert ([^\]]+)\]\s*$)");
    static const std::regex thenStart(R"(^\s*\[Then Start\]\s*$)");
    std::vector<std::string> tapes(1);
    std::stringstream in(driver);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch m;
        if (std::regex_match(line, m, insert))
            tapes.back() += EditedRoutine(m[1].str()) + "\n";
        else if (std::regex_match(line, thenStart))
            tapes.emplace_back();
        else
            tapes.back() += line + "\n";
    }
    return tapes;
}

struct DriverRun {
    std::string paper;
    std::vector<std::string> problems;
};

// Start on each tape in turn, the store kept between them, each run to its
// stop.
DriverRun RunTapes(const std::vector<std::string>& tapes) {
    Settings settings = PreferenceDefaults();
    settings.Sound = false;
    test::RecordingHost host;
    Edsac machine(settings, host);
    ClearMachine(machine.state, host);
    machine.console.SetOrderLimit(kOrderLimit);
    DriverRun run;
    for (std::size_t i = 0; i < tapes.size(); ++i) {
        host.SetProgram(static_cast<ProgramId>(i + 1), tapes[i]);
        machine.console.Start();
        while (machine.console.Loading()) machine.console.LoaderTick();
        while (machine.state.Running && !machine.console.OrderLimitReached()) machine.console.RunBatch(200);
        const std::string part = "tape " + std::to_string(i + 1) + ": ";
        if (machine.console.OrderLimitReached()) run.problems.push_back(part + "order limit reached");
        for (const std::string& e : host.errors) run.problems.push_back(part + e);
        host.errors.clear();
        if (!machine.state.Resumable) run.problems.push_back(part + "did not end on a stop order");
    }
    run.paper = machine.teleprinter.OutputText();
    return run;
}

std::vector<fs::path> Drivers() {
    std::vector<fs::path> drivers;
    if (fs::exists(EDSAC_DRIVERS_DIR))
        for (const auto& entry : fs::directory_iterator(EDSAC_DRIVERS_DIR))
            if (entry.path().extension() == ".txt") drivers.push_back(entry.path());
    std::sort(drivers.begin(), drivers.end());
    return drivers;
}

class LibraryDriver : public ::testing::TestWithParam<fs::path> {};

TEST_P(LibraryDriver, PrintsWhatWasWorkedOut) {
    const fs::path driver = GetParam();
    fs::path expected = driver;
    expected.replace_extension(".out");
    ASSERT_TRUE(fs::exists(expected)) << expected;
    const DriverRun run = RunTapes(AssembleTapes(ReadFile(driver)));
    for (const std::string& p : run.problems) ADD_FAILURE() << p;
    EXPECT_EQ(run.paper, ReadFile(expected));
}

INSTANTIATE_TEST_SUITE_P(Drivers, LibraryDriver, ::testing::ValuesIn(Drivers()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LibraryDriver);

TEST(LibraryDrivers, MarkersAreResolvedAsInsertWouldPutTheText) {
    const std::vector<std::string> tapes = AssembleTapes("A\n[Then Start]\nB\r\n");
    ASSERT_EQ(tapes.size(), 2u);
    EXPECT_EQ(tapes[0], "A\n");
    EXPECT_EQ(tapes[1], "B\n");
}

}  // namespace
}  // namespace edsac
