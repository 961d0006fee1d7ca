#include "files/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace edsac {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The break that ends the first line; a file of one line has none and keeps
// the usual one for lines added later.
QString FirstLineBreak(const QByteArray& bytes) {
    const auto at = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (at == bytes.end()) return QStringLiteral("\n");
    if (*at == '\n') return QStringLiteral("\n");
    return (at + 1 != bytes.end() && at[1] == '\n') ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

// Latin-1 maps every byte to a character and back, so a file that is not
// UTF-8 still comes back byte for byte.
QString Decode(QByteArray bytes, TextFormat& format) {
    format.byteOrderMark = bytes.startsWith(kByteOrderMark);
    if (format.byteOrderMark) bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        format.encoding = TextFormat::Encoding::Utf8;
        return text;
    }
    // A mark before bytes that are not UTF-8 is three Latin-1 characters of
    // the text, not a mark.
    if (format.byteOrderMark) bytes.prepend(kByteOrderMark);
    format.byteOrderMark = false;
    format.encoding = TextFormat::Encoding::Latin1;
    return QString::fromLatin1(bytes);
}

QString NormalisedLines(QString text, bool& finalLineBreak) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    finalLineBreak = text.endsWith(QLatin1Char('\n'));
    if (finalLineBreak) text.chop(1);
    return text;
}

char32_t CodePointAt(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

// The first character Latin-1 cannot hold, as the message that names it and
// its line; empty when there is none.
QString Latin1Refusal(const QString& text) {
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const ushort u = text[i].unicode();
        if (u == '\n') ++line;
        if (u <= 0xFF) continue;
        const char32_t code = CodePointAt(text, i);
        const QString hex = QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0');
        return QStringLiteral(
                   "Line %1 holds the character \"%2\" (U+%3), which this file's Latin-1 "
                   "encoding cannot hold. Nothing was written.")
            .arg(line)
            .arg(QString::fromUcs4(&code, 1), hex);
    }
    return {};
}

bool Encode(const QString& text, const TextFormat& format, QByteArray& bytes, QString& error) {
    QString all = text;
    if (format.lineBreak != QLatin1String("\n")) all.replace(QLatin1Char('\n'), format.lineBreak);
    if (format.finalLineBreak) all += format.lineBreak;
    if (format.encoding == TextFormat::Encoding::Latin1) {
        error = Latin1Refusal(text);
        if (!error.isEmpty()) return false;
        bytes = all.toLatin1();
        return true;
    }
    bytes = all.toUtf8();
    if (format.byteOrderMark) bytes.prepend(kByteOrderMark);
    return true;
}

// A folder opens as an empty file with no reason given, and a device or a
// pipe may never end or would be replaced by a file on writing: only
// ordinary files are read and written.
bool RefuseUnordinary(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (info.isDir())
        error = QStringLiteral("%1 is a folder, not a file.").arg(path);
    else if (info.exists() && !info.isFile())
        error = QStringLiteral("%1 is not an ordinary file but a device, a pipe or a socket.").arg(path);
    else
        return false;
    return true;
}

// Deeper than any chain of links made on purpose; the system's own limit
// for following links is 40.
constexpr int kMostLinks = 40;

// The file a write replaces: a symbolic link is followed, link after link,
// so that the link itself stays. A link may lead to a name that is not
// there yet; the write then makes that file. Links that lead round in a
// circle are refused.
bool FindWriteTarget(const QString& path, QString& target, QString& error) {
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == kMostLinks) {
            error = QStringLiteral("%1 is a symbolic link that leads round in a circle.").arg(path);
            return false;
        }
        info.setFile(info.symLinkTarget());
    }
    target = info.filePath();
    return true;
}

}  // namespace

FileStamp StampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

bool ReadTextFile(const QString& path, TextFileContents& out, QString& error) {
    if (RefuseUnordinary(path, error)) return false;
    const FileStamp stamp = StampOf(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    TextFormat format;
    format.lineBreak = FirstLineBreak(bytes);
    out.text = NormalisedLines(Decode(bytes, format), format.finalLineBreak);
    out.format = format;
    out.stamp = stamp;
    return true;
}

bool WriteTextFile(const QString& path, const QString& text, const TextFormat& format, QString& error) {
    QByteArray bytes;
    if (!Encode(text, format, bytes, error)) return false;
    return WriteFileWhole(path, bytes, error);
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString& error) {
    QString target;
    if (!FindWriteTarget(path, target, error) || RefuseUnordinary(target, error)) return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool IsReadOnlyPath(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isDir() || !info.isWritable();
}

}  // namespace edsac
