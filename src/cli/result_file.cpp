#include "cli/result_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace edsac {

namespace {

std::string Failed(const std::string& path, const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// mkstemp makes the file for its owner alone; a result is an ordinary file.
void OrdinaryPermissions(int fd) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

}  // namespace

ResultFile::~ResultFile() { Discard(); }

void ResultFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    fd_ = -1;
    temporary_.clear();
}

bool ResultFile::Open(const std::string& path, std::string& error) {
    Discard();
    path_ = path;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": cannot be written: is a directory";
        return false;
    }
    std::string name = path + ".XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        error = Failed(path, "cannot be written");
        return false;
    }
    temporary_ = pattern.data();
    OrdinaryPermissions(fd_);
    return true;
}

bool ResultFile::Commit(const std::string& text, std::string& error) {
    errno = 0;
    if (!WriteAll(fd_, text) || ::fsync(fd_) != 0) {
        error = Failed(path_, "cannot be written");
        Discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = Failed(path_, "cannot be written");
        Discard();
        return false;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error = Failed(path_, "cannot be replaced");
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

}  // namespace edsac
