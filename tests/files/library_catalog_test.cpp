// Reading the two library catalogues: codes from entry texts, counts and
// missing values, and a damaged count.
#include "files/library_catalog.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

// The cases fix how the two codes differ. PostmortemCode gives the first three characters as they
// stand, so "R2 Read a number" yields "R2 " with its space, while SubroutineCode yields "R2"
// without it. "M20Move a block" shows that no space is needed after the code, and entries shorter
// than three characters come back whole.
TEST(LibraryCatalog, CodesFromEntryTexts) {
    const struct {
        const char* entry;
        const char* subroutine;
        const char* postmortem;
    } kCases[] = {
        {"R2 Read a number", "R2", "R2 "},
        {"M20Move a block", "M20", "M20"},
        {"P1", "P1", "P1"},
        {"X", "X", "X"},
        {"", "", ""},
        {"PM1 Print orders", "PM1", "PM1"},
    };
    // The trace puts the entry text in a failure message, since both expectations are shared by
    // the whole table.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(SubroutineCode(c.entry), c.subroutine);
        EXPECT_EQ(PostmortemCode(c.entry), c.postmortem);
    }
}

TEST(LibraryCatalog, CategoriesEntriesAndPostmortemRoutinesInOrder) {
    // The count says three but just c1 and c2 are given, which makes the third category. The
    // section "[input]" and the key "NUM" differ in letter case from "Input" and "num", and must
    // still be found.
    const PrefsFile subroutines = PrefsFile::FromText(
        "[Categories]\nnum=3\nc1=Input\nc2=Printing\n"
        "[input]\nNUM=2\ns1=R1 Read an integer\ns2=R2 Read a fraction\n"
        "[Printing]\nnum=1\ns1=P1 Print an integer\n");
    // Postmortem entries are numbered from f0, while categories and subroutines are numbered from
    // c1 and s1.
    const PrefsFile postmortem = PrefsFile::FromText("[Postmortem Routines]\nNum=2\nf0=PM1 Orders\nf1=PM2 Integers\n");
    const LibraryCatalog c = ReadCatalogs(subroutines, postmortem);
    ASSERT_EQ(c.categories.size(), 3u);
    EXPECT_EQ(c.categories[0].name, "Input");
    ASSERT_EQ(c.categories[0].entries.size(), 2u);
    EXPECT_EQ(c.categories[0].entries[1].text, "R2 Read a fraction");
    EXPECT_EQ(c.categories[0].entries[1].code, "R2");
    // Here at() throws if the category came back empty, so a wrong count fails the test instead of
    // reading past the end.
    EXPECT_EQ(c.categories[1].entries.at(0).code, "P1");
    // A category named beyond the names given reads as "Error", with no entries.
    EXPECT_EQ(c.categories[2].name, "Error");
    EXPECT_TRUE(c.categories[2].entries.empty());
    ASSERT_EQ(c.postmortem.size(), 2u);
    EXPECT_EQ(c.postmortem[1].code, "PM2");
}

TEST(LibraryCatalog, MissingAndDamagedCatalogues) {
    const LibraryCatalog none = ReadCatalogs(PrefsFile(), PrefsFile());
    EXPECT_TRUE(none.categories.empty());
    EXPECT_TRUE(none.postmortem.empty());
    // Both counts are well-formed numbers but absurd: two thousand million categories must be cut
    // down before anything is built from them, and minus five must read as no routines.
    const LibraryCatalog damaged = ReadCatalogs(PrefsFile::FromText("[Categories]\nnum=2000000000\n"),
                                                PrefsFile::FromText("[Postmortem routines]\nnum=-5\n"));
    EXPECT_LE(damaged.categories.size(), 1000u) << "a damaged count is bounded";
    EXPECT_TRUE(damaged.postmortem.empty());
}

}  // namespace
}  // namespace edsac
