// The real edsac-run against real descriptors: a full device, a closed
// standard output, a reader that stops early.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tape loads from 64, so 4@, 5@ and 6@ mean 68, 69 and 70, where AF, @F and &F lie. The orders
// at 64 to 66 print those three, the last two giving one "\n" between them, and E@ at 67 jumps
// back to 64 because the accumulator is never made negative.
constexpr char kEndlessLines[] = "T64K GK O4@ O5@ O6@ E@ AF @F &F EZPF\n";  // "A" and a new line, for ever
// Text, because it is passed as the value of --max-orders. At 10^14 orders the limit is far beyond
// what a test waits for, so a run that ends was ended by the failed write, the lost reader or the
// signal under test.
constexpr char kForever[] = "100000000000000";

// What the child gets as descriptor 1. Start makes the output pipe for each of the three kinds, so
// the caller has a read end to close even when the child does not write to it.
enum class Stdout { Pipe, DevFull, Closed };

// Plain numbers with no destructor: whoever calls Start must close out and err, which ReadAll does
// after reading, and reap pid, which WaitFor does. The values of -1 are what Start returns when a
// pipe cannot be made.
struct Process {
    pid_t pid = -1;
    int out = -1;  // the read end of standard output, when a pipe
    int err = -1;  // the read end of standard error
};

// Starts ./edsac-run with `args`; standard input is `input` through a pipe.
// `inChild` runs in the child just before the program starts.
Process Start(const std::vector<std::string>& args, Stdout stdoutKind, bool ignoreBrokenPipe = false,
              const std::string& input = {}, const std::function<void()>& inChild = {}) {
    // In each pair, [0] is the read end and [1] the write end. The child takes the write ends of
    // out and err and the read end of in; the parent keeps the opposite three.
    int outPipe[2], errPipe[2], inPipe[2];
    if (::pipe(outPipe) || ::pipe(errPipe) || ::pipe(inPipe)) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        ::dup2(inPipe[0], 0);
        ::dup2(errPipe[1], 2);
        if (stdoutKind == Stdout::Pipe) ::dup2(outPipe[1], 1);
        // /dev/full opens like an ordinary device but refuses each write with "No space left on
        // device".
        if (stdoutKind == Stdout::DevFull) ::dup2(::open("/dev/full", O_WRONLY), 1);
        if (stdoutKind == Stdout::Closed) ::close(1);
        // The copies on 0, 1 and 2 stay open; the originals must go. A write end of the input pipe
        // left in the child would keep its standard input from ever reaching its end, and a read
        // end of the output pipe left there would keep a write from failing once the test has
        // closed its own.
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], inPipe[0], inPipe[1]}) ::close(fd);
        // This comes after the redirections, so a test can replace descriptors 0 to 2 with its
        // own. Ignored or default signals, resource limits, user ids and the environment set here
        // all carry over into the program through execv, while the test process keeps its own.
        if (inChild) inChild();
        // The relative path means the tests must run in the folder that holds edsac-run. The
        // pointers borrow from args, which lives until execv replaces the process.
        std::vector<char*> argv{const_cast<char*>("./edsac-run")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    ::close(inPipe[0]);
    // The whole input is written before anything is read back, so it has to be short enough for
    // the pipe to hold. Closing the write end next makes the child see the end of its input; with
    // an empty input it sees that at once.
    if (!input.empty() && ::write(inPipe[1], input.data(), input.size()) < 0) ::perror("write");
    ::close(inPipe[1]);
    return {pid, outPipe[0], errPipe[0]};
}

// Reads to the end of the stream and closes fd. The end comes only when no process holds the write
// end any more, which is why Start closes the parent's copies; on a running child this therefore
// blocks until it ends or closes the stream. Tests call it before WaitFor, so that the child
// cannot stall on a full pipe while it is being waited for.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    // A read error ends the loop just as the end of the stream does, and what came before it is
    // returned.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The wait status, or -1 if the process had not ended in time (it is then killed).
