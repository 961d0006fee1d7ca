#include "printing/print_layout.h"

#include <algorithm>

namespace edsac {

namespace {

constexpr int kLinesPerPage = 72;
constexpr QRgb kTextColor = 0xff000000u;
constexpr QRgb kLineNumberColor = 0xffa0a0a4u;  // 160, 160, 164
constexpr QRgb kCommentColor = 0xffff0000u;

// One character of the text from position at: a surrogate pair is one
// character, and takes one column like any other.
qsizetype CharacterLength(const QString& line, qsizetype at) {
    const bool pair = line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

// Lays the lines out one by one. The text colour lives here rather than in
// the canvas: a comment opened on one line must stay red on the next one,
// through the grey of the line number drawn between them.
class LinePrinter {
public:
    LinePrinter(PrintCanvas& canvas, PrintMetrics metrics, const QStringList& addresses)
        : canvas_(canvas), x0_(metrics.dpiX / 3), y0_(metrics.dpiY * 2 / 3),
          columnWidth_(canvas.TextWidth(QStringLiteral("M"))), lineHeight_(canvas.TextHeight(QStringLiteral("M"))),
          addresses_(addresses) {
        for (const QString& address : addresses_) addressWidth_ = std::max(addressWidth_, address.size());
    }

    void Print(int index, const QString& line) {
        const int y = y0_ + (index % kLinesPerPage) * lineHeight_;
        QString number = PrintedLineNumber(index + 1);
        if (!addresses_.isEmpty())
            number += PrintedLoadAddress(index < addresses_.size() ? addresses_[index] : QString(), addressWidth_);
        const int textLeft = x0_ + PrintNumber(number, y);
        int column = 0;
        for (qsizetype at = 0; at < line.size(); ++column) {
            const QString character = line.mid(at, CharacterLength(line, at));
            at += character.size();
            if (character == QLatin1String("[")) SetColor(kCommentColor);
            canvas_.DrawText(textLeft + column * columnWidth_, y, character);
            if (character == QLatin1String("]")) SetColor(kTextColor);
        }
    }

private:
    // Draws the number in grey and gives the canvas back the text colour,
    // black before the first "[". Returns the number's printed width, where
    // the line's text begins.
    int PrintNumber(const QString& text, int y) {
        canvas_.SetColor(QColor(kLineNumberColor));
        canvas_.DrawText(x0_, y, text);
        canvas_.SetColor(QColor(color_));
        return canvas_.TextWidth(text);
    }

    void SetColor(QRgb color) {
        color_ = color;
        canvas_.SetColor(QColor(color));
    }

    PrintCanvas& canvas_;
    const int x0_;
    const int y0_;
    const int columnWidth_;
    const int lineHeight_;
    const QStringList& addresses_;
    qsizetype addressWidth_ = 0;
    QRgb color_ = kTextColor;
};

}  // namespace

// Right-aligned in four places and followed by three spaces; a number of
// five digits simply pushes its line further right.
QString PrintedLineNumber(int number) {
    QString text = QString::number(number);
    if (number < 1000) text.prepend(QLatin1Char(' '));
    if (number < 100) text.prepend(QLatin1Char(' '));
    if (number < 10) text.prepend(QLatin1Char(' '));
    return text + QStringLiteral("   ");
}

QString PrintedLoadAddress(const QString& address, qsizetype width) {
    return address.rightJustified(width, QLatin1Char(' ')) + QStringLiteral("   ");
}

void edPrintLayout(const QStringList& lines, PrintCanvas& canvas, PrintMetrics metrics,
                   const QStringList& loadAddresses) {
    if (lines.isEmpty()) return;
    LinePrinter printer(canvas, metrics, loadAddresses);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        printer.Print(static_cast<int>(i), lines[i]);
        const bool pageFull = (i + 1) % kLinesPerPage == 0;
        if (pageFull && i + 1 < lines.size()) canvas.NewPage();
    }
}

}  // namespace edsac
