// The preferences file's contents: the options, the window places and the
// recent-file list, read with their defaults and written back in the file's
// own spelling.
#include "options/preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "options/settings.h"

namespace edsac {
namespace {

// The room in the recent-file menu.
constexpr std::size_t kRoom = 8;

// Files that exist, for the recent list; every path asked about is noted.
struct FakeDisk {
    // Cases fill this struct by position, the existing files first and then the empty log, so the
    // order of the members matters.
    std::set<std::string> files;
    std::vector<std::string> asked;

    // The returned function holds a pointer to this disk, so the disk must outlive it and stay
    // where it is.
    std::function<bool(const std::string&)> Exists() {
        return [this](const std::string& path) {
            // Noted before the answer is known, so questions about missing files count too, in the
            // order asked.
            asked.push_back(path);
            return files.count(path) > 0;
        };
    }
};

TEST(Preferences, PathLiesInTheUsersOrvantDataFolder) {
    EXPECT_EQ(PrefsPath("/home/ada"), "/home/ada/OrvantData/Orvant_Prefs.ini");
}

// ---------------------------------------------------------------------------
// No file at all

struct PlacesCase {
    ScreenSize screen;
    WindowPlaces expected;
};

TEST(Preferences, NoFileGivesTheDefaultPlacesForTheScreen) {
    // The expected values follow from the screen. The toolbar is 100 narrower than the screen but
    // at most 1300: 1366 gives 1266, and 1920 gives 1300. The machine window is centred as 614 by
    // 386: on 1366 x 768 its left is (1366 - 614) / 2 = 376 and its top (768 - 386) / 2 = 191. On
    // 501 x 301 the halves are -113 / 2 = -56 and -85 / 2 = -42.
    const PlacesCase cases[] = {
        {{1920, 1080}, {0, 0, 1300, 347, 653}},
        {{1366, 768}, {0, 0, 1266, 191, 376}},
        {{800, 600}, {0, 0, 700, 107, 93}},
        // Smaller than the machine window: "/" truncates towards zero.
        {{501, 301}, {0, 0, 401, -42, -56}},
    };
    for (const PlacesCase& c : cases) {
        const WindowPlaces p = ReadPlaces(PrefsFile(), c.screen);
        // Both sides are laid out as vectors in the same order, so one comparison covers all five
        // numbers and a failure prints them.
        const std::vector<int> got = {p.toolbarTop, p.toolbarLeft, p.toolbarWidth, p.edsacTop, p.edsacLeft};
        const std::vector<int> want = {c.expected.toolbarTop, c.expected.toolbarLeft, c.expected.toolbarWidth,
                                       c.expected.edsacTop, c.expected.edsacLeft};
        EXPECT_EQ(got, want) << c.screen.width << " x " << c.screen.height;
    }
}

TEST(Preferences, NoFileGivesTheDefaultOptionsAndNoRecentFiles) {
    Settings s;
    ReadOptions(PrefsFile(), s);
    // The literals pin the defaults themselves; the comparison with PreferenceDefaults at the end
    // covers the remaining options but would follow any change to the table.
    EXPECT_TRUE(s.Sound);
    EXPECT_TRUE(s.ShortTanks);
    EXPECT_EQ(s.InitialOrders, 2);
    EXPECT_EQ(s.FontName, "Courier New");
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.EdsacFormScaleFactor, 100);
    EXPECT_EQ(s.EdsacFontSize, 9);
    EXPECT_EQ(s, PreferenceDefaults());

