// Where the preferences are kept, and the old file in the home folder
// carried over to it: in a home folder of the test's own.
#include "options/prefs_location.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

// An unset, an empty and a relative value are treated alike: the path falls back to .config under
// the home folder. A relative one would otherwise depend on the folder the program was started
// from.
TEST(PrefsLocation, TheConfigFolderIsXdgConfigHomeWhenItIsAnAbsolutePath) {
    struct Case {
        const char* xdgConfigHome;
        std::string path;
    };
    const Case cases[] = {
        {nullptr, "/home/ada/.config/OrvantData/Orvant_Prefs.ini"},
        {"", "/home/ada/.config/OrvantData/Orvant_Prefs.ini"},
        {"relative/conf", "/home/ada/.config/OrvantData/Orvant_Prefs.ini"},
        {"/srv/conf", "/srv/conf/OrvantData/Orvant_Prefs.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigPrefsPath("/home/ada", c.xdgConfigHome), c.path)
            << (c.xdgConfigHome ? c.xdgConfigHome : "unset");
}

// Every test gets a home folder named after the process and the test, so tests may run side by
// side. Clearing it first removes whatever an interrupted run may have left under the same name.
class PrefsCarryOver : public ::testing::Test {
protected:
    PrefsCarryOver()
        : home(fs::temp_directory_path() / ("edsac-prefs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(home);
        fs::create_directories(home);
    }
    ~PrefsCarryOver() override { fs::remove_all(home); }

    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A file that cannot be opened reads as an empty string, so comparing with real content also
    // proves that the file exists.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // home must stay declared before old and config: members are initialized in the order of
    // declaration, and both paths are built from it.
    fs::path home;
    fs::path old = home / "OrvantData/Orvant_Prefs.ini";
    fs::path config = home / ".config/OrvantData/Orvant_Prefs.ini";
};

TEST_F(PrefsCarryOver, TheOldFileIsCopiedWhenThereIsNoNewOneAndLeftInPlace) {
    Write(old, "[Recent]\nnum=1\n");
    EXPECT_EQ(FindPrefsFile(home.string(), nullptr), config.string());
    EXPECT_EQ(Read(config), "[Recent]\nnum=1\n");
    EXPECT_EQ(Read(old), "[Recent]\nnum=1\n");
}

TEST_F(PrefsCarryOver, ANewFileIsReadAsItIsWhateverTheOldHolds) {
    Write(old, "old\n");
    Write(config, "new\n");
    EXPECT_EQ(FindPrefsFile(home.string(), nullptr), config.string());
    EXPECT_EQ(Read(config), "new\n");
}

TEST_F(PrefsCarryOver, WithNeitherFileTheNewPlaceIsUsedAndNothingIsMade) {
    EXPECT_EQ(FindPrefsFile(home.string(), nullptr), config.string());
    // Looking up the path must leave no trace on disk when there is nothing to copy.
    EXPECT_FALSE(fs::exists(config.parent_path()));
}

TEST_F(PrefsCarryOver, XdgConfigHomeIsWhereTheOldFileGoes) {
    Write(old, "old\n");
    const fs::path xdg = home / "xdg";
    EXPECT_EQ(FindPrefsFile(home.string(), xdg.c_str()), (xdg / "OrvantData/Orvant_Prefs.ini").string());
    EXPECT_EQ(Read(xdg / "OrvantData/Orvant_Prefs.ini"), "old\n");
    EXPECT_FALSE(fs::exists(config));
}

TEST_F(PrefsCarryOver, AConfigFolderThatCannotBeMadeLeavesTheOldFileInUse) {
    Write(old, "old\n");
    // A plain file takes the place of the .config folder, so no folder can be created below it.
    // The old path is then returned, and the preferences stay within reach.
    Write(home / ".config", "a file, not a folder");
    EXPECT_EQ(FindPrefsFile(home.string(), nullptr), old.string());
}

}  // namespace
}  // namespace edsac
