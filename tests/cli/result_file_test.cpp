/*
 * Checks how ResultFile puts a result in place: Open runs before the work and reports a name that
 * cannot be written, Commit supplies the whole text at the end. For an ordinary file the new text
 * waits in a temporary file that replaces the old one on Commit, so until then, or after a
 * failure, the old contents stand. Links are followed to their target, while devices, fifos and
 * descriptors are written directly. Each test has a directory of its own, and counting its entries
 * shows whether a temporary file was left behind.
 */
#include "cli/result_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

class ResultFileTest : public ::testing::Test {
protected:
    ResultFileTest() {
        dir = fs::temp_directory_path() / ("edsac-result-file-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~ResultFileTest() override { fs::remove_all(dir); }

    // A file that cannot be opened gives an empty string. On a fifo this waits for a writer and
    // then reads until the last writer has closed it.
    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts direct entries only: a folder or a link counts as one, and what lies inside a folder
    // is not counted.
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(ResultFileTest, ReplacesTheOldFileWholeAndLeavesNoTemporary) {
    const fs::path path = dir / "state.json";
    // Being longer than the new text, the old one would leave a tail behind if it were overwritten
    // in place without truncation.
    std::ofstream(path) << "the old state, longer than the new one";
    ResultFile file;
    std::string error;
    ASSERT_TRUE(file.Open(path.string(), error)) << error;
    EXPECT_EQ(Text(path), "the old state, longer than the new one") << "untouched until the run ends";
    ASSERT_TRUE(file.Commit("{}\n", error)) << error;
    EXPECT_EQ(Text(path), "{}\n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ResultFileTest, FailuresNameTheFileAndTheReasonAndKeepTheOldFile) {
    ResultFile missing;
    std::string error;
    // The folder "no" does not exist, so the failure shows at Open, before a run would have spent
    // its time.
    EXPECT_FALSE(missing.Open((dir / "no" / "s.json").string(), error));
    EXPECT_EQ(error, (dir / "no" / "s.json").string() + ": cannot be written: No such file or directory");

    // The path turns into a folder during the run: the rename fails and the
    // temporary file goes.
    const fs::path path = dir / "s.json";
    ResultFile file;
    ASSERT_TRUE(file.Open(path.string(), error)) << error;
    // This makes s.json itself a folder with something in it, which a rename cannot replace with a
    // file.
    fs::create_directories(path / "inside");
    EXPECT_FALSE(file.Commit("{}\n", error));
    // Only the start of the message is compared; the system's reason after it is left open.
    EXPECT_EQ(error.rfind(path.string() + ": cannot be replaced: ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(path / "inside"));
    // The one entry is the folder s.json.
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ResultFileTest, AnAbandonedFileLeavesNoTemporary) {
    {
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open((dir / "s.json").string(), error)) << error;
        // Nothing has been committed, so the one entry is the temporary file, kept in the folder
        // of its target. The end of the block destroys the ResultFile, which must remove it.
        EXPECT_EQ(FilesInDir(), 1u);
    }
    EXPECT_EQ(FilesInDir(), 0u);
}

// Where the name leads decides how the result is written: a link's target is
// replaced and the link stays; a new name behind a link is made where the link
// points; a device is written, never replaced.
TEST_F(ResultFileTest, ALinkIsFollowedAndADeviceIsWrittenInPlace) {
    const fs::path target = dir / "target.json";
    const fs::path link = dir / "link.json";
    std::ofstream(target) << "the old state";
    // A relative link target is resolved from the link's own folder, not from the working
    // directory.
    fs::create_symlink("target.json", link);
    const fs::path dangling = dir / "dangling.json";
    fs::create_symlink("made.json", dangling);
    const fs::path chain = dir / "chain.json";
    // Two steps lead to the file: chain.json to link.json to target.json. Replacing after only one
    // step would destroy link.json.
    fs::create_symlink("link.json", chain);

    struct Case {
        fs::path name;
        fs::path written;  // where the text must be found
    };
    const Case cases[] = {{link, target}, {dangling, dir / "made.json"}, {chain, target}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.string());
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open(c.name.string(), error)) << error;
        // The text carries the name it was written through, because link and chain share a target:
        // after the first case it holds link.json, and the last case passes only if it then holds
        // chain.json.
        ASSERT_TRUE(file.Commit("{\"from\": \"" + c.name.filename().string() + "\"}\n", error)) << error;
        EXPECT_TRUE(fs::is_symlink(c.name)) << "the link is kept";
        EXPECT_EQ(Text(c.written), "{\"from\": \"" + c.name.filename().string() + "\"}\n");
    }
    // The five are target.json, the three links and made.json, which the dangling link brought
    // into being.
    EXPECT_EQ(FilesInDir(), 5u) << "no temporary file left";

    if (fs::exists("/dev/null")) {
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open("/dev/null", error)) << error;
        ASSERT_TRUE(file.Commit("{}\n", error)) << error;
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
    // On /dev/full opening succeeds and writing fails, so the error must come from Commit, and it
    // says "written" rather than "replaced" because no rename is tried.
    if (fs::exists("/dev/full")) {
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open("/dev/full", error)) << error;
        EXPECT_FALSE(file.Commit("{}\n", error));
        EXPECT_EQ(error, "/dev/full: cannot be written: No space left on device");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST_F(ResultFileTest, AFifoAndADescriptorAreWrittenWhereTheyStand) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader comes first: the result is opened before the run.
    auto read = std::async(std::launch::async, [&] { return Text(fifo); });
    {
        // The block destroys the ResultFile before read.get(), since the reader sees the end of
        // the fifo only when no writer holds it open.
        ResultFile file;
        std::string error;
        const bool written = file.Open(fifo.string(), error) && file.Commit("through the fifo\n", error);
        EXPECT_TRUE(written) << error;
        // If the fifo was never opened for writing, the reader still waits in its own open and
        // read.get() would hang. On Linux O_RDWR opens a fifo without waiting for another end.
        if (!written) ::close(::open(fifo.c_str(), O_RDWR));  // lets the reader end
    }
    EXPECT_EQ(read.get(), "through the fifo\n");
    EXPECT_TRUE(fs::is_fifo(fifo)) << "not replaced by a file";

    // /dev/fd/N is the run's own descriptor, written at its offset: the text
    // follows what the descriptor wrote before.
    const fs::path behind = dir / "behind.txt";
    const int fd = ::open(behind.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "paper\n", 6), 6);
    // Both names lead to the same descriptor and share its offset, so the second text lands after
    // the first. On Linux, opening the /proc name afresh would start at offset 0 and write over
    // "paper".
    for (const std::string folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!fs::exists(folder)) continue;
        ResultFile file;
        std::string error;
        ASSERT_TRUE(file.Open(folder + std::to_string(fd), error)) << error;
        ASSERT_TRUE(file.Commit(folder + "\n", error)) << error;
    }
    ::close(fd);
    // Where both folders exist the file reads paper, /dev/fd/, /proc/self/fd/, a line each.
    std::string expected = "paper\n";
    for (const std::string folder : {"/dev/fd/", "/proc/self/fd/"})
        if (fs::exists(folder)) expected += folder + "\n";
    EXPECT_EQ(Text(behind), expected);

    ResultFile closed;
    std::string error;
    // The test relies on descriptor 1000 not being open in this process.
    EXPECT_FALSE(closed.Open("/dev/fd/1000", error));
    EXPECT_EQ(error, "/dev/fd/1000: cannot be written: Bad file descriptor");
}

// A new result is an ordinary file under the umask; one that replaces a file
// keeps that file's permissions.
TEST_F(ResultFileTest, PermissionsFollowTheUmaskOrTheFileReplaced) {
    struct Case {
        mode_t umask;
        int existing;  // the old file's permissions, or -1 for none
        mode_t expected;
    };
    // A new file gets 0666 less the umask's bits: 022 gives 0644, 077 gives 0600, 002 gives 0664.
    // In the last two cases the old mode wins: 0664 stays under umask 077, which would have made a
    // new file 0600.
    const Case cases[] = {{022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {022, 0600, 0600}, {077, 0664, 0664}};
    for (const auto& c : cases) {
        // The numbers are traced in decimal: umask 022 shows as 18.
        SCOPED_TRACE(std::to_string(c.umask) + " " + std::to_string(c.existing));
        const fs::path path = dir / "s.json";
        // The file of the case before would otherwise count as an existing one in the cases marked
        // -1.
        fs::remove(path);
        if (c.existing >= 0) {
            // Creating the file is subject to the umask in force, so chmod then sets the exact
            // mode.
            std::ofstream(path) << "old";
            ::chmod(path.c_str(), static_cast<mode_t>(c.existing));
        }
        // The umask belongs to the whole process. The outcome is kept in a variable and checked
        // only after the old umask is back, because a failing ASSERT leaves the function at once.
        const mode_t old = ::umask(c.umask);
        ResultFile file;
        std::string error;
        const bool written = file.Open(path.string(), error) && file.Commit("{}\n", error);
        ::umask(old);
        ASSERT_TRUE(written) << error;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(st.st_mode & 07777, c.expected);
    }
}

}  // namespace
}  // namespace edsac
