#include "cli/store_image.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace edsac {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t from = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > from) words.push_back(line.substr(from, i - from));
    }
    return words;
}

bool ParseDecimal(std::string_view word, long long& value) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && ptr == word.data() + word.size();
}

}  // namespace

StoreImage ParseStoreImage(const std::string& text, const std::string& fileName) {
    StoreImage image;
    std::size_t from = 0;
    for (int lineNumber = 1; from <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + from, end - from);
        from = end + 1;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& what) {
            image.cells.clear();
            image.error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
            return image;
        };
        long long address = 0;
        long long value = 0;
        if (words.size() != 2 || !ParseDecimal(words[0], address) || !ParseDecimal(words[1], value))
            return fail("expected two decimal numbers, ADDRESS VALUE");
        if (address < 0 || address > 1023) return fail("address " + std::string(words[0]) + " is not in 0..1023");
        if (value < 0 || value > 262143) return fail("value " + std::string(words[1]) + " is not in 0..262143");
        // Only an even cell carries a sandwich digit; an odd cell has no
        // eighteenth digit to hold one.
        if ((address & 1) && value > 131071)
            return fail("odd address " + std::string(words[0]) + " cannot hold a value above 131071");
        image.cells.emplace_back(static_cast<int>(address), static_cast<std::int32_t>(value));
    }
    return image;
}

}  // namespace edsac
