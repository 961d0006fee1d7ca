// The section-and-key file: how values read as their types, how names match,
// what every write keeps of the file as it was, and files of garbage.
#include "options/prefs_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace edsac {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// ---------------------------------------------------------------------------
// Reading values

const char* const kValues =
    "[Values]\n"
    "zero=0\n"
    "one=1\n"
    "yes=yes\n"
    "ten=10\n"
    "empty=\n"
    "spaced= 1\n"
    "answer=42\n"
    "minus=-7\n"
    "plus=+5\n"
    "max=2147483647\n"
    "min=-2147483648\n"
    "tooBig=2147483648\n"
    "tooSmall=-2147483649\n"
    "huge=99999999999999999999999\n"
    "sign=-\n"
    "trailing=12abc\n"
    "hex=0x10\n"
    "blankInt= 5\n"
    "text=C:\\Tapes\\squares.txt\n"
    "equals=a=b=c\n"
    "crlf=value\r\n";

// One read of [Values]: the key, the default handed in and the answer wanted. A key may appear in
// two rows with opposite defaults, which shows whether the value or the default decided.
struct BoolCase {
    const char* key;
    bool def;
    bool expected;
};

// The first character decides, so 10 reads as true while yes and a blank followed by 1 read as
// false even against a default of true. An empty value counts as no value: the key empty gives
// back whichever default it is asked with, just as a missing key does.
TEST(PrefsFile, BooleansAreTrueExactlyWhenTheValueBeginsWithOne) {
    const PrefsFile f = PrefsFile::FromText(kValues);
    const BoolCase cases[] = {
        {"zero", true, false},   {"one", false, true},      {"yes", true, false},
        {"ten", false, true},    {"empty", true, true},     {"empty", false, false},
        {"missing", true, true}, {"missing", false, false}, {"spaced", true, false},
    };
    for (const BoolCase& c : cases) EXPECT_EQ(f.ReadBool("Values", c.key, c.def), c.expected) << c.key;
}

// No line of kValues holds 123, so an answer of 123 can only be the default.
struct IntCase {
    const char* key;
    std::int32_t expected;  // the default is 123
};

// The limits themselves are read, and one step past either of them gives the default instead of
// wrapping or stopping at the limit. The whole value must be a number: 12abc is not taken as 12,
// and a leading blank spoils the value although a leading plus sign does not.
TEST(PrefsFile, IntegersAreSignedDecimalWithin32BitsOrTheDefault) {
    const PrefsFile f = PrefsFile::FromText(kValues);
    // The least value is spelled as a subtraction because 2147483648 does not fit a 32-bit int,
    // and the minus sign is applied only after the literal has been given its type.
    const IntCase cases[] = {
        {"answer", 42},   {"minus", -7},     {"plus", 5},       {"max", 2147483647}, {"min", -2147483647 - 1},
        {"zero", 0},      {"tooBig", 123},   {"tooSmall", 123}, {"huge", 123},       {"sign", 123},
        {"empty", 123},   {"trailing", 123}, {"hex", 123},      {"yes", 123},        {"blankInt", 123},
        {"missing", 123},
    };
    for (const IntCase& c : cases) EXPECT_EQ(f.ReadInt("Values", c.key, 123), c.expected) << c.key;
}

// The text comes back with its blanks, which is why the same spaced line is false to ReadBool. An
// empty value also differs here: the key is present, so the answer is the empty string, where
// ReadBool and ReadInt fall back on the default.
TEST(PrefsFile, StringsAreTheValueAsItStands) {
    const PrefsFile f = PrefsFile::FromText(kValues);
    EXPECT_EQ(f.ReadString("Values", "text", "d"), "C:\\Tapes\\squares.txt");
    EXPECT_EQ(f.ReadString("Values", "equals", "d"), "a=b=c") << "split at the first '='";
    EXPECT_EQ(f.ReadString("Values", "spaced", "d"), " 1");
    EXPECT_EQ(f.ReadString("Values", "empty", "d"), "");
    EXPECT_EQ(f.ReadString("Values", "crlf", "d"), "value") << "a stray CR is no part of the value";
    EXPECT_EQ(f.ReadString("Values", "missing", "d"), "d");
    EXPECT_EQ(f.ReadString("Elsewhere", "text", "d"), "d");
}

