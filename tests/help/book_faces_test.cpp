// The help books' faces: each style drawn from its file in fonts/, the signs
// the text faces lack from the symbol face, and a source with a character
// that no carried face has refused rather than drawn in whatever face the
// machine would offer for it.
#include "book_faces.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "help_books.h"
#include "pdf_book.h"

namespace edsac {
namespace {

// The fonts a PDF embeds, by name, in order.
QStringList EmbeddedFonts(const QByteArray& pdf) {
    static const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont\s*/([A-Za-z0-9+-]+))"));
    QStringList names;
    for (const QRegularExpressionMatch& m : baseFont.globalMatch(QString::fromLatin1(pdf)))
        if (!names.contains(m.captured(1))) names.append(m.captured(1));
    names.sort();
    return names;
}

TEST(BookFaces, AreTheCarriedFamilies) {
    const BookFaces& faces = LoadBookFaces();
    EXPECT_TRUE(faces.errors.isEmpty()) << faces.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(faces.text, "Liberation Serif");
    EXPECT_EQ(faces.heading, "Liberation Sans");
    EXPECT_EQ(faces.code, "Liberation Mono");
    EXPECT_EQ(faces.symbols, "DejaVu Serif");
}

// A page of every kind of text: the PDF embeds the carried face of each
// style and nothing else; the superscript minus and the arrow, which the
// Liberation faces lack, come from the symbol face.
TEST(BookFaces, EveryStyleOfABookIsSetInItsCarriedFace) {
    const struct {
        const char* markdown;
        QStringList fonts;
    } kCases[] = {
        {"plain", {"LiberationSerif"}},
        {"**bold**", {"LiberationSerif-Bold"}},
        {"an *italic* word", {"LiberationSerif-Italic"}},
        {"`code`", {"LiberationSerif", "LiberationMono"}},
        {"```\nT 64 K\n```", {"LiberationMono"}},
        {"# Heading", {"LiberationSans-Bold"}},
        {"2⁻³⁴, File ▸ New", {"LiberationSerif", "DejaVuSerif"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.markdown);
        // The page number is in the text face, on every page.
        QStringList expected = c.fonts;
        if (!expected.contains(QStringLiteral("LiberationSerif"))) expected.append(QStringLiteral("LiberationSerif"));
        expected.sort();
        const QStringList embedded = EmbeddedFonts(RenderPdfBook(QString::fromUtf8(c.markdown), QStringLiteral("t")));
        EXPECT_EQ(embedded, expected) << embedded.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(BookFaces, CharactersWithoutAFaceAreNamedOnceEachInOrder) {
    const struct {
        const char* text;
        const char* missing;
    } kCases[] = {
        {"A plain line of ASCII, with {braces} and ~tildes~.", ""},
        {"2⁻³⁴ × π ≤ √x · ±1 → File ▸ New, θ, Λ, 10ᵏ, 2ˣ, £3, 45°", ""},
        {"line\nbreaks\r\nand\ttabs", ""},
        {"漢字 and 漢 again", "漢字"},
        {"a😀b😀", "😀"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CharactersWithoutAFace(QString::fromUtf8(c.text)), QString::fromUtf8(c.missing));
    }
}

TEST(BookFaces, ABookWithACharacterNoFaceHasIsNotWritten) {
    QTemporaryDir docs, out;
    ASSERT_TRUE(docs.isValid() && out.isValid());
    for (const auto& [name, text] : {std::pair{"tutorial.md", "# Guide\n\nThe sign 漢 and 😀.\n"},
                                     std::pair{"reference.md", "# Manual\n\nPlain text.\n"}}) {
        QFile file(docs.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const HelpBooksReport report = WriteHelpBooks(docs.path(), out.path());
    EXPECT_EQ(report.errors, QStringList{QStringLiteral("tutorial.md: no carried font has U+6F22 U+1F600")});
    EXPECT_EQ(report.written, QStringList{out.filePath(QStringLiteral("OrvantDoc.pdf"))});
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("OrvantTG.pdf"))));
}

}  // namespace
}  // namespace edsac
