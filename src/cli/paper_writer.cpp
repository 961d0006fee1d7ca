#include "cli/paper_writer.h"

#include <algorithm>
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
    // The carriage never goes back up, so a line above it is final. Lines
    // are counted from the top of the paper, torn-off ones included, so
    // none is lost should the paper's own bound tear some off first.
    const TeleprinterPaper& paper = teleprinter.Paper();
    const auto finished = paper.DroppedLines + static_cast<std::uint64_t>(paper.Line - 1);
    // Lines torn off unwritten are gone; carry on from the first one kept
    // rather than read past the paper.
    written_ = std::max(written_, paper.DroppedLines);
    for (; written_ < finished; ++written_) {
        pending_ += ToUtf8(paper.Lines[static_cast<std::size_t>(written_ - paper.DroppedLines)]);
        pending_ += '\n';
    }
    teleprinter.DropFinishedLines();
    if (pending_.empty()) return !failed_;
    const auto now = std::chrono::steady_clock::now();
    if (pending_.size() < kFlushBytes && now - lastWrite_ < kFlushDelay) return !failed_;
    lastWrite_ = now;
    const bool written = Write(pending_);
    pending_.clear();
    return written;
}

bool PaperWriter::WriteRest(const Teleprinter& teleprinter) {
    const TeleprinterPaper& paper = teleprinter.Paper();
    std::string text = std::move(pending_);
    pending_.clear();
    const std::uint64_t end = paper.DroppedLines + paper.Lines.size();
    for (; written_ < end; ++written_) {
        text += ToUtf8(paper.Lines[static_cast<std::size_t>(written_ - paper.DroppedLines)]);
        if (written_ + 1 < end) text += '\n';
    }
    return Write(text);
}

std::string PaperWriter::FailureReason() const { return errno_ ? std::strerror(errno_) : "write error"; }

}  // namespace edsac
