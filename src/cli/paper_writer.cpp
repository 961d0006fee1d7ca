#include "cli/paper_writer.h"

#include <cstring>
#include <ostream>

#include "peripherals/teleprinter.h"

namespace edsac {

bool PaperWriter::Flush() {
    if (failed_) return false;
    errno = 0;
    out_.flush();
    if (!out_) {
        failed_ = true;
        errno_ = errno;
    }
    return !failed_;
}

bool PaperWriter::Write(std::string_view text) {
    if (failed_) return false;
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out_) {
        failed_ = true;
        errno_ = errno;
        return false;
    }
    return Flush();
}

bool PaperWriter::WriteFinishedLines(Teleprinter& teleprinter) {
    // The carriage never goes back up, so a line above it is final.
    const auto& lines = teleprinter.Paper().Lines;
    if (lines.size() > 1) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            pending_ += ToUtf8(lines[i]);
            pending_ += '\n';
        }
        teleprinter.DropFinishedLines();
    }
    if (pending_.empty()) return !failed_;
    const auto now = std::chrono::steady_clock::now();
    if (pending_.size() < kFlushBytes && now - lastWrite_ < kFlushDelay) return !failed_;
    lastWrite_ = now;
    const bool written = Write(pending_);
    pending_.clear();
    return written;
}

bool PaperWriter::WriteRest(const Teleprinter& teleprinter) {
    std::string text = std::move(pending_);
    pending_.clear();
    const auto& lines = teleprinter.Paper().Lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += ToUtf8(lines[i]);
        if (i + 1 < lines.size()) text += '\n';
    }
    return Write(text);
}

std::string PaperWriter::FailureReason() const {
    return errno_ ? std::strerror(errno_) : "write error";
}

}  // namespace edsac
