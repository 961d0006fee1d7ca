/*
 * Runs HeadlessRun inside the test process with stream buffers of its own in place of standard
 * output and standard error, and checks the exit status and the text. FailingBuffer refuses what
 * it is given and sets errno, so a run can meet a full disk or a closed pipe on demand.
 * CountingBuffer keeps the text, counts the writes and can act on the first one, which lets a test
 * change the file system in the middle of a run. Tapes and images come from a directory made for
 * the test or from a string stream that stands for standard input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include "cli/headless_run.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Prints "A", carriage return, line feed for ever.
constexpr char kEndlessLines[] = "T64K GK O4@ O5@ O6@ E@ AF @F &F EZPF\n";

// A stream whose every write fails with `error`, counting the attempts.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(int error) : error_(error) {}
    int attempts = 0;

protected:
    // No put area is set, so what the stream writes arrives here or in xsputn. Returning eof, or 0
    // characters taken, makes the ostream set badbit, and later inserts through it stop before
    // they reach the buffer.
    int_type overflow(int_type) override { return Fail(), traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return Fail(), 0; }

private:
    void Fail() {
        ++attempts;
        // A streambuf can only tell that a write failed, not why, so the reason travels in errno.
        errno = error_;
    }
    int error_;
};

// A stream that keeps what it is given, counting the writes that reach it.
class CountingBuffer : public std::streambuf {
public:
    std::string text;
    int writes = 0;
    std::function<void()> onFirstWrite;

protected:
    // Single characters are passed on to xsputn so that they count as writes and can set off
    // onFirstWrite too.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) xsputn(reinterpret_cast<const char*>(&c), 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // The hook runs once, before the first text is kept. An empty one is skipped, since
        // calling an empty std::function throws.
        if (writes++ == 0 && onFirstWrite) onFirstWrite();
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

class OutputFailureTest : public ::testing::Test {
protected:
    OutputFailureTest() {
        // Process id and test name keep apart tests that run at the same time, since the
        // destructor removes the whole directory.
        dir = fs::temp_directory_path() / ("edsac-output-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~OutputFailureTest() override { fs::remove_all(dir); }

    std::string File(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir;
};

TEST_F(OutputFailureTest, AFailedWriteEndsTheRunWithTheReason) {
    struct Case {
        int error;
        std::vector<std::string> args;
        std::string message;  // empty: the reader went away, which is no error to report
    };
    const std::string endless = File("endless.txt", kEndlessLines);
    // The order limit bounds the endless tape: if the failed write did not end the run, the limit
    // would, and the test fails instead of hanging. The short tape has a stop order of its own,
    // yet the failed write must decide the status. With --help it is the help text itself that
    // cannot be written.
    const Case cases[] = {
        {ENOSPC,
         {"--max-orders", "2000000", endless},
         "edsac-run: cannot write standard output: No space left on device\n"},
        {EBADF, {"--max-orders", "2000000", endless}, "edsac-run: cannot write standard output: Bad file descriptor\n"},
        {EPIPE, {"--max-orders", "2000000", endless}, ""},
        {ENOSPC,
         {File("short.txt", "T64K GK O3@ ZF PF EZPF")},
         "edsac-run: cannot write standard output: No space left on device\n"},
        {EIO, {"--help"}, "edsac-run: cannot write standard output: Input/output error\n"},
    };
    for (const auto& c : cases) {
        FailingBuffer failing(c.error);
        std::ostream out(&failing);
        std::ostringstream err;
        std::istringstream in;
        EXPECT_EQ(HeadlessRun(c.args, in, out, err), kExitUsage) << c.args.back();
        EXPECT_EQ(err.str(), c.message);
        EXPECT_EQ(failing.attempts, 1) << "nothing is written after a failed write";
    }
}

TEST_F(OutputFailureTest, TheStateFileCommittedAfterTheRunReportsItsFailure) {
    // The state file's folder disappears during the run, when the machine
    // reports the end of the tape.
    const fs::path folder = dir / "state";
    fs::create_directories(folder);
    const std::string tape = File("t.txt", "T64K GK A5F");
    CountingBuffer errBuffer;
    // Removing the folder before the call would make the opening fail instead. Without --trace the
    // first text on this stream is the end-of-tape message, when the state file is open but not
    // yet committed.
    errBuffer.onFirstWrite = [&] { fs::remove_all(folder); };
    std::ostream err(&errBuffer);
    std::ostringstream out;
    std::istringstream in;
    // A run off the end of the tape otherwise gives kExitEndOfTape; the failed state file
    // overrides that status.
    EXPECT_EQ(HeadlessRun({"--state", (folder / "s.json").string(), tape}, in, out, err), kExitUsage);
    EXPECT_NE(errBuffer.text.find("End of input tape encountered\n"
                                  "Stopped at 34: I 40 D reached the end of the tape; jumped from 26 (E 34 F)\n"
                                  "edsac-run: " +
                                  (folder / "s.json").string() + ": cannot be replaced: No such file or directory\n"),
              std::string::npos)
        << errBuffer.text;
}

TEST_F(OutputFailureTest, TraceLinesAreGatheredIntoFewWritesAndPrecedeMessages) {
    CountingBuffer errBuffer;
    std::ostream err(&errBuffer);
    err.setf(std::ios::unitbuf);  // as standard error is
    std::ostringstream out;
    std::istringstream in;
    const std::string tape = File("t.txt", "T64K GK XF E@ EZPF");  // loops for ever
    ASSERT_EQ(HeadlessRun({"--trace", "--max-orders", "20000", tape}, in, out, err), kExitOrderLimit);
    EXPECT_EQ(std::count(errBuffer.text.begin(), errBuffer.text.end(), '\n'), 20001)
        << "all written by the stop, and the stop's own line";
    // With unitbuf set, lines inserted one by one would cost at least 20000 writes. Fewer than 200
    // means more than 100 lines a write on average.
    EXPECT_LT(errBuffer.writes, 200) << "a write per few kilobytes, not per line";

    errBuffer.text.clear();
    const std::string ending = File("e.txt", "T64K GK A5F");
    ASSERT_EQ(HeadlessRun({"--trace", ending}, in, out, err), kExitEndOfTape);
    const std::string message =
        "\n34 I 40 D acc 0 0 0 0 t 44480\nEnd of input tape encountered\n"
        "Stopped at 34: I 40 D reached the end of the tape; jumped from 26 (E 34 F)\n";
    // Checked first because the subtraction below is unsigned: with a shorter text it would wrap
    // around and substr would throw.
    ASSERT_GT(errBuffer.text.size(), message.size());
    EXPECT_EQ(errBuffer.text.substr(errBuffer.text.size() - message.size()), message)
        << "the message follows the trace of the order that read past the end, and the stop's line both";
}

TEST_F(OutputFailureTest, ADashReadsStandardInput) {
    std::ostringstream out, err;
    // G K makes @ stand for 64, so O3@ prints from cell 67, which holds P F, and O4@ from cell 68,
    // which holds X F: the paper reads PX. Z F stands at 64 + 2 = 66, the address in the stop
    // message.
    std::istringstream tape("T64K GK O3@ O4@ ZF PF XF EZPF\n");
    EXPECT_EQ(HeadlessRun({"-"}, tape, out, err), kExitStopOrder);
    EXPECT_EQ(out.str(), "PX");
    EXPECT_EQ(err.str(), "Stopped at 66: Z 0 F; jumped from 22 (E 64 F)\n");

    std::ostringstream out2, err2;
    std::istringstream image("0 53248\n");  // Z
    EXPECT_EQ(HeadlessRun({"--image", "-"}, image, out2, err2), kExitStopOrder);
    EXPECT_EQ(err2.str(), "Stopped at 0: Z 0 F\n") << "no jump taken, none told";

    std::ostringstream out3, err3;
    // An image line gives an address and then its value, so the second line sets address 0 again
    // and is the one the message numbers.
    std::istringstream badImage("0 53248\n0 53248\n");
    EXPECT_EQ(HeadlessRun({"--image", "-"}, badImage, out3, err3), kExitUsage);
    EXPECT_EQ(err3.str(), "edsac-run: standard input:2: address 0 already given on line 1\n");
}

}  // namespace
}  // namespace edsac
