// Tape files on disk: reading one into a text of lines joined by "\n", with
// the format it was found in (encoding, line break, whether the last line
// ended with one, a UTF-8 byte-order mark), and writing a text back in a
// format so that an unchanged text gives the same bytes. A write goes to a
// temporary file first: a failure leaves the old file whole. Only ordinary
// files are read or written, never folders, devices or pipes; a symbolic
// link is followed, and the file it leads to is replaced, never the link.
#pragma once

#include <QDateTime>
#include <QString>

namespace edsac {

struct TextFormat {
    enum class Encoding { Utf8, Latin1 };
    Encoding encoding = Encoding::Utf8;
    QString lineBreak = QStringLiteral("\n");
    bool finalLineBreak = true;
    bool byteOrderMark = false;  // UTF-8 only
};

// What a file was when it was last read or written here, to tell whether
// something else has written it since. A missing file has no stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime statusChanged;  // moves also when the file is replaced by another
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path);

// text holds the lines joined with "\n", with no line break after the last;
// stamp is the file's as it was just before reading.
struct TextFileContents {
    QString text;
    TextFormat format;
    FileStamp stamp;
};

// Valid UTF-8 is read as UTF-8, anything else as Latin-1, so that every byte
// comes back on writing. Whatever breaks the file mixes become "\n"; the
// first one found is the one written. On failure error says why.
bool ReadTextFile(const QString& path, TextFileContents& out, QString& error);

// The lines of text joined with format.lineBreak, and one more after the last
// line if format.finalLineBreak: so "" is one empty line. A character that
// Latin-1 cannot hold is refused, naming its line, and nothing is written.
bool WriteTextFile(const QString& path, const QString& text, const TextFormat& format, QString& error);

// Writes the bytes to a temporary file beside the file path names (beside
// a link's target for a symbolic link) and renames it over that file once
// all is written: a failure leaves the old file whole and says why.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString& error);

// True when no file exists at path, when it is a folder, or when this user
// may not write it.
bool IsReadOnlyPath(const QString& path);

}  // namespace edsac