    FakeDisk disk;
    EXPECT_TRUE(ReadRecent(PrefsFile(), disk.Exists(), kRoom).empty());
    // With no list stored, the disk must not be asked about anything.
    EXPECT_TRUE(disk.asked.empty());
}

// ---------------------------------------------------------------------------
// Reading options

struct OptionCase {
    // One case: a single line placed under a section, and the one field of Settings it is checked
    // against. The expected value is a number for both kinds, with false and true held as 0 and 1.
    const char* line;  // under its section
    const char* section;
    bool Settings::*flag;            // the field read, a switch ...
    std::int32_t Settings::*number;  // ... or a number
    std::int32_t expected;
};

// A null member pointer marks the column a case doesn't use. The loop looks at the flag first, so
// a case that set both would have only its flag checked.
constexpr bool Settings::*kNoFlag = nullptr;
constexpr std::int32_t Settings::*kNoNumber = nullptr;

TEST(Preferences, OptionsReadAsTheirTypesWithDefaultsForWhatNoControlShows) {
    // The cases mark where a default takes over. For a switch, a missing key, an empty value or
    // the wrong section gives the default, while other text such as "yes" reads as off even though
    // Sound defaults to on. For a number, anything unreadable or not accepted gives the default:
    // 200 is kept as a font size and 201 becomes 9, as does 2147483648, one past the largest
    // int32. FontSize occurs in two sections and must reach a different field from each.
    const OptionCase cases[] = {
        {"Sound=0", "ToolBarPresets", &Settings::Sound, kNoNumber, false},
        {"Sound=1", "ToolBarPresets", &Settings::Sound, kNoNumber, true},
        {"Sound=yes", "ToolBarPresets", &Settings::Sound, kNoNumber, false},
        {"Sound=", "ToolBarPresets", &Settings::Sound, kNoNumber, true},
        {"Other=1", "ToolBarPresets", &Settings::Sound, kNoNumber, true},
        {"Sound=0", "ToolbarPlacement", &Settings::Sound, kNoNumber, true},
        {"SOUND=0", "toolbarpresets", &Settings::Sound, kNoNumber, false},
        {"RealTime=1", "ToolBarPresets", &Settings::RealTime, kNoNumber, true},
        {"Hints=1", "ToolBarPresets", &Settings::Hints, kNoNumber, true},
        {"ShortTanks=0", "ToolBarPresets", &Settings::ShortTanks, kNoNumber, false},
        {"AutoOpenRecent=0", "StartUp", &Settings::AutoOpenRecent, kNoNumber, false},
        {"IgnoreCase=0", "Other", &Settings::IgnoreCase, kNoNumber, false},
        {"Teleprinter=1", "Other", &Settings::Teleprinter, kNoNumber, true},
        {"DigitalClock=1", "Other", &Settings::DigitalClock, kNoNumber, true},
        {"StopBell=1", "Other", &Settings::StopBell, kNoNumber, true},
        {"InitialOrders=1", "Other", kNoFlag, &Settings::InitialOrders, 1},
        {"InitialOrders=3", "Other", kNoFlag, &Settings::InitialOrders, 2},
        {"InitialOrders=0", "Other", kNoFlag, &Settings::InitialOrders, 2},
        {"InitialOrders=one", "Other", kNoFlag, &Settings::InitialOrders, 2},
        {"SF=83", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFormScaleFactor, 83},
        {"SF=200", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFormScaleFactor, 200},
        {"SF=120", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFormScaleFactor, 100},
        {"SF=-83", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFormScaleFactor, 100},
        {"FontSize=12", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFontSize, 12},
        {"FontSize=0", "EdsacFormScaleFactor", kNoFlag, &Settings::EdsacFontSize, 9},
        {"FontSize=12", "EdsacFormScaleFactor", kNoFlag, &Settings::FontSize, 9},
        {"FontSize=1", "Font", kNoFlag, &Settings::FontSize, 1},
        {"FontSize=200", "Font", kNoFlag, &Settings::FontSize, 200},
        {"FontSize=201", "Font", kNoFlag, &Settings::FontSize, 9},
        {"FontSize=-4", "Font", kNoFlag, &Settings::FontSize, 9},
        {"FontSize=2147483648", "Font", kNoFlag, &Settings::FontSize, 9},
    };
    for (const OptionCase& c : cases) {
        const PrefsFile f = PrefsFile::FromText(std::string("[") + c.section + "]\n" + c.line + "\n");
        Settings s;
        ReadOptions(f, s);
        // The dot binds tighter than the .* operator, so s.*c.flag means s.*(c.flag): the member
        // of s that the case points at.
        if (c.flag)
            EXPECT_EQ(s.*c.flag, c.expected != 0) << c.section << " " << c.line;
        else
            EXPECT_EQ(s.*c.number, c.expected) << c.section << " " << c.line;
    }
}

TEST(Preferences, FontNameIsReadAsItStands) {
    Settings s;
    ReadOptions(PrefsFile::FromText("[Font]\nFontName=DejaVu Sans Mono\n"), s);
    EXPECT_EQ(s.FontName, "DejaVu Sans Mono");
    // The second read goes into the same Settings, so the name left by the first has to be
    // replaced. Section and key are in lower case here and must still be found.
    ReadOptions(PrefsFile::FromText("[font]\nfontname=\n"), s);
    EXPECT_EQ(s.FontName, "");
}

// ---------------------------------------------------------------------------
// Reading the recent list

TEST(Preferences, RecentEntriesWhoseFilesAreGoneAreSkipped) {
    // The middle entry, /t/b.txt, is listed in the file but absent from the disk, so the result
    // closes up around it and keeps the order of the other two.
    FakeDisk disk{{"/t/a.txt", "/t/c.txt"}, {}};
    const PrefsFile f = PrefsFile::FromText(
        "[Recent]\nnum=3\n"
        "file0=/t/a.txt\nfile0Coords=0120030004000500\n"
        "file1=/t/b.txt\nfile1Coords=0200001003550320\n"
        "file2=/t/c.txt\n");
    EXPECT_EQ(ReadRecent(f, disk.Exists(), kRoom),
              (std::vector<RecentEntry>{{"/t/a.txt", "0120030004000500"}, {"/t/c.txt", "200001003550320"}}));
}

struct RecentCase {
    const char* name;
    const char* text;
    std::vector<std::string> paths;
};

// An entry counts when its index is below num. With num=2147483647, index 2147483646 is the last
// one allowed and 99999999999 is out of range. The result follows the index, not the order in the
// file: in the gap case file2 is stored first, yet /a comes before /c. Names such as file01 or
// file-1 are not entries.
TEST(Preferences, RecentCountBoundsWhatIsReadButOnlyStoredKeysAreAsked) {
    const RecentCase cases[] = {
        {"num below the keys", "[Recent]\nnum=1\nfile0=/a\nfile1=/b\n", {"/a"}},
        {"huge num", "[Recent]\nnum=2000000000\nfile0=/a\nfile1=/b\n", {"/a", "/b"}},
        {"negative num", "[Recent]\nnum=-5\nfile0=/a\n", {}},
        {"num not a number", "[Recent]\nnum=three\nfile0=/a\n", {}},
        {"no num", "[Recent]\nfile0=/a\n", {}},
        {"a gap", "[Recent]\nnum=3\nfile2=/c\nfile0=/a\n", {"/a", "/c"}},
        {"any letter case", "[RECENT]\nNUM=2\nFILE1=/b\nFile0=/a\nFILE0COORDS=5\n", {"/a", "/b"}},
        {"keys that are no entries", "[Recent]\nnum=9\nfile=/x\nfile01=/x\nfile-1=/x\nfile1x=/x\nfileA=/x\n", {}},
        {"huge index", "[Recent]\nnum=2147483647\nfile99999999999=/x\nfile2147483646=/a\n", {"/a"}},
    };
    for (const RecentCase& c : cases) {
        // The disk also holds /x and "Error", so a key wrongly taken for an entry, or that word
        // used as a path, would not be hidden by a missing file.
        FakeDisk disk{{"/a", "/b", "/c", "/x", "Error"}, {}};
        std::vector<std::string> paths;
        for (const RecentEntry& e : ReadRecent(PrefsFile::FromText(c.text), disk.Exists(), kRoom))
            paths.push_back(e.path);
        EXPECT_EQ(paths, c.paths) << c.name;
        // No case expects more than two paths, so a small bound is enough to catch a reader that
        // counts up to a num of two thousand million instead of going by the stored keys.
        EXPECT_LE(disk.asked.size(), 3u) << c.name;
        for (const std::string& asked : disk.asked) EXPECT_NE(asked, "Error") << c.name;
    }
}

// A damaged file may list any number of entries; only as many as the menu
// holds are looked at, the first ones stored, and a missing file among
// them leaves its place empty rather than calling up one from further on.
TEST(Preferences, OnlyTheEntriesTheListHoldsAreRead) {
    std::string text = "[Recent]\nnum=100000\n";
    FakeDisk disk;
    // Counting down puts file99999 first in the text, so the expected list, which begins at file0,
    // shows that entries are chosen by index.
    for (int i = 99999; i >= 0; --i) {  // stored out of order
        const std::string path = "/t/" + std::to_string(i) + ".txt";
        text += "file" + std::to_string(i) + "=" + path + "\n";
        if (i != 2) disk.files.insert(path);
    }
    // With room for eight, indexes 0 to 7 are looked at. Number 2 is missing from the disk, so
    // seven paths come back and file8 is not fetched to fill the gap.
    const std::vector<RecentEntry> read = ReadRecent(PrefsFile::FromText(text), disk.Exists(), kRoom);
    std::vector<std::string> paths;
    for (const RecentEntry& e : read) paths.push_back(e.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/t/0.txt", "/t/1.txt", "/t/3.txt", "/t/4.txt", "/t/5.txt", "/t/6.txt",
                                               "/t/7.txt"}));
    // Eight questions for seven results: the missing file was asked about as well. This is checked
    // before the next read, which shares the same log.
    EXPECT_EQ(disk.asked.size(), kRoom);
    EXPECT_TRUE(ReadRecent(PrefsFile::FromText(text), disk.Exists(), 0).empty());
}

