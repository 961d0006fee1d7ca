// The names on the command line checked before the run: a result that would
// be written over an input or over another result, an empty name, standard
// input named twice. Each is refused before anything is read or written.
#include "cli/headless_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Gives a test a folder of its own, made before its body runs and removed afterwards, so that
// Folder() sees whatever a run leaves behind.
class RunFilesTest : public ::testing::Test {
protected:
    RunFilesTest() {
        // The process id and the test's name keep apart tests that run at the same time in
        // separate processes.
        dir = fs::temp_directory_path() / ("edsac-run-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~RunFilesTest() override { fs::remove_all(dir); }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. Binary mode keeps line ends as given.
    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Makes nothing on disk and keeps the spelling: "sub/../new" stays as it is, which the cases
    // on other spellings need.
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Every name in the folder with what it holds (a link: where it points).
    std::map<std::string, std::string> Folder() const {
        // Sorted by name, so two snapshots compare equal whatever order the directory is walked
        // in.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // Asked first because opening a link would follow it: new-link points at nothing and
            // would look like an empty file.
            if (entry.is_symlink()) {
                files[entry.path().filename().string()] = "-> " + fs::read_symlink(entry.path()).string();
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files[entry.path().filename().string()] = text.str();
        }
        return files;
    }

    fs::path dir;
};

// The cases share one set of files, and a refusal must leave all of them as they were. The
// expected messages repeat each name as it was typed, not its resolved form.
TEST_F(RunFilesTest, AResultOnAnInputOrOnAnotherResultIsRefusedBeforeTheRun) {
    const std::string tape = File("p.txt", "T64K GK O3@ ZF PF EZPF\n");  // prints P
    const std::string image = File("p.img", "0 53248\n");
    // The folder must exist for "sub/../p.txt" to resolve to the tape.
    fs::create_directories(dir / "sub");
    // A hard link has a path of its own that no resolving turns into p.txt; only the identity of
    // the file on disk shows they are one.
    fs::create_hard_link(tape, dir / "hard.txt");
    // A relative target is looked up from the link's own folder, so it works from any working
    // directory.
    fs::create_symlink("p.txt", dir / "link.txt");
    fs::create_symlink("link.txt", dir / "chain.txt");
    // Holds text, so that opening it for writing, which empties it, would show in Folder().
    const std::string out = File("out", "an old result");
    fs::create_hard_link(out, dir / "out-hard");
    // Left dangling: new.json does not exist, and writing through the link would make it. The
    // clash must be found between two names with no file behind them yet.
    fs::create_symlink("new.json", dir / "new-link");
    const std::string same = " are the same file\n";

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"the tape by its own name",
         {"--state", tape, tape},
         "edsac-run: --state " + tape + " and the tape " + tape + same},
        {"another spelling",
         {"--state", dir.string() + "/./sub/../p.txt", tape},
         "edsac-run: --state " + dir.string() + "/./sub/../p.txt and the tape " + tape + same},
        {"a hard link",
         {"--listing", Path("hard.txt"), tape},
         "edsac-run: --listing " + Path("hard.txt") + " and the tape " + tape + same},
        {"a symbolic link",
         {"--state", Path("link.txt"), tape},
         "edsac-run: --state " + Path("link.txt") + " and the tape " + tape + same},
        {"a chain of links",
         {"--listing", Path("chain.txt"), tape},
         "edsac-run: --listing " + Path("chain.txt") + " and the tape " + tape + same},
        {"the tape through a link",
         {"--state", tape, Path("link.txt")},
         "edsac-run: --state " + tape + " and the tape " + Path("link.txt") + same},
        {"a later tape",
         {"--state", tape, Path("out"), tape},
         "edsac-run: --state " + tape + " and the tape " + tape + same},
        {"the image",
         {"--image", image, "--listing", dir.string() + "//p.img"},
         "edsac-run: --listing " + dir.string() + "//p.img and --image " + image + same},
        {"two results on a file",
         {"--state", out, "--listing", Path("out-hard"), tape},
         "edsac-run: --state " + out + " and --listing " + Path("out-hard") + same},
        {"two results on a new name",
         {"--state", Path("new"), "--listing", Path("sub/../new"), tape},
         "edsac-run: --state " + Path("new") + " and --listing " + Path("sub/../new") + same},
        {"a new name and a link to it",
         {"--state", Path("new-link"), "--listing", Path("new.json"), tape},
         "edsac-run: --state " + Path("new-link") + " and --listing " + Path("new.json") + same},
        {"an empty tape name", {tape, ""}, "edsac-run: an empty name given for a tape\n"},
        {"an empty --state", {"--state", "", tape}, "edsac-run: an empty name given for --state\n"},
        {"an empty --listing", {"--listing", "", tape}, "edsac-run: an empty name given for --listing\n"},
        {"an empty --image", {"--image", ""}, "edsac-run: an empty name given for --image\n"},
        {"two tapes on standard input", {"-", "-"}, "edsac-run: - named twice: standard input can be read only once\n"},
        {"a tape and the image on standard input",
         {"--image", "-", "-"},
         "edsac-run: - named twice: standard input can be read only once\n"},
    };
    // Taken once all files and links are made, since each case is compared with it.
    const auto before = Folder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream o, e;
        // A working program, made afresh for each case because reading uses a stream up. Were "-"
        // accepted, the run would print P and fail the checks below.
        std::istringstream in("T64K GK O3@ ZF PF EZPF\n");
        EXPECT_EQ(HeadlessRun(c.args, in, o, e), kExitUsage);
        EXPECT_EQ(e.str(), c.err);
        EXPECT_EQ(o.str(), "") << "the run began";
        EXPECT_EQ(Folder(), before) << "a file was changed or made";
    }
}

// The other side of the rule: sharing is refused only where a result would be lost or an input
// used up. Reading a file twice harms nothing, and a device such as /dev/null holds no contents to
// overwrite.
TEST_F(RunFilesTest, NamesThatMayShareAFileAreRun) {
    const std::string tape = File("p.txt", "T64K GK O3@ ZF PF EZPF\n");
    fs::create_symlink("p.txt", dir / "link.txt");
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"a tape read twice", {tape, Path("link.txt")}},
        {"two results on one device", {"--state", "/dev/null", "--listing", "/dev/null", tape}},
        {"standard input once, beside a file", {"-", tape}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream o, e;
        // The same program as p.txt, so every case expects the same output whichever tape comes
        // first. A single P shows that the program ran once and stopped at its Z, though two tapes
        // were named.
        std::istringstream in("T64K GK O3@ ZF PF EZPF\n");
        EXPECT_EQ(HeadlessRun(c.args, in, o, e), kExitStopOrder) << e.str();
        EXPECT_EQ(o.str(), "P");
    }
}

}  // namespace
}  // namespace edsac
