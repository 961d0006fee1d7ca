/*
 * Checks two sets of starting values and the search for the program's data folders. A bare
 * Settings holds the values in force before any preferences are read, and one test runs a machine
 * on them to show their effect; PreferenceDefaults gives the values that stand when the
 * preferences say nothing. The folder tests first work out paths from a given program folder, then
 * build a small installation on disk step by step to show which place wins.
 */
#include "options/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "../support/recording_host.h"
#include "core/edsac.h"
#include "options/program_folders.h"

namespace edsac {
namespace {

TEST(Settings, InitialValuesBeforeAnyPreferences) {
    const Settings s;
    EXPECT_TRUE(s.Sound);
    EXPECT_EQ(s.InitialOrders, 2);
    for (bool flag :
         {s.RealTime, s.Hints, s.ShortTanks, s.AutoOpenRecent, s.IgnoreCase, s.Teleprinter, s.DigitalClock, s.StopBell})
        EXPECT_FALSE(flag);
    EXPECT_EQ(s.FontSize, 0);
    EXPECT_EQ(s.EdsacFormScaleFactor, 0);
    EXPECT_EQ(s.EdsacFontSize, 0);
    EXPECT_TRUE(s.FontName.empty());
}

// The options are left as constructed, so IgnoreCase is off and a lower-case letter on the tape is
// reported as illegal. Loading is driven by hand through LoaderTick until the console says it has
// finished.
TEST(Settings, AMachineOnTheInitialValuesUsesOrdersTwoAndRejectsLowerCase) {
    test::RecordingHost host;
    UserOptions options;
    Edsac e{options, host};
    ClearMachine(e.state, host);
    host.SetProgram(1, "T64K GK ZF EZPF");
    e.console.Start();
    while (e.console.Loading()) e.console.LoaderTick();
    EXPECT_EQ(e.state.Store[40], 1) << "the last word of Initial Orders 2";
    EXPECT_EQ(host.loaderInterval, 1) << "no real-time pacing";
    e.tape.SetTape("a");
    e.tape.RewindTape();
    EXPECT_EQ(e.tape.ReadTapeCode().status, kTapeIllegal);
}

// These differ from a bare Settings: ShortTanks, IgnoreCase and AutoOpenRecent are on, and the
// scale and font sizes are usable numbers instead of 0.
TEST(Settings, PreferenceDefaults) {
    const Settings s = PreferenceDefaults();
    EXPECT_TRUE(s.Sound);
    EXPECT_TRUE(s.ShortTanks);
    EXPECT_TRUE(s.IgnoreCase);
    EXPECT_TRUE(s.AutoOpenRecent);
    EXPECT_FALSE(s.RealTime);
    EXPECT_EQ(s.InitialOrders, 2);
    EXPECT_EQ(s.EdsacFormScaleFactor, 100);
    EXPECT_EQ(s.EdsacFontSize, 9);
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.FontName, "Courier New");
}

// ExeDir ends with a slash and the other two do not, which matters to code that joins a file name
// to them.
TEST(ProgramFolders, LieBesideTheExecutable) {
    const ProgramFolders f = FoldersFor("/opt/edsac/bin");
    EXPECT_EQ(f.ExeDir, "/opt/edsac/bin/");
    EXPECT_EQ(f.ResourcesDir, "/opt/edsac/bin/Resources");
    EXPECT_EQ(f.TapesDir, "/opt/edsac/bin/Edsac Tapes");

    // The test runs from the build's bin folder, where the build puts both.
    const ProgramFolders own = FindProgramFolders();
    EXPECT_TRUE(std::filesystem::is_directory(own.ResourcesDir)) << own.ResourcesDir;
    EXPECT_TRUE(std::filesystem::is_directory(own.TapesDir)) << own.TapesDir;
}

// A system-wide installation keeps the data in PREFIX/share/edsac; a folder
// beside the program, as in the build, still comes first.
TEST(ProgramFolders, InstalledProgramFindsTheSharedDataFolder) {
    namespace fs = std::filesystem;
    // The steps below build on one another, since each call sees the folders made so far. There is
    // no fixture to tidy up, so the tree is removed both before and after.
    const fs::path prefix = fs::temp_directory_path() / ("edsac-folders-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    const std::string bin = (prefix / "bin").string();

    EXPECT_EQ(FoldersForInstalled(bin).ResourcesDir, bin + "/Resources") << "nothing anywhere: beside";

    fs::create_directories(prefix / "share/edsac/Resources");
    const ProgramFolders shared = FoldersForInstalled(bin);
    EXPECT_EQ(shared.ExeDir, bin + "/");
    EXPECT_EQ(shared.ResourcesDir, (prefix / "share/edsac/Resources").string());
    // No tapes folder was made here, yet the path points into the shared data: the two folders are
    // chosen together, and the answer does not promise that both exist.
    EXPECT_EQ(shared.TapesDir, (prefix / "share/edsac/Edsac Tapes").string());

    fs::create_directories(prefix / "bin/Resources");
    EXPECT_EQ(FoldersForInstalled(bin).ResourcesDir, bin + "/Resources") << "beside wins";
    fs::remove_all(prefix);
}

}  // namespace
}  // namespace edsac