// ---------------------------------------------------------------------------
// Writing

const WindowPlaces kPlaces{12, -3, 1200, 345, 678};

TEST(Preferences, AFreshFileHoldsThePlacesAndListInTheirOwnSpelling) {
    PrefsFile f;
    WritePrefs(f, kPlaces, {{"/t/a.txt", "0120030004000500"}, {"/t/b.txt", ""}});
    // The whole text is compared, so the order of sections and keys, the blank lines between
    // sections and the lower-case entry names are all fixed here. A Coords line is written for the
    // second entry too, though it has nothing to store.
    EXPECT_EQ(f.ToText(),
              "[ToolbarPlacement]\nTop=12\nLeft=-3\nWidth=1200\n\n"
              "[EdsacFormPlacement]\nTop=345\nLeft=678\n\n"
              "[Recent]\nnum=2\nfile0=/t/a.txt\nfile0Coords=0120030004000500\nfile1=/t/b.txt\nfile1Coords=\n");
}

TEST(Preferences, PlacesAndRecentListReadBackAsWritten) {
    // The paths include a space and a letter outside ASCII, which have to come back byte for byte.
    const std::vector<RecentEntry> recent = {{"/t/a.txt", "0120030004000500"}, {"/t/b c.txt", ""}, {"/t/ä.txt", "5"}};
    PrefsFile written;
    WritePrefs(written, kPlaces, recent);
    const PrefsFile f = PrefsFile::FromText(written.ToText());

    // The screen size matters only for places that are missing. Its defaults would be 0, 0, 1300,
    // 347 and 653, all different from the stored numbers, so a place that wasn't read would show.
    const WindowPlaces p = ReadPlaces(f, {1920, 1080});
    EXPECT_EQ((std::vector<int>{p.toolbarTop, p.toolbarLeft, p.toolbarWidth, p.edsacTop, p.edsacLeft}),
              (std::vector<int>{12, -3, 1200, 345, 678}));
    FakeDisk disk{{"/t/a.txt", "/t/b c.txt", "/t/ä.txt"}, {}};
    EXPECT_EQ(ReadRecent(f, disk.Exists(), kRoom), recent);
}