// Folding the case must still compare whole names and keep the section as part of the lookup:
// FontSize is 11 under Font and 13 under EdsacFormScaleFactor, and neither toolbar section may
// answer for the other.
TEST(PrefsFile, NamesMatchWithoutRegardToCase) {
    const PrefsFile f = PrefsFile::FromText(
        "[ToolbarPlacement]\nTop=5\n"
        "[ToolBarPresets]\nSound=0\n"
        "[Font]\nFontSize=11\n"
        "[EdsacFormScaleFactor]\nFontSize=13\n"
        "[Recent]\nnum=2\nfile0Coords=x\n");
    EXPECT_EQ(f.ReadInt("TOOLBARPLACEMENT", "top", 0), 5);
    EXPECT_FALSE(f.ReadBool("toolbarpresets", "SOUND", true));
    EXPECT_FALSE(f.Has("ToolbarPlacement", "Sound")) << "ToolbarPlacement and ToolBarPresets are two sections";
    EXPECT_FALSE(f.Has("ToolBarPresets", "Top"));
    EXPECT_EQ(f.ReadInt("Font", "FontSize", 0), 11);
    EXPECT_EQ(f.ReadInt("EdsacFormScaleFactor", "FontSize", 0), 13);
    EXPECT_EQ(f.ReadInt("Recent", "Num", 0), 2);
    EXPECT_EQ(f.ReadString("Recent", "File0Coords", ""), "x");
}

// Reading and writing must settle on the same line, or a value just written would not be the one
// read back. Sections of one name act as one when a key is looked up, but stay apart in the text.
TEST(PrefsFile, TheFirstOfDuplicateNamesWinsAndIsTheOneWritten) {
    PrefsFile f = PrefsFile::FromText(
        "[A]\nk=first\nK=second\n"
        "[B]\nx=1\n"
        "[a]\nk=third\nonlyLater=4\n");
    EXPECT_EQ(f.ReadString("A", "k", ""), "first");
    EXPECT_EQ(f.ReadInt("A", "onlyLater", 0), 4) << "a later section of the same name still counts";
    // The first match, k=first, takes the new value and keeps its own lower-case spelling;
    // K=second stays as it is.
    f.Set("A", "K", "changed");
    // A key found nowhere is added at the end of the first section of that name, before [B], not
    // in the later [a].
    f.Set("a", "new", "5");
    EXPECT_EQ(f.ToText(),
              "[A]\nk=changed\nK=second\nnew=5\n"
              "[B]\nx=1\n"
              "[a]\nk=third\nonlyLater=4\n");
}

// Blanks around a header, inside its brackets and around a key are dropped, but those after the
// equals sign belong to the value, hence " v". The unclosed header leaves Spaced open, so the key
// after it still counts there.
TEST(PrefsFile, LinesItDoesNotUnderstandAreNotKeys) {
    const PrefsFile f = PrefsFile::FromText(
        "orphan=1\n"
        "  [ Spaced ]  \n"
        "  padded key  = v\n"
        "; commented=1\n"
        "# hashed=1\n"
        "=no key\n"
        "no equals sign\n"
        "[Unclosed\n"
        "after=2\n");
    EXPECT_FALSE(f.Has("", "orphan")) << "a key above every header belongs to no section";
    EXPECT_EQ(f.ReadString("Spaced", "padded key", ""), " v");
    EXPECT_FALSE(f.Has("Spaced", "; commented"));
    EXPECT_FALSE(f.Has("Spaced", "# hashed"));
    EXPECT_EQ(f.ReadInt("Spaced", "after", 0), 2) << "a broken header does not open a section";
    // The full list also proves that the line with nothing before its equals sign, and the one
    // without an equals sign, gave no key.
    EXPECT_EQ(f.KeysOf("spaced"), (std::vector<std::string>{"padded key", "after"}));
}

// ---------------------------------------------------------------------------
// Writing

