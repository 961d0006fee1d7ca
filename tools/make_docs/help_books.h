// The two help documents the program opens from its Help menu, and writing
// them from their Markdown sources.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace edsac {

struct HelpBook {
    QString source;  // Markdown file in the sources folder
    QString output;  // PDF file name in the output folder
    QString title;   // the PDF's title and the pages' running head
};

const std::vector<HelpBook>& HelpBooks();

struct HelpBooksReport {
    QStringList written;  // paths of the PDFs written
    QStringList notes;    // included files that were missing: the PDFs are made without them
    // A carried font that cannot be used, a source that cannot be read or has
    // a character no carried font has, or a PDF that cannot be written.
    QStringList errors;
};

// Writes every help document from `sourceFolder` (the docs/ folder) into
// `outputFolder`. A book with an error is not written; the others are,
// unless a carried font cannot be used: then none is.
HelpBooksReport WriteHelpBooks(const QString& sourceFolder, const QString& outputFolder);

}  // namespace edsac
