#include "cli/tape_names.h"

#include <cstdio>

namespace edsac {

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (1 for ASCII), or
// 0 when the byte there begins none: a stray continuation byte, an overlong
// form, a surrogate, a code above U+10FFFF or a sequence cut short.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned first = byte(i);
    if (first < 0x80) return 1;
    std::size_t length;
    unsigned low = 0x80, high = 0xbf;  // the second byte's range
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        if (first == 0xe0) low = 0xa0;
        if (first == 0xed) high = 0x9f;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        if (first == 0xf0) low = 0x90;
        if (first == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
    return length;
}

}  // namespace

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
    const auto escape = [&s](unsigned code) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
        s += buffer;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = Utf8Length(text, i);
        if (length > 1) {
            s.append(text, i, length);
        } else if (length == 0) {
            // JSON has no way to hold a byte that is no character; U+DC80 +
            // byte is how Python's surrogateescape keeps it, so a reader can
            // still get the file name back.
            escape(0xdc00u + static_cast<unsigned char>(c));
        } else if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            escape(static_cast<unsigned char>(c));
        } else {
            s += c;
        }
        i += length == 0 ? 1 : length;
    }
    return s + "\"";
}

}  // namespace edsac
