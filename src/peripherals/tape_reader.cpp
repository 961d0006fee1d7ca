#include "peripherals/tape_reader.h"

#include <array>

#include "host/host.h"
#include "options/settings.h"
#include "peripherals/tape_code.h"

namespace edsac {

namespace {

constexpr unsigned char kCarriageReturn = 13;

// Characters that read as codes besides the tape symbols (the teleprinter's
// literal table): at position `code`, the figure or sign that reads as it;
// "_" where there is none (an underscore itself is illegal).
constexpr std::string_view kCodeAliases = "0123456789___________+-_________";
static_assert(kCodeAliases.size() == 32);

// Byte -> code, -1 for bytes without one.
constexpr std::array<signed char, 256> BuildCodeTable() {
    std::array<signed char, 256> codes{};
    // Zero is a valid code, so the zero-filled table must be set to -1 before the real entries go
    // in.
    for (auto& c : codes) c = -1;
    for (int code = 0; code < 32; ++code) {
        codes[static_cast<unsigned char>(kLiteralCodeTable[code])] = static_cast<signed char>(code);
        const char alias = kCodeAliases[static_cast<std::size_t>(code)];
        if (alias != '_') codes[static_cast<unsigned char>(alias)] = static_cast<signed char>(code);
    }
    return codes;
}
constexpr std::array<signed char, 256> kCodes = BuildCodeTable();

bool IsLayout(unsigned char byte) { return byte == 9 || byte == 10 || byte == 13 || byte == 32 || byte == 255; }

}  // namespace

std::string TapeFromText(std::string_view text) {
    std::string tape;
    tape.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            tape += c;
            continue;
        }
        // CR LF counts as one break, so its LF is stepped over: "A\nB\r\n" becomes "A\r\nB".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        // A line break at the very end does not start another line.
        if (i + 1 < text.size()) tape += "\r\n";
    }
    return tape;
}

std::string_view LineOfTape(std::string_view tape, int line) {
    std::size_t start = 0;
    for (int n = 0; n < line; ++n) {
        const std::size_t end = tape.find("\r\n", start);
        if (end == std::string_view::npos) return {};
        start = end + 2;
    }
    const std::size_t end = tape.find("\r\n", start);
    return tape.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

int TapeReader::NextTapeByte() {
    // Positions are 1-based, so the last byte is at size(). The position does not move at the end,
    // and a further read reports the end again.
    if (position_ > static_cast<std::int64_t>(tape_.size())) {
        host_.PlaySoundEffect(kSoundRefusal);
        host_.ShowError("End of input tape encountered");
        return -1;
    }
    const auto byte = static_cast<unsigned char>(tape_[position_ - 1]);
    ++position_;
    if (byte == kCarriageReturn) {
        ++line_;
        // With "AB\r\nC" the CR is at 3, position_ is now 4 and the next line starts at 5.
        lineStart_ = position_ + 1;  // past the line feed
    }
    return byte;
}

TapeRead TapeReader::ReadTapeCode(std::int32_t reader) {
    bool inComment = false;  // every read starts outside a comment
    for (;;) {
        const int next = NextTapeByte();
        if (next < 0) return {kTapeEnd, -1};
        auto byte = static_cast<unsigned char>(next);
        if (byte == '[') {
            inComment = true;
            continue;
        }
        if (byte == ']') {
            inComment = false;
            continue;
        }
        if (inComment || IsLayout(byte)) continue;
        if (settings_.IgnoreCase && byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - 'a' + 'A');
        const int code = kCodes[byte];
        if (code >= 0) {
            Spanned(reader);
            return {kTapeOk, code};
        }
        ReportIllegal(byte);
        return {kTapeIllegal, -1};
    }
}

void TapeReader::Spanned(std::int32_t reader) {
    const std::int32_t column = position_ - 1 - lineStart_;
    const bool readerAgain = reader >= 0 && reader == spanReader_;
    if (span_.first < 0 || readerAgain) spanReader_ = reader;
    // A word going on onto a later line keeps its reader: the next word's
    // first character still ends it.
    if (span_.first < 0 || readerAgain || span_.line != line_) {
        span_.line = line_;
        span_.first = column;
    }
    span_.last = column;
}

void TapeReader::ReportIllegal(unsigned char byte) {
    host_.PlaySoundEffect(kSoundRefusal);
    std::string message = "Illegal character on line number ";
    message += std::to_string(line_ + 1);
    message += "\n\r[\"";
    message += static_cast<char>(byte);
    message += "\" ASCII value ";
    message += std::to_string(byte);
    message += "]";
    host_.ShowError(message);
}

}  // namespace edsac
