/*
 * Turns the fixed list of books into PDFs, one book at a time: assemble the Markdown, check that
 * the carried fonts cover its characters, render, save. The fonts are loaded first, because the
 * character check and the rendering depend on them. Problems are gathered as text in the report,
 * so a failing book is skipped and the loop goes on to the next.
 */
#include "help_books.h"

#include <QDir>
#include <QSaveFile>

#include "book_faces.h"
#include "markdown_includes.h"
#include "pdf_book.h"

namespace edsac {

namespace {

// "U+207B U+25B8", as the characters may not show where the message does.
QString CodePointNames(const QString& characters) {
    QStringList names;
    // Going through UCS-4 joins surrogate pairs, so a character beyond U+FFFF gives one name of
    // five or six digits; the 4 is only a minimum width.
    for (const char32_t c : characters.toUcs4())
        names.append(QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper());
    return names.join(QLatin1Char(' '));
}

}  // namespace

const std::vector<HelpBook>& HelpBooks() {
    static const std::vector<HelpBook> books = {
        {QStringLiteral("tutorial.md"), QStringLiteral("OrvantTG.pdf"),
         QStringLiteral("The Orvant Simulator: Tutorial Guide")},
        {QStringLiteral("reference.md"), QStringLiteral("OrvantDoc.pdf"),
         QStringLiteral("The Orvant Simulator: Reference Manual")},
    };
    return books;
}

HelpBooksReport WriteHelpBooks(const QString& sourceFolder, const QString& outputFolder) {
    HelpBooksReport report;
    report.errors = LoadBookFaces().errors;
    if (!report.errors.isEmpty()) return report;
    const QDir out(outputFolder);
    for (const HelpBook& book : HelpBooks()) {
        const AssembledMarkdown source = AssembleMarkdown(sourceFolder, book.source);
        if (!source.found) {
            const QString path = QDir(sourceFolder).filePath(book.source);
            report.errors.append(QStringLiteral("cannot read %1").arg(path));
            continue;
        }
        for (const QString& name : source.missing)
            report.notes.append(QStringLiteral("%1: no file %2, left out").arg(book.source, name));
        if (const QString missing = CharactersWithoutAFace(source.markdown); !missing.isEmpty()) {
            report.errors.append(
                QStringLiteral("%1: no carried font has %2").arg(book.source, CodePointNames(missing)));
            continue;
        }

        const QString path = out.filePath(book.output);
        QSaveFile file(path);
        // The order matters: rendering starts only once the file is open, and commit runs only
        // after a successful write. QSaveFile puts the new content in place at commit, so a
        // failure before that leaves an earlier PDF as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(RenderPdfBook(source.markdown, book.title)) < 0 ||
            !file.commit()) {
            report.errors.append(QStringLiteral("cannot write %1").arg(path));
            continue;
        }
        report.written.append(path);
    }
    return report;
}

}  // namespace edsac
