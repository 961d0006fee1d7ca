#include "cli/result_target.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace edsac {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the kernel allows in one path

FilePlace PlaceOf(const struct stat& st) { return {st.st_dev, st.st_ino, {}}; }

// The folder a name is in, "." for a bare name.
std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Follows the symbolic links of the name's last part, to a file that is not
// a link or to a name not yet taken; false with errno on a loop.
bool FollowLinks(const std::string& name, std::string& path) {
    path = name;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n < 0) return false;
        const std::string to(link, static_cast<std::size_t>(n));
        path = to.front() == '/' || fs::path(path).parent_path().empty() ? to
                                                                         : (fs::path(path).parent_path() / to).string();
    }
    errno = ELOOP;
    return false;
}

ResultTarget Unreachable(int error) {
    ResultTarget t;
    t.error = error;
    return t;
}

ResultTarget ExistingTarget(const std::string& name, const struct stat& st) {
    ResultTarget t;
    t.path = name;
    t.exists = true;
    t.mode = st.st_mode & 07777;
    if (S_ISDIR(st.st_mode)) {
        t.kind = ResultKind::Directory;
        return t;
    }
    if (!S_ISREG(st.st_mode)) {
        t.kind = ResultKind::InPlace;
        return t;
    }
    t.place = PlaceOf(st);
    // A file reached through a descriptor's link (/dev/stdout, /proc/self/fd/1)
    // has no name to rename onto: the link reads as something else.
    std::string followed;
    struct stat there {};
    if (FollowLinks(name, followed) && ::stat(followed.c_str(), &there) == 0 && PlaceOf(there) == *t.place) {
        t.kind = ResultKind::Replaced;
        t.path = followed;
    } else {
        t.kind = ResultKind::InPlace;
    }
    return t;
}

// The descriptor a name of the descriptor links stands for, or -1. Opening
// the link anew would need the right to open what is behind it (a pipe made
// by another user, a socket cannot be opened at all); the run has it already.
int DescriptorNamed(const std::string& name) {
    if (name == "/dev/stdout") return STDOUT_FILENO;
    if (name == "/dev/stderr") return STDERR_FILENO;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (name.rfind(folder, 0) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(folder.size());
        int fd = -1;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
        if (ec == std::errc{} && end == digits.data() + digits.size() && !digits.empty()) return fd;
    }
    return -1;
}

ResultTarget DescriptorTarget(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Unreachable(errno);
    if (S_ISDIR(st.st_mode)) return Unreachable(EISDIR);
    ResultTarget t;
    t.kind = ResultKind::Descriptor;
    t.exists = true;
    t.descriptor = fd;
    if (S_ISREG(st.st_mode)) t.place = PlaceOf(st);
    return t;
}

}  // namespace

ResultTarget FindResultTarget(const std::string& name) {
    if (const int fd = DescriptorNamed(name); fd >= 0) return DescriptorTarget(fd);
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return ExistingTarget(name, st);
    if (errno != ENOENT) return Unreachable(errno);
    // A new name, or a link to one: the file is made where the link points.
    std::string path;
    if (!FollowLinks(name, path)) return Unreachable(errno);
    struct stat folder {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0) return Unreachable(errno);
    if (!S_ISDIR(folder.st_mode)) return Unreachable(ENOTDIR);
    const std::string last = fs::path(path).filename().string();
    if (last.empty()) return Unreachable(ENOENT);
    ResultTarget t;
    t.kind = ResultKind::Replaced;
    t.path = path;
    t.place = FilePlace{folder.st_dev, folder.st_ino, last};
    return t;
}

std::optional<FilePlace> PlaceOfRegularFile(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return PlaceOf(st);
}

std::optional<FilePlace> PlaceOfRegularDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return PlaceOf(st);
}

}  // namespace edsac
