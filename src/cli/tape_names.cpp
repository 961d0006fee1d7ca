/*
 * Turns tape ids and spans into the text reports show, and quotes text for CSV and JSON.
 */
#include "cli/tape_names.h"

#include <cstdio>

namespace edsac {

std::string TapeName(const std::vector<std::string>& tapes, std::uint64_t id) {
    // Zero is ruled out first, since id - 1 would wrap.
    return id >= 1 && id <= tapes.size() ? tapes[id - 1] : std::string();
}

std::string TapeLineText(const std::vector<std::string>& tapes, const TapeSpan& span) {
    if (!span.Valid()) return {};
    return TapeName(tapes, span.tape) + ":" + std::to_string(span.line + 1);
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote is written twice, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonString(const std::string& text) {
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            s += escape;
        } else {
            s += c;
        }
    }
    return s + "\"";
}

}  // namespace edsac
