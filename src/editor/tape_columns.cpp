/*
 * Converts tape bytes to editor text and back in the file's encoding, and turns byte columns into
 * character columns. Characters here are QString's UTF-16 units, so a result can be added directly
 * to a block's position in the document.
 */
#include "editor/tape_columns.h"

#include <algorithm>

namespace edsac {

QByteArray TapeBytes(const QString& text, TextFormat::Encoding encoding) {
    return encoding == TextFormat::Encoding::Latin1 ? text.toLatin1() : text.toUtf8();
}

// Counts the UTF-8 bytes of each character rather than encoding the line:
// a surrogate pair is one character of four bytes.
int CharacterColumn(const QString& line, int byteColumn, TextFormat::Encoding encoding) {
    if (byteColumn < 0) return -1;
    if (encoding == TextFormat::Encoding::Latin1) return std::min<int>(byteColumn, static_cast<int>(line.size()));
    int bytes = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Tested before the character is counted, so a byte inside a character gives the next one:
        // in UTF-8 "éA", bytes 1 and 2 both give column 1, since é has already brought the count
        // to 2.
        if (bytes >= byteColumn) return static_cast<int>(i);
        const char16_t c = line[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            bytes += 4;
            // The pair's second half is stepped over, so no column returned from the loop falls
            // between the two halves.
            ++i;
        } else {
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    return static_cast<int>(line.size());
}

QString TextFromTape(std::string_view bytes, TextFormat::Encoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return encoding == TextFormat::Encoding::Latin1 ? QString::fromLatin1(bytes.data(), size)
                                                    : QString::fromUtf8(bytes.data(), size);
}

int CharacterCount(std::string_view bytes, TextFormat::Encoding encoding) {
    // A character outside the basic plane counts as two, as it does in CharacterColumn.
    return static_cast<int>(TextFromTape(bytes, encoding).size());
}

}  // namespace edsac
