/*
 * Reads a whole input into memory under a size limit, through one loop for standard input and for
 * files. A failure leaves a message that starts with the input's name, and errno is cleared before
 * each attempt so that an earlier error is not given as the reason.
 */
#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>

namespace edsac {

namespace {

std::string Reason(const char* fallback) { return errno ? std::strerror(errno) : fallback; }

std::string LimitText(std::size_t limit) {
    // 67108864 is told as "64 MiB", 1000 as "1000 bytes".
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    return limit % kMiB == 0 ? std::to_string(limit / kMiB) + " MiB" : std::to_string(limit) + " bytes";
}

// Reads in pieces so that an endless input stops one piece past the limit.
bool ReadLimited(std::istream& in, const std::string& name, std::string& text, std::string& error, std::size_t limit) {
    char piece[64 * 1024];
    text.clear();
    errno = 0;
    // The last, short read ends the loop, but its bytes are still counted by gcount and kept.
    while (in) {
        in.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) {
            text.clear();
            error = name + ": larger than " + LimitText(limit) + ", not a tape";
            return false;
        }
    }
    // Only bad() means failure here: reaching the end sets the fail bit too.
    if (in.bad()) {
        error = name + ": read error: " + Reason("unknown error");
        return false;
    }
    return true;
}

}  // namespace

bool ReadInputFile(const std::string& path, std::istream& standardInput, std::string& text, std::string& error,
                   std::size_t limit) {
    if (path == "-") return ReadLimited(standardInput, "standard input", text, error, limit);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a directory";
        return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: " + Reason("unknown error");
        return false;
    }
    return ReadLimited(in, path, text, error, limit);
}

}  // namespace edsac
