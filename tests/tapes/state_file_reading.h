// Reading what an edsac-run test left behind: a whole file, and one integer
// field of its state file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace edsac::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The one integer field `key` of the state file, or -1.
inline std::int64_t JsonNumber(const std::string& json, const std::string& key) {
    const std::regex field("\"" + key + "\":\\s*(-?[0-9]+)");
    std::smatch m;
    if (!std::regex_search(json, m, field)) return -1;
    return std::stoll(m[1].str());
}

}  // namespace edsac::test
