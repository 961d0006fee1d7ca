#include "book_faces.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <vector>

namespace edsac {

namespace {

// Every face a book uses: its file in fonts/ and the style it is used in.
struct CarriedFace {
    const char* file;
    QString BookFaces::*role;
    bool bold, italic;
};

const CarriedFace kFaces[] = {
    {"LiberationSerif-Regular.ttf", &BookFaces::text, false, false},
    {"LiberationSerif-Bold.ttf", &BookFaces::text, true, false},
    {"LiberationSerif-Italic.ttf", &BookFaces::text, false, true},
    {"LiberationSans-Regular.ttf", &BookFaces::heading, false, false},
    {"LiberationSans-Bold.ttf", &BookFaces::heading, true, false},
    {"LiberationMono-Regular.ttf", &BookFaces::code, false, false},
    {"DejaVuSerif.ttf", &BookFaces::symbols, false, false},
};

QString FacePath(const char* file) { return QStringLiteral(EDSAC_FONTS_DIR "/") + QLatin1String(file); }

// The header table holds the face's checksum and revision dates, so two
// files with the same one are the same face.
QByteArray HeaderOf(const QRawFont& face) { return face.fontTable("head"); }

QString AddFace(const CarriedFace& face, BookFaces& faces) {
    const QString path = FacePath(face.file);
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty()) return QStringLiteral("cannot add the font %1").arg(path);
    faces.*face.role = families.first();
    return {};
}

QString CheckFace(const CarriedFace& face, const BookFaces& faces) {
    const QString path = FacePath(face.file);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read the font %1").arg(path);
    const QRawFont carried(file.readAll(), 12);
    QFont asked(faces.*face.role);
    asked.setBold(face.bold);
    asked.setItalic(face.italic);
    if (HeaderOf(QRawFont::fromFont(asked)) != HeaderOf(carried))
        return QStringLiteral("the font system gives another face for %1 than %2").arg(asked.toString(), path);
    return {};
}

std::vector<QRawFont> RawFaces() {
    std::vector<QRawFont> raw;
    for (const CarriedFace& face : kFaces) {
        QFile file(FacePath(face.file));
        if (file.open(QIODevice::ReadOnly)) raw.emplace_back(file.readAll(), 12);
    }
    return raw;
}

}  // namespace

const BookFaces& LoadBookFaces() {
    static const BookFaces loaded = [] {
        BookFaces faces;
        for (const CarriedFace& face : kFaces)
            if (const QString error = AddFace(face, faces); !error.isEmpty()) faces.errors.append(error);
        if (!faces.errors.isEmpty()) return faces;
        for (const CarriedFace& face : kFaces)
            if (const QString error = CheckFace(face, faces); !error.isEmpty()) faces.errors.append(error);
        return faces;
    }();
    return loaded;
}

QString CharactersWithoutAFace(const QString& text) {
    static const std::vector<QRawFont> faces = RawFaces();
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (missing.contains(character)) continue;
        bool found = false;
        for (const QRawFont& face : faces) found = found || face.supportsCharacter(c);
        if (!found) missing += character;
    }
    return missing;
}

}  // namespace edsac
