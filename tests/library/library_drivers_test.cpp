// Every driver tape in drivers/ run through the machine, its paper compared
// with the .out file beside it, whose text was worked out by hand (or by a
// separate calculation), never captured from a run. The markers a driver may
// hold are described in driver_tapes.h. Each part must end on a stop order
// with no message from the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "driver_machine.h"
#include "driver_tapes.h"

namespace edsac::library_test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Drivers() {
    std::vector<fs::path> drivers;
    if (fs::exists(EDSAC_DRIVERS_DIR))
        for (const auto& entry : fs::directory_iterator(EDSAC_DRIVERS_DIR))
            if (entry.path().extension() == ".txt") drivers.push_back(entry.path());
    std::sort(drivers.begin(), drivers.end());
    return drivers;
}

class LibraryDriver : public ::testing::TestWithParam<fs::path> {};

// Start on each tape in turn, the store kept between them, each run to its
// stop.
TEST_P(LibraryDriver, PrintsWhatWasWorkedOut) {
    const fs::path driver = GetParam();
    fs::path expected = driver;
    expected.replace_extension(".out");
    ASSERT_TRUE(fs::exists(expected)) << expected;
    DriverMachine machine;
    for (const std::string& tape : AssembleTapes(ReadFile(driver))) machine.Start(tape);
    for (const std::string& p : machine.Problems()) ADD_FAILURE() << p;
    EXPECT_EQ(machine.Paper(), ReadFile(expected));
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
}  // namespace edsac::library_test
