// Reading a tape or store image whole, with "-" standing for standard input
// and a size limit far beyond any real tape, so a runaway file or /dev/zero
// is refused instead of eating the memory.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace edsac {

inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// The whole of `path` ("-": `standardInput`) in `text`, or false with an error
// naming the file and the reason.
bool ReadInputFile(const std::string& path, std::istream& standardInput, std::string& text, std::string& error,
                   std::size_t limit = kMaxInputBytes);

}  // namespace edsac
