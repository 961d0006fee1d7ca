// Tape files on disk: reading one into a text of lines joined by "\n", with
// the format it was found in (encoding, line break, whether the last line
// ended with one, a UTF-8 byte-order mark), and writing a text back in a
// format so that an unchanged text gives the same bytes. A write goes to a
// temporary file first: a failure leaves the old file whole. Only ordinary
// files are read or written, never folders, devices or pipes.
#pragma once

#include <QString>

namespace edsac {

struct TextFormat {
    enum class Encoding { Utf8, Latin1 };
    Encoding encoding = Encoding::Utf8;
    QString lineBreak = QStringLiteral("\n");
    bool finalLineBreak = true;
    bool byteOrderMark = false;  // UTF-8 only
};

// text holds the lines joined with "\n", with no line break after the last.
struct TextFileContents {
    QString text;
    TextFormat format;
};

// Valid UTF-8 is read as UTF-8, anything else as Latin-1, so that every byte
// comes back on writing. Whatever breaks the file mixes become "\n"; the
// first one found is the one written. On failure error says why.
bool ReadTextFile(const QString& path, TextFileContents& out, QString& error);

// The lines of text joined with format.lineBreak, and one more after the last
// line if format.finalLineBreak: so "" is one empty line. A character that
// Latin-1 cannot hold is refused, naming its line, and nothing is written.
bool WriteTextFile(const QString& path, const QString& text, const TextFormat& format, QString& error);

// Writes the bytes to a temporary file beside path and renames it over path
// once all is written: a failure leaves the old file whole and says why.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString& error);

// True when no file exists at path, when it is a folder, or when this user
// may not write it.
bool IsReadOnlyPath(const QString& path);

}  // namespace edsac
