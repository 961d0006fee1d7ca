// A help document laid out from Markdown onto A4 pages and written as PDF:
// serif text, a fixed-pitch face for code, each chapter (level 1 and 2
// headings) on a new page, a running title and page numbers, and a table of
// contents where the text has the line "<!-- contents -->".
#pragma once

#include <QByteArray>
#include <QString>

namespace edsac {

// The PDF file's bytes. The same Markdown, fonts and Qt give the same bytes
// on every run: the creation date and the document id are fixed values.
QByteArray RenderPdfBook(const QString& markdown, const QString& title);

}  // namespace edsac