// What start-up reads is the places, the recent list and the options
// together, each as its own reader gives it.
TEST(Preferences, StartUpReadsThePlacesTheRecentListAndTheOptions) {
    PrefsFile written;
    WritePrefs(written, kPlaces, {{"/t/a.txt", "1"}, {"/t/gone.txt", "2"}});
    // Two options are moved off their defaults so that the final comparison fails if the options
    // were never read from the file.
    Settings options = PreferenceDefaults();
    options.InitialOrders = 1;
    options.FontName = "Some Mono";
    WriteOptions(written, options);
    const PrefsFile f = PrefsFile::FromText(written.ToText());
    FakeDisk disk{{"/t/a.txt"}, {}};

    // All three parts come from one call. The defaults for an 800 x 600 screen differ from the
    // stored places, and /t/gone.txt is missing from the disk, so it must drop out here as it does
    // in ReadRecent.
    const StartUpPrefs read = ReadStartUp(f, {800, 600}, disk.Exists(), kRoom);

    EXPECT_EQ((std::vector<int>{read.places.toolbarTop, read.places.toolbarLeft, read.places.toolbarWidth,
                                read.places.edsacTop, read.places.edsacLeft}),
              (std::vector<int>{12, -3, 1200, 345, 678}));
    EXPECT_EQ(read.recent, (std::vector<RecentEntry>{{"/t/a.txt", "1"}}));
    EXPECT_EQ(read.options, options);
}

// Writing no entries doesn't set num to 0 or clear the section: the old list stays in the file,
// and a later read can still return it.
TEST(Preferences, AnEmptyListLeavesTheOldRecentSectionAlone) {
    PrefsFile f = PrefsFile::FromText("[Recent]\nnum=1\nfile0=/old\nfile0Coords=x\n");
    WritePrefs(f, kPlaces, {});
    // The section is searched for as one unbroken piece, so a line added or changed within it
    // would fail as well.
    EXPECT_NE(f.ToText().find("[Recent]\nnum=1\nfile0=/old\nfile0Coords=x\n"), std::string::npos);
}

