// Between the two ways of counting a place on a tape line: the tape (the
// load map, the reader, the tape check) counts bytes of the file's
// encoding, the editor's document counts characters. A UTF-8 comment with
// "é" or "θ" before an order puts them apart.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "files/text_file.h"

namespace edsac {

// The text as the tape has it: its bytes in the file's encoding.
QByteArray TapeBytes(const QString& text, TextFormat::Encoding encoding);

// The bytes read back as text in the file's encoding.
QString TextFromTape(std::string_view bytes, TextFormat::Encoding encoding);

// The column in characters of the line's byte `byteColumn`; a byte inside
// a character gives the character after it, a column past the end the
// line's length, and a negative one -1 (no column: the whole line).
int CharacterColumn(const QString& line, int byteColumn, TextFormat::Encoding encoding);

// How many characters the bytes make when read in the encoding.
int CharacterCount(std::string_view bytes, TextFormat::Encoding encoding);

}  // namespace edsac
