// The real edsac-run against real descriptors: a full device, a closed
// standard output, a reader that stops early.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kEndlessLines[] = "T64K GK O4@ O5@ O6@ E@ AF @F &F EZPF\n";  // "A" and a new line, for ever
constexpr char kForever[] = "100000000000000";

enum class Stdout { Pipe, DevFull, Closed };

struct Process {
    pid_t pid = -1;
    int out = -1;  // the read end of standard output, when a pipe
    int err = -1;  // the read end of standard error
};

// Starts ./edsac-run with `args`; standard input is `input` through a pipe.
// `inChild` runs in the child just before the program starts.
Process Start(const std::vector<std::string>& args, Stdout stdoutKind, bool ignoreBrokenPipe = false,
              const std::string& input = {}, const std::function<void()>& inChild = {}) {
    int outPipe[2], errPipe[2], inPipe[2];
    if (::pipe(outPipe) || ::pipe(errPipe) || ::pipe(inPipe)) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        ::dup2(inPipe[0], 0);
        ::dup2(errPipe[1], 2);
        if (stdoutKind == Stdout::Pipe) ::dup2(outPipe[1], 1);
        if (stdoutKind == Stdout::DevFull) ::dup2(::open("/dev/full", O_WRONLY), 1);
        if (stdoutKind == Stdout::Closed) ::close(1);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], inPipe[0], inPipe[1]}) ::close(fd);
        if (inChild) inChild();
        std::vector<char*> argv{const_cast<char*>("./edsac-run")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    ::close(inPipe[0]);
    if (!input.empty() && ::write(inPipe[1], input.data(), input.size()) < 0) ::perror("write");
    ::close(inPipe[1]);
    return {pid, outPipe[0], errPipe[0]};
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The wait status, or -1 if the process had not ended in time (it is then killed).
int WaitFor(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

class EdsacRunProcess : public ::testing::Test {
protected:
    EdsacRunProcess() {
        tape = (fs::temp_directory_path() / ("edsac-run-process-" + std::to_string(::getpid()) + ".txt")).string();
        std::ofstream(tape) << kEndlessLines;
    }
    ~EdsacRunProcess() override { fs::remove(tape); }
    std::string tape;
};

TEST_F(EdsacRunProcess, AnUnwritableStandardOutputIsReportedWithExitStatus2) {
    struct Case {
        Stdout kind;
        std::string reason;
    };
    const Case cases[] = {{Stdout::DevFull, "No space left on device"}, {Stdout::Closed, "Bad file descriptor"}};
    for (const auto& c : cases) {
        if (c.kind == Stdout::DevFull && !fs::exists("/dev/full")) continue;
        const Process p = Start({"--max-orders", kForever, tape}, c.kind);
        ::close(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_NE(status, -1) << c.reason << ": the run did not end on the failed write";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(err, "edsac-run: cannot write standard output: " + c.reason + "\n");
    }
}

TEST_F(EdsacRunProcess, AReaderThatStopsEarlyEndsTheRunAtOnceAndQuietly) {
    for (const bool ignored : {false, true}) {
        const Process p = Start({"--max-orders", kForever, tape}, Stdout::Pipe, ignored);
        // As `head -c 10` does: the first ten bytes, then the pipe is closed.
        std::string first;
        char buffer[10];
        while (first.size() < 10) {
            const ssize_t n = ::read(p.out, buffer, 10 - first.size());
            if (n <= 0) break;
            first.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        EXPECT_EQ(first, "A\nA\nA\nA\nA\n") << "lines are written while the machine runs";
        ASSERT_NE(status, -1) << "the run went on after its reader had gone";
        EXPECT_EQ(err, "");
        if (ignored) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 2);
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGPIPE);
        }
    }
}

TEST_F(EdsacRunProcess, StandardInputAndOversizedInputs) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int exitStatus;
        std::string out, err;
    };
    const Case cases[] = {
        {{"-"}, "T64K GK O3@ O4@ ZF PF XF EZPF\n", 0, "PX", ""},
        {{"/dev/zero"}, "", 2, "", "edsac-run: /dev/zero: larger than 64 MiB, not a tape\n"},
        {{"--image", "/dev/zero"}, "", 2, "", "edsac-run: /dev/zero: larger than 64 MiB, not a tape\n"},
    };
    for (const auto& c : cases) {
        const Process p = Start(c.args, Stdout::Pipe, false, c.input);
        const std::string out = ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_NE(status, -1) << c.args.back();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitStatus) << c.args.back();
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

// Writes that fail once the run is over, as on a full disk: the file size
// limit lets the temporary file be made before the run but not filled after.
TEST_F(EdsacRunProcess, AResultFileThatFailsToBeWrittenAfterTheRunIsReported) {
    const fs::path folder = fs::temp_directory_path() / ("edsac-run-results-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string program = (folder / "p.txt").string();
    std::ofstream(program) << "T64K GK O3@ ZF PF EZPF\n";  // prints P and stops
    const auto limitFileSize = [] {
        ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the program
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const char* option : {"--state", "--listing"}) {
        const fs::path result = folder / "result.txt";
        std::ofstream(result) << "the old file";
        const Process p = Start({option, result.string(), program}, Stdout::Pipe, false, {}, limitFileSize);
        const std::string out = ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_NE(status, -1) << option;
        ASSERT_TRUE(WIFEXITED(status)) << option;
        EXPECT_EQ(WEXITSTATUS(status), 2) << option;
        EXPECT_EQ(out, "P") << option << ": the run itself went ahead";
        EXPECT_EQ(err, "edsac-run: " + result.string() + ": cannot be written: File too large\n") << option;
        std::ifstream in(result);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), "the old file") << option;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
            << option << ": the temporary file is gone";
    }
    fs::remove_all(folder);
}

// With no audio device, the ALSA library would have written its own lines to
// standard error; only the program's one line may appear, and the run goes
// on without sound. A machine with a device plays the sounds and says nothing.
TEST_F(EdsacRunProcess, WithoutAnAudioDeviceOneLineSaysSoAndTheRunGoesOn) {
    const fs::path program = fs::temp_directory_path() / ("edsac-run-sound-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(program) << "T64K GK O3@ ZF PF EZPF\n";
    const auto alsa = [] {
        ::setenv("SDL_AUDIODRIVER", "alsa", 1);
        ::setenv("AUDIODEV", "edsac_no_such_device", 1);  // never a device, even where there is a sound card
    };
    const Process p = Start({"--sound", program.string()}, Stdout::Pipe, false, {}, alsa);
    const std::string out = ReadAll(p.out);
    const std::string err = ReadAll(p.err);
    const int status = WaitFor(p.pid);
    fs::remove(program);
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, "P");
    const std::string ours = "edsac-run: no sound: ";
    EXPECT_EQ(err.rfind(ours, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