TEST(PrefsFile, WritesKeepEveryOtherLineInItsPlace) {
    // The writes jump about the file on purpose. Each insertion moves the lines below it, so a
    // later write to an existing key, such as left or Colour, lands properly only if the positions
    // have been kept up to date.
    PrefsFile f = PrefsFile::FromText(
        "; written by hand\n"
        "[Mine]\n"
        "Colour=blue\n"
        "\n"
        "[ToolbarPlacement]\n"
        "TOP=1\n"
        "Unknown=keep me\n"
        "\n"
        "; the machine window\n"
        "[EdsacFormPlacement]\n"
        "Left=3\n");
    f.WriteInt("toolbarplacement", "Top", 40);
    // A new key goes after the last key of its section, ahead of the blank line and the comment
    // that lead up to the next header. Appending directly before that header would part the
    // comment from the section it describes.
    f.WriteInt("ToolbarPlacement", "Width", 1300);
    f.WriteInt("EdsacFormPlacement", "Top", 7);
    // No section of this name exists yet, so one is added at the end with a blank line before it;
    // the flag written next joins it instead of opening a second one.
    f.WriteString("Recent", "file0", "/home/me/a.txt");
    // False is stored as 0, which ReadBool takes as false because it does not begin with 1.
    f.WriteBool("Recent", "flag", false);
    f.WriteInt("EdsacFormPlacement", "left", 4);
    f.WriteString("Mine", "Colour", "green");
    EXPECT_EQ(f.ToText(),
              "; written by hand\n"
              "[Mine]\n"
              "Colour=green\n"
              "\n"
              "[ToolbarPlacement]\n"
              "TOP=40\n"
              "Unknown=keep me\n"
              "Width=1300\n"
              "\n"
              "; the machine window\n"
              "[EdsacFormPlacement]\n"
              "Left=4\n"
              "Top=7\n"
              "\n"
              "[Recent]\n"
              "file0=/home/me/a.txt\n"
              "flag=0\n");
}

// Added lines take the break the file already uses, and a file that had no break at its end still
// has none afterwards. An empty file gets LF and a final break.
TEST(PrefsFile, KeepsTheFilesOwnLineBreaks) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // In the first row b goes before the note, directly after the last key. In the second, a=1
    // ended the file without a break: it gains one when b follows it, and c=4, now the last line,
    // goes without.
    const Case cases[] = {
        {"CR LF", "[S]\r\na=1\r\n; note\r\n", "[S]\r\na=2\r\nb=3\r\n; note\r\n\r\n[T]\r\nc=4\r\n"},
        {"no final break", "[S]\na=1", "[S]\na=2\nb=3\n\n[T]\nc=4"},
        {"CR LF, no final break", "[S]\r\na=1", "[S]\r\na=2\r\nb=3\r\n\r\n[T]\r\nc=4"},
        {"CR alone", "[S]\ra=1\r", "[S]\ra=2\rb=3\r\r[T]\rc=4\r"},
        {"new file", "", "[S]\na=2\nb=3\n\n[T]\nc=4\n"},
    };
    for (const Case& c : cases) {
        PrefsFile f = PrefsFile::FromText(c.before);
        // Checked before any write, so a difference here comes from reading and joining the lines,
        // not from changing them.
        EXPECT_EQ(f.ToText(), c.before) << c.name << ": read then written unchanged";
        f.WriteInt("S", "a", 2);
        f.WriteInt("S", "b", 3);
        f.WriteInt("T", "c", 4);
        EXPECT_EQ(f.ToText(), c.after) << c.name;
        EXPECT_EQ(PrefsFile::FromText(f.ToText()).ReadInt("S", "a", 0), 2) << c.name;
    }
}

// Each refused text would be parsed as something else: a value with a break becomes two lines, k=v
// splits at its first equals sign, the blank before padded is trimmed away, and a name starting
// with a semicolon turns into a comment.
TEST(PrefsFile, RefusesWhatCouldNotBeReadBackAsWritten) {
    PrefsFile f = PrefsFile::FromText("[S]\na=1\n");
    const std::string before = f.ToText();
    EXPECT_FALSE(f.WriteString("S", "a", "two\nlines"));
    EXPECT_FALSE(f.WriteString("S", "b", "carriage\rreturn"));
    EXPECT_FALSE(f.WriteString("S", "k=v", "x"));
    EXPECT_FALSE(f.WriteString("S", " padded", "x"));
    EXPECT_FALSE(f.WriteString("S", "", "x"));
    EXPECT_FALSE(f.WriteString("S", ";comment", "x"));
    EXPECT_FALSE(f.WriteString("New\nSection", "k", "x"));
    // Comparing the whole text also catches a refusal that comes too late, after a header or part
    // of a line has been added.
    EXPECT_EQ(f.ToText(), before);
    EXPECT_EQ(f.ReadInt("S", "a", 0), 1);
}