int WaitFor(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(10)) {
    // The steady clock is not moved by changes to the time of day. The limit counts from this
    // call, not from the start of the process.
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child is still running; its pid, or -1 on an error,
    // ends the loop.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The killed child has been reaped by the blocking waitpid above, so no zombie
            // remains. Callers must test for -1 before they use WIFEXITED or WEXITSTATUS, as it is
            // not a wait status.
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // This is the raw wait status, not the exit code: on Linux an exit with 2 arrives here as 512,
    // and WEXITSTATUS turns it back into 2.
    return status;
}

// GoogleTest builds a new fixture for each test, so each one finds a freshly written endless tape,
// removed again when the test is over. The process id in the name keeps test processes that run
// side by side from sharing a file.
class EdsacRunProcess : public ::testing::Test {
protected:
    EdsacRunProcess() {
        tape = (fs::temp_directory_path() / ("edsac-run-process-" + std::to_string(::getpid()) + ".txt")).string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a child opens the tape. The tests below write their files in the same way for the same
        // reason.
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
    // The reasons are the system's own texts for the two errors: a full device, and a descriptor
    // that is not open.
    const Case cases[] = {{Stdout::DevFull, "No space left on device"}, {Stdout::Closed, "Bad file descriptor"}};
    for (const auto& c : cases) {
        // Not every system has /dev/full; there, just the closed descriptor is tried.
        if (c.kind == Stdout::DevFull && !fs::exists("/dev/full")) continue;
        const Process p = Start({"--max-orders", kForever, tape}, c.kind);
        ::close(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_NE(status, -1) << c.reason << ": the run did not end on the failed write";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        // Comparing the whole text also shows that the failure is reported once, not again for
        // each later line or at exit.
        EXPECT_EQ(err, "edsac-run: cannot write standard output: " + c.reason + "\n");
    }
}

TEST_F(EdsacRunProcess, AReaderThatStopsEarlyEndsTheRunAtOnceAndQuietly) {
    // A broken pipe reaches a program in two ways. By default SIGPIPE ends it; when the signal is
    // ignored, a setting that survives execv, the write fails instead and the program has to end
    // itself, here with status 2. Neither way may print a message.
    for (const bool ignored : {false, true}) {
        const Process p = Start({"--max-orders", kForever, tape}, Stdout::Pipe, ignored);
        // As `head -c 10` does: the first ten bytes, then the pipe is closed.
        std::string first;
        char buffer[10];
        while (first.size() < 10) {
            // A read from a pipe may give fewer bytes than asked for, so each turn asks for the
            // rest alone: after 4 bytes, for 6. Exactly ten bytes are taken, which is "A\n" five
            // times.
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
    // The first tape loads from 64: O3@ and O4@ print the characters at 67 and 68, P and X, and ZF
    // at 66 is the stop that is reported. /dev/zero has no end, so the other two finish only
    // because reading gives up at the size limit.
    const Case cases[] = {
        {{"-"}, "T64K GK O3@ O4@ ZF PF XF EZPF\n", 0, "PX", "Stopped at 66: Z 0 F; jumped from 22 (E 64 F)\n"},
        {{"/dev/zero"}, "", 2, "", "edsac-run: /dev/zero: larger than 64 MiB, not a tape\n"},
        {{"--image", "/dev/zero"}, "", 2, "", "edsac-run: /dev/zero: larger than 64 MiB, not a tape\n"},
    };
    for (const auto& c : cases) {
        const Process p = Start(c.args, Stdout::Pipe, false, c.input);
        // Taking standard output to its end first works because standard error gets no more than a
        // short line here; a long text there could fill its pipe and stall the child.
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
        // Soft and hard limit, in bytes. It binds ordinary files and not pipes, so the paper and
        // the messages still come through, while a listing, with its 1024 lines, cannot fit.
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const char* option : {"--state", "--listing"}) {
        const fs::path result = folder / "result.txt";
        // Written anew for each option, so that the check below shows this run left it alone.
        std::ofstream(result) << "the old file";
        const Process p = Start({option, result.string(), program}, Stdout::Pipe, false, {}, limitFileSize);
        const std::string out = ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_NE(status, -1) << option;
        ASSERT_TRUE(WIFEXITED(status)) << option;
        EXPECT_EQ(WEXITSTATUS(status), 2) << option;
        EXPECT_EQ(out, "P") << option << ": the run itself went ahead";
        // The stop's line comes first because the results are filled in after the machine has
        // stopped.
        EXPECT_EQ(err,
                  "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n"
                  "edsac-run: " +
                      result.string() + ": cannot be written: File too large\n")
            << option;
        std::ifstream in(result);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), "the old file") << option;
        // The two entries are p.txt and result.txt.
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
    // rfind with position 0 looks at the start of the text alone, so this asks whether err begins
    // with ours. What follows the prefix is the audio library's reason, which varies and is not
    // compared.
    EXPECT_EQ(err.rfind(ours, 0), 0u) << err;
    // One line for the missing sound and one for the stop: a third would be the library's own.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(err.substr(err.find('\n') + 1), "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n")
        << "and the stop's own line after it";
}

// Standard error that cannot be written fails the listing written there, as
// a device that cannot be written fails a result written into it: the run
// ends with status 2 even though the message itself is lost.
TEST_F(EdsacRunProcess, AResultThatCannotBeWrittenEndsWithStatus2EvenWhenStandardErrorIsFull) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path program = fs::temp_directory_path() / ("edsac-run-full-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(program) << "T64K GK O3@ ZF PF EZPF\n";  // prints P and stops
    // Run after Start has put the pipe on descriptor 2, this replaces it. No write end of the
    // error pipe is then left, and ReadAll(p.err) gives an empty text.
    const auto fullStandardError = [] { ::dup2(::open("/dev/full", O_WRONLY), 2); };
    struct Case {
        std::vector<std::string> args;
        bool fullError;
        std::string err;
    };
    // In the first three cases the message is lost, so the exit status is the one sign of the
    // failure. The last repeats the third with standard error readable, to check the message too.
    const Case cases[] = {
        {{"--listing", "-", program.string()}, true, ""},
        {{"--listing", "/dev/stderr", program.string()}, true, ""},
        {{"--state", "/dev/full", program.string()}, true, ""},
        {{"--state", "/dev/full", program.string()},
         false,
         "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n"
         "edsac-run: /dev/full: cannot be written: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + (c.fullError ? " with standard error full" : ""));
        const Process p =
            Start(c.args, Stdout::Pipe, false, {}, c.fullError ? fullStandardError : std::function<void()>{});
        const std::string out = ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(out, "P") << "the run itself went ahead";
        EXPECT_EQ(err, c.err);
    }
    fs::remove(program);
}

// The results through a symbolic link, into a device and into a FIFO, and
// /dev/stdout, the same for the superuser and an ordinary user: the link
// stays and its target is replaced, the device and the FIFO are written and
// stay what they were.
TEST_F(EdsacRunProcess, ResultsGoThroughLinksAndIntoDevicesAndFifosForEveryUser) {
    struct User {
        const char* name;
        std::function<void()> become;
    };
    std::vector<User> users{{"this user", {}}};
    // Only the superuser can become someone else; otherwise the test covers the current user
    // alone.
    if (::geteuid() == 0) {
        users.push_back({"nobody", [] {
                             // The order matters: the groups go first and the user id last,
                             // because once the user id has changed the process may no longer
                             // change the others. Status 126 is kept for a failure here, so that
                             // it is not taken for a result of the program.
                             if (::setgroups(0, nullptr) || ::setresgid(65534, 65534, 65534) ||
                                 ::setresuid(65534, 65534, 65534))
                                 ::_exit(126);
                         }});
    }
    for (const auto& user : users) {
        SCOPED_TRACE(user.name);
        const fs::path folder = fs::temp_directory_path() / ("edsac-run-users-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The child may run as another user, who needs write permission on the folder to make a
        // temporary file there and rename it over the target.
        fs::permissions(folder, fs::perms::all);  // anyone may make and replace files here
        const std::string program = (folder / "p.txt").string();
        std::ofstream(program) << "T64K GK O3@ ZF PF EZPF\n";
        fs::permissions(
            program, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        std::ofstream(folder / "target.json") << "the old state";
        fs::permissions(folder / "target.json", fs::perms::all);
        // A relative target is looked up from the link's own folder, so this names the target.json
        // beside it.
        fs::create_symlink("target.json", folder / "link.json");
        const fs::path fifo = folder / "fifo";
        // mkfifo takes the umask's bits away from 0666, so the chmod that follows gives them back
        // for the other user.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
        ::chmod(fifo.c_str(), 0666);

        // Opening a FIFO waits until the other end is opened too, so the reader needs a thread of
        // its own: on this one it would block before the child was even started.
        auto fromFifo = std::async(std::launch::async, [&] {
            std::ifstream in(fifo);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        });
        const Process p = Start({"--state", (folder / "link.json").string(), "--listing", fifo.string(), program},
                                Stdout::Pipe, false, {}, user.become);
        const std::string out = ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        // A run that failed may never have opened the FIFO, leaving the reader stuck in its open.
        // Opening it for both reading and writing does not wait on Linux and lets the reader
        // through, and closing it gives the end of file. This has to come before get() and before
        // the assertions, since the future's destructor also waits for the thread.
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ::close(::open(fifo.c_str(), O_RDWR));
        const std::string listing = fromFifo.get();
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 126) << "could not become the user";
        EXPECT_EQ(WEXITSTATUS(status), 0) << err;
        EXPECT_EQ(out, "P");
        EXPECT_TRUE(fs::is_symlink(folder / "link.json"));
        std::ifstream state(folder / "target.json");
        std::string first;
        std::getline(state, first);
        EXPECT_EQ(first, "{\"stop\": \"Z\",");
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 1024);

        const Process q =
            Start({"--state", "/dev/null", "--listing", "/dev/stdout", program}, Stdout::Pipe, false, {}, user.become);
        const std::string qOut = ReadAll(q.out);
        const std::string qErr = ReadAll(q.err);
        const int qStatus = WaitFor(q.pid);
        ASSERT_TRUE(WIFEXITED(qStatus));
        EXPECT_EQ(WEXITSTATUS(qStatus), 0) << qErr;
        // The paper is "P" with no line break, so the listing's first line follows on the same
        // line: 1 character, then 34 with the line break, then the first space of the next line,
        // 36 in all.
        EXPECT_EQ(qOut.substr(0, 36), "P   0  P 0 F          0   0.000000\n ") << "the paper, then the listing";
        EXPECT_EQ(std::count(qOut.begin(), qOut.end(), '\n'), 1024);
        // A result renamed over the path, as is done for ordinary files, would have put a plain
        // file in place of the device; the superuser could do that.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));

        const std::set<std::string> expected{"fifo", "link.json", "p.txt", "target.json"};
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        EXPECT_EQ(names, expected) << "no temporary file left";
        fs::remove_all(folder);
    }
}

// A run cut short while its results wait in temporary files removes them,
// leaves the old result as it was and ends by the signal.
TEST_F(EdsacRunProcess, ASignalThatCutsTheRunShortLeavesNoTemporaryFile) {
    const fs::path folder = fs::temp_directory_path() / ("edsac-run-signals-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string endless = (folder / "endless.txt").string();
    std::ofstream(endless) << kEndlessLines;
    // A signal that is ignored when the tests are started, as nohup does with SIGHUP, stays
    // ignored through fork and execv, and the run would then not end. SIGPIPE is missing here
    // because Start sets it.
    const auto defaultSignals = [] {
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) ::signal(signal, SIG_DFL);
    };
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        std::ofstream(folder / "s.json") << "the old state";
        const Process p = Start({"--max-orders", kForever, "--state", (folder / "s.json").string(), "--listing",
                                 (folder / "new.txt").string(), endless},
                                Stdout::Pipe, false, {}, defaultSignals);
        // The run has begun once the paper comes: the temporary files are made.
        char first[4];
        ASSERT_EQ(::read(p.out, first, sizeof first), static_cast<ssize_t>(sizeof first));
        // SIGPIPE is brought about as in real use, by taking the reader away, so the next write
        // raises it. The others are sent with kill, and p.out stays open until the process has
        // ended so that SIGPIPE cannot get in first.
        if (signal == SIGPIPE)
            ::close(p.out);
        else
            ::kill(p.pid, signal);
        const int status = WaitFor(p.pid);
        if (signal != SIGPIPE) ::close(p.out);
        const std::string err = ReadAll(p.err);
        ASSERT_NE(status, -1) << "the run went on";
        ASSERT_TRUE(WIFSIGNALED(status)) << "ended by the signal, not by exit";
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(err, "");
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        // s.json is the old file, and new.txt, which did not exist before, has not appeared.
        EXPECT_EQ(names, (std::set<std::string>{"endless.txt", "s.json"}));
        std::ifstream in(folder / "s.json");
        std::string kept;
        std::getline(in, kept);
        EXPECT_EQ(kept, "the old state");
    }
    fs::remove_all(folder);
}

// The standard streams are files too: a result is not written over the file
// standard output or standard input is, nor is the paper written onto a tape.
// Standard output and standard error may share one file.
TEST_F(EdsacRunProcess, AResultOrThePaperOnAStandardStreamsFileIsRefused) {
    const fs::path folder = fs::temp_directory_path() / ("edsac-run-streams-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string program = (folder / "p.txt").string();
    const std::string text = "T64K GK O3@ ZF PF EZPF\n";
    const std::string log = (folder / "log").string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::function<void()> redirect;
        int exitStatus;
        std::string err;
    };
    // Each redirect runs in the child after Start's own, so it replaces the pipe on that
    // descriptor. The program is given a path and an open descriptor that lead to one file, and
    // nothing in the arguments shows it.
    const Case cases[] = {
        {"--state on standard output",
         {"--state", log, program},
         [&] { ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1); },
         2,
         "edsac-run: --state " + log + " and standard output are the same file\n"},
        {"--listing on standard input",
         {"--listing", program, "-"},
         [&] { ::dup2(::open(program.c_str(), O_RDONLY), 0); },
         2,
         "edsac-run: --listing " + program + " and standard input are the same file\n"},
        {"the paper appended to the tape",
         {program},
         [&] { ::dup2(::open(program.c_str(), O_WRONLY | O_APPEND), 1); },
         2,
         "edsac-run: the tape " + program + " and standard output are the same file\n"},
        {"standard output and standard error on one file",
         {"--listing", "-", program},
         [&] {
             // One open shared by both descriptors has one write position, so the paper, the
             // stop's line and the listing follow one another; two separate opens would each start
             // at 0 and overwrite each other.
             const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             ::dup2(fd, 1);
             ::dup2(fd, 2);
         },
         0,
         ""},  // read from the file below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(program) << text;
        const Process p = Start(c.args, Stdout::Pipe, false, {}, c.redirect);
        // The text is not needed, but the call closes the descriptor, and with an unredirected
        // output it also empties the pipe.
        ReadAll(p.out);
        const std::string err = ReadAll(p.err);
        const int status = WaitFor(p.pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitStatus);
        EXPECT_EQ(err, c.err);
        std::ifstream in(program);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), text) << "the tape was changed";
    }
    // The last case opened the log with O_TRUNC, so it holds that run's output alone.
    std::ifstream in(log);
    std::stringstream logged;
    logged << in.rdbuf();
    const std::string both = logged.str();
    const std::string stop = "Stopped at 65: Z 0 F; jumped from 22 (E 64 F)\n";
    EXPECT_EQ(both.substr(0, 1 + stop.size() + 3), "P" + stop + "   ")
        << "the paper, the stop's line, then the listing in the one file";
    // The listing's 1024 line breaks and the one of the stop's line; the paper has none.
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 1025);
    fs::remove_all(folder);
}

}  // namespace

