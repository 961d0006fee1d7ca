// The recent-file list: newest first, one entry per file, eight at most,
// and the window places kept per file.
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edsac {
namespace {

// Keeps the order of the list and drops the coordinates, for tests that look at paths alone.
std::vector<std::string> Paths(const RecentFiles& r) {
    std::vector<std::string> paths;
    for (const RecentEntry& e : r.Entries()) paths.push_back(e.path);
    return paths;
}

TEST(RecentFiles, ReopeningAFileMovesItToTheTopOnce) {
    RecentFiles r;
    r.AddRecent("/t/a.txt", "");
    r.AddRecent("/t/b.txt", "");
    EXPECT_EQ(Paths(r), (std::vector<std::string>{"/t/b.txt", "/t/a.txt"}));
    // Adding a listed path replaces its stored coordinates as well as moving it, so the empty
    // string gives way to the new one and the count stays at 2.
    r.AddRecent("/t/a.txt", "0120030004000500");
    EXPECT_EQ(r.Entries(), (std::vector<RecentEntry>{{"/t/a.txt", "0120030004000500"}, {"/t/b.txt", ""}}));
    EXPECT_EQ(r.RecentCount(), 2);
    r.AddRecent("/t/A.txt", "");
    EXPECT_EQ(Paths(r), (std::vector<std::string>{"/t/A.txt", "/t/a.txt", "/t/b.txt"})) << "letter case counts";
}

TEST(RecentFiles, NineFilesLeaveEightTheFirstGone) {
    RecentFiles r;
    // The list then runs from 9 down to 2: file 1, the oldest, is the one pushed out.
    for (int i = 1; i <= 9; ++i) r.AddRecent("/t/" + std::to_string(i) + ".txt", "");
    EXPECT_EQ(r.RecentCount(), RecentFiles::MaxRecent);
    EXPECT_EQ(r.Entries().front().path, "/t/9.txt");
    EXPECT_EQ(r.Entries().back().path, "/t/2.txt");
    // The list is already full here. File 5 must leave its old place before the limit is applied,
    // or file 2 would be lost from the end.
    r.AddRecent("/t/5.txt", "");
    EXPECT_EQ(Paths(r), (std::vector<std::string>{"/t/5.txt", "/t/9.txt", "/t/8.txt", "/t/7.txt", "/t/6.txt",
                                                  "/t/4.txt", "/t/3.txt", "/t/2.txt"}))
        << "a file already listed only moves";
}

// A list loaded from a damaged file keeps its first entries only, so the
// menu never holds more than it can show.
TEST(RecentFiles, ALongLoadedListKeepsItsFirstEight) {
    std::vector<RecentEntry> stored;
    // The index doubles as the coordinates, so comparing whole entries also shows that each kept
    // its own.
    for (int i = 0; i < 12; ++i) stored.push_back({"/t/" + std::to_string(i) + ".txt", std::to_string(i)});
    RecentFiles r;
    r.Load(stored);
    EXPECT_EQ(r.Entries(), std::vector<RecentEntry>(stored.begin(), stored.begin() + RecentFiles::MaxRecent));
    EXPECT_EQ(r.RecentCount(), RecentFiles::MaxRecent);
    r.AddRecent("/t/new.txt", "");
    EXPECT_EQ(r.RecentCount(), RecentFiles::MaxRecent);
    EXPECT_EQ(r.Entries()[0].path, "/t/new.txt");
    // The new file pushes the loaded entries down by one: stored[6] moves from index 6 to 7, and
    // stored[7] falls off.
    EXPECT_EQ(r.Entries()[7], stored[6]);
}

TEST(RecentFiles, SetCoordsReachesEveryEntryForThePath) {
    RecentFiles r;
    // Load keeps a path that is stored twice, so setting coordinates cannot stop at the first
    // match. "/t/C.txt" differs in case and must keep its "4".
    r.Load({{"/t/c.txt", "1"}, {"/t/d.txt", "2"}, {"/t/c.txt", "3"}, {"/t/C.txt", "4"}});
    r.SetCoords("/t/c.txt", "0120030004000500");
    EXPECT_EQ(
        r.Entries(),
        (std::vector<RecentEntry>{
            {"/t/c.txt", "0120030004000500"}, {"/t/d.txt", "2"}, {"/t/c.txt", "0120030004000500"}, {"/t/C.txt", "4"}}));
    // Setting coordinates for a path that is not listed must leave the neighbouring entries as
    // they were.
    r.SetCoords("/t/missing.txt", "9");
    EXPECT_EQ(r.Entries()[1].coords, "2");
}

}  // namespace
}  // namespace edsac