// The section is matched in any case, but the keys come back as spelled, in file order, gathered
// from both sections of that name. An unknown section gives an empty list, not an error.
TEST(PrefsFile, KeysOfListsASectionsKeysAsSpelled) {
    const PrefsFile f = PrefsFile::FromText("[Recent]\nnum=2\nFILE0=a\n; c\n[Other]\nx=1\n[recent]\nfile1=b\n");
    EXPECT_EQ(f.KeysOf("RECENT"), (std::vector<std::string>{"num", "FILE0", "file1"}));
    EXPECT_TRUE(f.KeysOf("Missing").empty());
}

// ---------------------------------------------------------------------------
// Garbage

TEST(PrefsFile, GarbageReadsAsDefaultsKeyByKey) {
    // Every byte once, a NUL inside a key, and no line break at the end.
    std::string binary = "[ToolBarPresets]\nSound=";
    // The run includes LF, CR, the equals sign and the brackets, so it breaks into several lines.
    // The value of Sound therefore ends before byte 10 and holds the ten bytes 0 to 9.
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    // The s suffix makes this a std::string of the full length; as a plain literal it would end at
    // the first NUL, right after Hints. That NUL belongs to the key's name, so asking for Hints
    // finds nothing.
    binary += "\nHints\0=1\n[\xff\xfe]\n\x01=\x02\n\0\0[Other]\0Teleprinter=1"s;

    std::string manyLines;
    // Every third line, starting with the first, is a proper header, so the text opens 33334
    // sections and none of them holds a key.
    for (int i = 0; i < 100000; ++i) manyLines += (i % 3 ? "garbage line " : "[Section") + std::to_string(i) + "]\n";

    const std::string longValue = "[Font]\nFontSize=" + std::string(10000, '9') +
                                  "\nFontName=" + std::string(10000, 'x') +
                                  "\n[Other]\nInitialOrders=" + std::string(10000, '-');

    // The three texts share one set of checks. In the long one the keys do exist, but ten thousand
    // nines overflow and ten thousand dashes are no number, so those reads give their defaults of
    // 9 and 2 as well.
    for (const std::string& text : {binary, manyLines, longValue}) {
        PrefsFile f = PrefsFile::FromText(text);
        EXPECT_EQ(f.ToText(), text) << "kept byte for byte";
        EXPECT_FALSE(f.ReadBool("ToolBarPresets", "Hints", false));
        EXPECT_FALSE(f.ReadBool("Other", "Teleprinter", false));
        EXPECT_EQ(f.ReadInt("Font", "FontSize", 9), 9);
        EXPECT_EQ(f.ReadInt("Other", "InitialOrders", 2), 2);
        EXPECT_EQ(f.ReadInt("Recent", "Num", 0), 0);
        // None of the texts has a Recent section, so this adds one at the end. The original text
        // must remain as an exact prefix, even where it did not finish with a line break.
        EXPECT_TRUE(f.WriteInt("Recent", "num", 1));
        EXPECT_EQ(f.ToText().substr(0, text.size()), text) << "written after what was there";
        EXPECT_EQ(f.ReadInt("Recent", "Num", 0), 1);
    }
    const PrefsFile f = PrefsFile::FromText(binary);
    EXPECT_EQ(f.ReadString("ToolBarPresets", "Sound", "d"), "\0\x01\x02\x03\x04\x05\x06\x07\x08\t"s)
        << "the value up to the line break";
    EXPECT_FALSE(f.ReadBool("ToolBarPresets", "Sound", true)) << "begins with a NUL, not '1'";
    EXPECT_EQ(PrefsFile::FromText(longValue).ReadString("Font", "FontName", "").size(), 10000u);
}

// Lookup and insertion are tried on one section of 100000 keys. The default of -1 is held by no
// line, so a lost key cannot pass for a found one; the first key is read last to show that fifty
// insertions did not disturb it.
TEST(PrefsFile, ManyLinesWithManyKeysStayIndexed) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 100000; ++i) text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    PrefsFile f = PrefsFile::FromText(text);
    EXPECT_EQ(f.ReadInt("Big", "KEY99999", -1), 99999);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(f.WriteInt("Big", "added" + std::to_string(i), i));
    EXPECT_EQ(f.ReadInt("Big", "added49", -1), 49);
    EXPECT_EQ(f.ReadInt("Big", "key0", -1), 0);
}

// ---------------------------------------------------------------------------
// Loading

class PrefsFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time apart. Tests within one
        // process share the name one after another, so each must leave the folder gone for the
        // next.
        dir_ = fs::temp_directory_path() / ("prefs_file_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // remove_all deletes symbolic links themselves and does not follow them, so a link that points
    // at itself is no obstacle.
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(PrefsFileOnDisk, LoadsTheBytesAsTheyAre) {
    const std::string text = "[S]\r\nk=v\0w\r\n; end"s;
    const fs::path path = dir_ / "Orvant_Prefs.ini";
    // Binary mode keeps the CR LF pair as written on every platform. The unnamed stream closes at
    // the end of the statement, so the bytes are in the file before Load opens it.
    std::ofstream(path, std::ios::binary) << text;
    const PrefsFile f = PrefsFile::Load(path.string());
    EXPECT_EQ(f.ToText(), text);
    // Three bytes: v, the NUL and w. The NUL neither ends the value nor is dropped.
    EXPECT_EQ(f.ReadString("S", "k", "").size(), 3u);
}

// Load has no error to return. A missing file, a missing folder and a path that is itself a folder
// all give an empty PrefsFile, on which every read yields its default.
TEST_F(PrefsFileOnDisk, NoFileOrAFolderReadsAsEmpty) {
    for (const fs::path& path : {dir_ / "missing.ini", dir_ / "no folder" / "x.ini", dir_}) {
        const PrefsFile f = PrefsFile::Load(path.string());
        EXPECT_EQ(f.ToText(), "") << path;
        EXPECT_TRUE(f.ReadBool("ToolBarPresets", "Sound", true));
    }
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(PrefsFileOnDisk, SavesWholeIntoAFolderMadeForIt) {
    // Nothing has made OrvantData, so Save has to create the folder before it can write the file.
    const fs::path path = dir_ / "OrvantData" / "Orvant_Prefs.ini";
    PrefsFile f = PrefsFile::FromText("; kept\r\n[S]\r\nk=1\r\n");
    ASSERT_TRUE(f.WriteInt("S", "n", 7));
    std::string error;
    ASSERT_TRUE(f.Save(path.string(), error)) << error;
    EXPECT_EQ(PrefsFile::Load(path.string()).ToText(), f.ToText());
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PrefsFileOnDisk, AFileReplacedKeepsItsPermissionsAndALinkStaysALink) {
    const fs::path real = dir_ / "real.ini";
    const fs::path link = dir_ / "link.ini";
    std::ofstream(real) << "[S]\nk=old\n";
    // Read and write for the owner and read for the group is a mode a newly created file would not
    // have under the usual umask, so a replacement that forgot to carry it over would show.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The target is relative and is resolved from the link's own folder, not from the current one.
    fs::create_symlink("real.ini", link);
    std::string error;
    ASSERT_TRUE(PrefsFile::FromText("[S]\nk=new\n").Save(link.string(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(PrefsFile::Load(real.string()).ReadString("S", "k", ""), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What is in the way stays as it was, and the answer says why.
TEST_F(PrefsFileOnDisk, WhatCannotBeWrittenIsRefusedAndLeftAlone) {
    const fs::path folderInTheWay = dir_ / "a folder.ini";
    // The folder is given something inside so that the check after the saves can tell it was
    // neither removed nor replaced.
    fs::create_directories(folderInTheWay / "inside");
    const fs::path fileAsFolder = dir_ / "plain";
    std::ofstream(fileAsFolder) << "x";
    const fs::path circle = dir_ / "circle.ini";
    // The link names itself, so following it never arrives at a file.
    fs::create_symlink("circle.ini", circle);
    struct Case {
        const char* name;
        fs::path path;
        std::string said;
    };
    const Case cases[] = {
        {"a folder", folderInTheWay, "not an ordinary file"},
        {"in a file, not a folder", fileAsFolder / "Orvant_Prefs.ini", "Cannot create the folder"},
        {"a link round in a circle", circle, "round in a circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(PrefsFile::FromText("[S]\nk=1\n").Save(c.path.string(), error));
        // Only a telling part of the message is matched; the rest of its wording may change
        // freely.
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_directory(folderInTheWay / "inside"));
    EXPECT_EQ(PrefsFile::Load(fileAsFolder.string()).ToText(), "x");
    // The three entries are the folder, the plain file and the link. The iterator does not
    // descend, so the inner folder is not counted, and a temporary file left behind would make
    // four.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3) << "no temporary left";
}

}  // namespace
}  // namespace edsac
