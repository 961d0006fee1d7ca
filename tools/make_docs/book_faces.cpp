/*
 * Registers the carried fonts, checks that the font system really uses them for each style in one
 * table, and finds characters that none of them can draw. Both public functions do their loading
 * once, in a function static, and reuse it on later calls. Failures are gathered as messages in
 * the BookFaces result, which callers have to look at.
 */
#include "book_faces.h"

#include <QFile>
#include <QFont>
#include <QRawFont>
#include <vector>

#include "fonts/carried_faces.h"

namespace edsac {

namespace {

// Every style a book uses and the carried file it must be drawn from.
struct Style {
    QString BookFaces::*role;
    bool bold, italic;
    const char* resource;
};

const Style kStyles[] = {
    {&BookFaces::text, false, false, ":/fonts/LiberationSerif-Regular.ttf"},
    {&BookFaces::text, true, false, ":/fonts/LiberationSerif-Bold.ttf"},
    {&BookFaces::text, false, true, ":/fonts/LiberationSerif-Italic.ttf"},
    {&BookFaces::heading, false, false, ":/fonts/LiberationSans-Regular.ttf"},
    {&BookFaces::heading, true, false, ":/fonts/LiberationSans-Bold.ttf"},
    {&BookFaces::code, false, false, ":/fonts/LiberationMono-Regular.ttf"},
    {&BookFaces::symbols, false, false, ":/fonts/DejaVuSerif.ttf"},
};

QRawFont CarriedFile(const Style& style) {
    QFile file(QLatin1String(style.resource));
    return file.open(QIODevice::ReadOnly) ? QRawFont(file.readAll(), 12) : QRawFont();
}

// The header table holds the face's checksum and revision dates, so two
// faces with the same one are the same file.
QString CheckStyle(const Style& style, const BookFaces& faces) {
    const QRawFont carried = CarriedFile(style);
    QFont asked(faces.*style.role);
    asked.setBold(style.bold);
    asked.setItalic(style.italic);
    // Validity is tested first, because two missing tables would both be empty and compare equal.
    if (!carried.isValid() || QRawFont::fromFont(asked).fontTable("head") != carried.fontTable("head"))
        return QStringLiteral("the font system gives another face for %1 than %2")
            .arg(asked.toString(), QLatin1String(style.resource));
    return {};
}

}  // namespace

const BookFaces& LoadBookFaces() {
    static const BookFaces loaded = [] {
        BookFaces faces{QStringLiteral("Liberation Serif"),
                        QStringLiteral("Liberation Sans"),
                        QStringLiteral("Liberation Mono"),
                        QStringLiteral("DejaVu Serif"),
                        {}};
        for (const QString& face : AddCarriedFaces())
            faces.errors.append(QStringLiteral("cannot add the font %1").arg(face));
        // If a file could not be added, the style checks are skipped, so the errors name just the
        // files that failed.
        if (!faces.errors.isEmpty()) return faces;
        for (const Style& style : kStyles)
            if (const QString error = CheckStyle(style, faces); !error.isEmpty()) faces.errors.append(error);
        return faces;
    }();
    return loaded;
}

QString CharactersWithoutAFace(const QString& text) {
    static const std::vector<QRawFont> faces = [] {
        LoadBookFaces();
        std::vector<QRawFont> raw;
        for (const Style& style : kStyles) raw.push_back(CarriedFile(style));
        return raw;
    }();
    QString missing;
    // Going by UCS-4 keeps a surrogate pair together as one character.
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        const QString character = QString::fromUcs4(&c, 1);
        // The result doubles as the record of what was already reported, which keeps each
        // character single and in order.
        if (missing.contains(character)) continue;
        bool found = false;
        // One style that has the character is enough, even if the text is set in another.
        for (const QRawFont& face : faces) found = found || face.supportsCharacter(c);
        if (!found) missing += character;
    }
    return missing;
}

}  // namespace edsac