namespace {

// A run of the real edsac-run --debug with `script` on its standard input:
// its exit status (-1 if it had not ended in time), standard output and error.
struct DebugProcessRun {
    int status = -1;
    std::string out, err;
};

// Puts --debug before args and sends script as the whole standard input, so a session without a
// quit ends when the script runs out.
DebugProcessRun RunDebugger(const std::vector<std::string>& args, const std::string& script,
                            const std::function<void()>& inChild = {}) {
    std::vector<std::string> all{"--debug"};
    all.insert(all.end(), args.begin(), args.end());
    const Process p = Start(all, Stdout::Pipe, false, script, inChild);
    DebugProcessRun run;
    run.out = ReadAll(p.out);
    run.err = ReadAll(p.err);
    const int status = WaitFor(p.pid);
    // A run ended by a signal keeps the status -1 as well, so no expected exit status can match
    // it.
    if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace

TEST_F(EdsacRunProcess, TheDebuggerEndsWithStatus0AtQuitOrTheEndOfItsInputAnd2ForAUsageError) {
    const std::string program = tape + ".short.txt";
    std::ofstream(program) << "T64K GK O3@ ZF PF EZPF\n";  // prints P and stops
    struct Case {
        std::vector<std::string> args;
        const char* script;
        int status;
        const char* out;  // with no prompt: standard input is not a terminal
    };
    // In the debugger the stop's line goes to standard output, on a line of its own after the
    // paper. The second script gives the same text as the first, which shows that the run after
    // quit is not obeyed. A tape named "-" is refused: standard input already carries the
    // commands.
    const Case cases[] = {
        {{program}, "run\n", 0, "P\nStopped at 65: Z 0 F; jumped from 22 (E 64 F)\n"},
        {{program}, "run\nquit\nrun\n", 0, "P\nStopped at 65: Z 0 F; jumped from 22 (E 64 F)\n"},
        {{program}, "", 0, ""},
        {{"--no-such-option", program}, "run\n", 2, ""},
        {{"-"}, "run\n", 2, ""},
    };
    for (const Case& c : cases) {
        const DebugProcessRun run = RunDebugger(c.args, c.script);
        EXPECT_EQ(run.status, c.status) << c.args.front() << " " << c.script;
        EXPECT_EQ(run.out, c.out) << c.args.front() << " " << c.script;
        if (c.status == 2) {
            EXPECT_EQ(run.err.rfind("edsac-run: ", 0), 0u) << run.err;
        }
    }
    fs::remove(program);
}

TEST_F(EdsacRunProcess, ATapeTheDebuggerCannotWriteIsLeftAsItWas) {
    const fs::path folder = fs::temp_directory_path() / ("edsac-run-debug-write-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string program = (folder / "p.txt").string();
    // The first line is 23 characters and the second 403, so the tape is 426 bytes and fits in
    // 512. The inserted brackets and dashes add at least 202, which makes 628 or more and does not
    // fit.
    const std::string original = "T64K GK O3@ ZF PF EZPF\n[" + std::string(400, '.') + "]\n";
    std::ofstream(program) << original;
    // Room for the tape as it was, not for it with another 200 characters.
    const auto limitFileSize = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    // The print after the failed write shows that the session goes on, and the end of the script
    // then ends it with status 0. The failure is looked for in standard output, where the debugger
    // answers its commands.
    const DebugProcessRun run =
        RunDebugger({program}, "insert 1 [" + std::string(200, '-') + "]\nwrite\nprint 64\n", limitFileSize);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("write: " + program + ": cannot be written: File too large\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n  64  P 0 F"), std::string::npos) << "the session went on:\n" << run.out;
    std::ifstream in(program);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary is left";
    fs::remove_all(folder);
}
