// Standard output of edsac-run: the teleprinter's paper written as it is
// printed, a line once the carriage has moved past it, so a long run shows
// its output at once and a reader that stops early ends the run. A line
// written is taken off the paper: a program that prints for ever holds no
// more than the line being printed. Finished lines are gathered for a few
// kilobytes or a few milliseconds, whichever comes first: a write per line
// would cost more than the orders printing it.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace edsac {

class Teleprinter;

class PaperWriter {
public:
    explicit PaperWriter(std::ostream& out) : out_(out) {}

    // Writes the lines no later order can change and takes them off the
    // teleprinter's paper; false once a write failed.
    bool WriteFinishedLines(Teleprinter& teleprinter);
    // Writes what is left, the last line without a line end.
    bool WriteRest(const Teleprinter& teleprinter);
    // Writes any text (the usage) and flushes it.
    bool Write(std::string_view text);

    static constexpr std::size_t kFlushBytes = 8192;
    static constexpr std::chrono::milliseconds kFlushDelay{20};

    bool Failed() const { return failed_; }
    // A reader that went away: the run ends quietly, as other pipeline tools do.
    bool ReaderGone() const { return errno_ == EPIPE; }
    std::string FailureReason() const;

private:
    bool Flush();

    std::ostream& out_;
    std::uint64_t written_ = 0;  // lines written or pending, counted from the top of the paper
    std::string pending_;        // finished lines not yet written
    std::chrono::steady_clock::time_point lastWrite_ = std::chrono::steady_clock::now();
    bool failed_ = false;
    int errno_ = 0;
};

}  // namespace edsac
