#include "cli/result_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/result_target.h"
#include "cli/temporary_files.h"
#include "options/file_writes.h"

namespace edsac {

namespace {

std::string Failed(const std::string& path, const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
}

// A new result is an ordinary file under the user's umask (mkstemp makes
// it for its owner alone); one that replaces a file keeps that file's
// permissions, as writing into it would.
mode_t ResultMode(const ResultTarget& target) { return target.exists ? target.mode & 0777 : NewFileMode(); }

}  // namespace

ResultFile::~ResultFile() { Discard(); }

void ResultFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) RemoveTemporaryFile(temporary_);
    fd_ = -1;
    temporary_.clear();
}

bool ResultFile::Fail(const char* what, std::string& error) {
    error = Failed(path_, what);
    Discard();
    return false;
}

bool ResultFile::Open(const std::string& path, std::string& error) {
    Discard();
    path_ = path;
    const ResultTarget target = FindResultTarget(path);
    switch (target.kind) {
        case ResultKind::Unreachable: errno = target.error; return Fail("cannot be written", error);
        case ResultKind::Directory: error = path + ": cannot be written: is a directory"; return false;
        case ResultKind::InPlace:
            // A FIFO waits here for its reader, before the run.
            fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (target.place ? O_TRUNC : 0));
            return fd_ >= 0 || Fail("cannot be written", error);
        case ResultKind::Descriptor:
            fd_ = ::fcntl(target.descriptor, F_DUPFD_CLOEXEC, 0);
            return fd_ >= 0 || Fail("cannot be written", error);
        case ResultKind::Replaced:
            target_ = target.path;
            fd_ = MakeTemporaryFile(target_, temporary_);
            if (fd_ < 0) return Fail("cannot be written", error);
            ::fchmod(fd_, ResultMode(target));
            return true;
    }
    return false;
}

bool ResultFile::Commit(const std::string& text, std::string& error) {
    errno = 0;
    // A device or a FIFO has nothing to make durable, and refuses fsync.
    if (!WriteAll(fd_, text) || (!temporary_.empty() && ::fsync(fd_) != 0)) return Fail("cannot be written", error);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail("cannot be written", error);
    if (temporary_.empty()) return true;
    if (!RenameTemporaryFile(temporary_, target_)) return Fail("cannot be replaced", error);
    temporary_.clear();
    return true;
}

}  // namespace edsac