TEST(Preferences, AShorterListLeavesStaleEntriesUnread) {
    // The file starts with capitalised keys, to show that writing finds them in any letter case.
    PrefsFile f = PrefsFile::FromText("[Recent]\nNum=3\nFile0=/a\nFile1=/b\nFile2=/c\nFile2Coords=7\n");
    WritePrefs(f, kPlaces, {{"/c", "1"}});
    // Num and File0 are overwritten where they stand and keep their capitals. File0Coords didn't
    // exist, so it is added at the end of the section in the writer's own lower case. File1 and
    // File2 stay behind, and Num=1 is what keeps them from being read.
    EXPECT_NE(f.ToText().find("[Recent]\nNum=1\nFile0=/c\nFile1=/b\nFile2=/c\nFile2Coords=7\nfile0Coords=1\n"),
              std::string::npos)
        << f.ToText();
    FakeDisk disk{{"/a", "/b", "/c"}, {}};
    // All three files exist on the disk, so only the count can account for the single result.
    EXPECT_EQ(ReadRecent(f, disk.Exists(), kRoom), (std::vector<RecentEntry>{{"/c", "1"}}));
}

TEST(Preferences, APathWithALineBreakIsLeftOutOfTheFile) {
    PrefsFile f;
    // In a file of one key per line, a break inside the path would end the value early and leave
    // the rest as a line of its own. The entry is dropped whole, and the one after it is still
    // written.
    WritePrefs(f, kPlaces, {{"/t/two\nlines.txt", ""}, {"/t/a.txt", "1"}});
    // Both halves of the broken path are on the disk, so neither would go unnoticed as a missing
    // file.
    FakeDisk disk{{"/t/a.txt", "/t/two", "lines.txt"}, {}};
    EXPECT_EQ(ReadRecent(f, disk.Exists(), kRoom), (std::vector<RecentEntry>{{"/t/a.txt", "1"}}));

    PrefsFile only;
    // A lone carriage return counts as a line break too. Once the only entry is dropped, the list
    // is treated as empty and no num is written.
    WritePrefs(only, kPlaces, {{"/t/cr\r.txt", ""}});
    EXPECT_FALSE(only.Has("Recent", "num"));
}

TEST(Preferences, OptionsAreWrittenInTheirOrderUnderTheirSections) {
    PrefsFile f;
    WriteOptions(f, PreferenceDefaults());
    // This fixes the complete text for the defaults, with switches written as 0 or 1. Since every
    // row of the option table is written, adding, renaming or moving a row means changing this
    // text.
    EXPECT_EQ(f.ToText(),
              "[ToolBarPresets]\nRealTime=0\nSound=1\nHints=0\nShortTanks=1\nFullSpeed=0\nProfile=0\n\n"
              "[StartUp]\nAutoOpenRecent=1\n\n"
              "[Other]\nIgnoreCase=1\nTeleprinter=0\nDigitalClock=0\nStopBell=0\nInitialOrders=2\n\n"
              "[Font]\nFontSize=9\nFontName=Courier New\nUnderline=1\n\n"
              "[EdsacFormScaleFactor]\nSF=100\nFontSize=9\n\n"
              "[EditorColours]\nOrderLetter=#0000c0\nNumber=#006c6c\nTerminator=#8b2fa6\nComment=#2e7d32\n"
              "Control=#b35900\n");
}

TEST(Preferences, OptionsReadBackAsWritten) {
    // Values start from the defaults, and most are then changed. Each number must be one its
    // option accepts, or it would read back as the default: 150 has to be a listed scale factor.
    Settings values = PreferenceDefaults();
    values.RealTime = true;
    values.Sound = false;
    values.Hints = true;
    values.ShortTanks = false;
    values.FullSpeed = true;
    values.AutoOpenRecent = false;
    values.InitialOrders = 1;
    values.IgnoreCase = false;
    values.Teleprinter = true;
    values.DigitalClock = true;
    values.StopBell = true;
    values.FontSize = 14;
    values.FontName = "Liberation Mono";
    values.EdsacFormScaleFactor = 150;
    values.EdsacFontSize = 11;
    // Over a file that already holds every option, with other keys around.
    PrefsFile f = PrefsFile::FromText("; mine\n[Other]\nMine=1\n");
    // The first write puts every option in the file, so the second has to replace existing values
    // rather than add keys.
    WriteOptions(f, PreferenceDefaults());
    WriteOptions(f, values);
    Settings read;
    ReadOptions(PrefsFile::FromText(f.ToText()), read);
    EXPECT_EQ(read, values);
    EXPECT_EQ(f.ToText().substr(0, 23), "; mine\n[Other]\nMine=1\nI");
}

}  // namespace
}  // namespace edsac
