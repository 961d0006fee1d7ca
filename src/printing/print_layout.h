// The page layout of a printed text: 72 lines a page, each line preceded by
// its grey line number, every character in a fixed column of its own, and
// tape comments from "[" to "]" in red, the red carried across lines and
// pages. It draws through PrintCanvas, so the layout can be checked without
// a printer.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace edsac {

// A printer's page as the layout sees it, in the printer's dots. Text drawn
// at (x, y) has its top-left corner there: y is the top of the line, not its
// baseline, so a line drawn at y lies wholly below y.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    // The colour of the text drawn from now on.
    virtual void SetColor(QColor color) = 0;
    virtual void DrawText(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;
    virtual void NewPage() = 0;
};

// The printer's resolution in dots per inch.
struct PrintMetrics {
    int dpiX;
    int dpiY;
};

// Draws the lines onto the canvas, which holds the printing font, starting
// on its current page. No lines draw nothing and turn no page.
//
// With load addresses (one a line; empty for a line that loads nothing,
// and for lines past the list's end), each line's address follows its
// number in the same grey, right-aligned in the room the longest address
// takes, and then three spaces; without them the page is as before.
void edPrintLayout(const QStringList& lines, PrintCanvas& canvas, PrintMetrics metrics,
                   const QStringList& loadAddresses = {});

// A line's number as printed: right-aligned in four places, then three
// spaces.
QString PrintedLineNumber(int number);
// A line's load address as printed: right-aligned in `width` characters,
// then three spaces.
QString PrintedLoadAddress(const QString& address, qsizetype width);

}  // namespace edsac
