// The colours of a tape in its editor: each order's letter, number and
// terminator, the comments in square brackets (which may run over several
// lines, as the reader skips line ends inside them), and the control
// combinations, the orders ended by K or Z that steer the initial orders
// rather than load a word (T 64 K, G K, E 25 K, E Z), with a P F that
// follows one. Colours only: underlines and backgrounds are left to the
// editor's own marks.
//
// Each line is read as starting a new order, as tapes are written; the
// reader itself takes no notice of line ends, so an order split over two
// lines still loads, coloured as two parts.
#pragma once

#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace edsac {

struct TapeColours {
    QColor letter;
    QColor number;
    QColor terminator;
    QColor comment;
    QColor control;

    friend bool operator==(const TapeColours&, const TapeColours&) = default;
};

class TapeHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT

public:
    TapeHighlighter(QTextDocument* document, const TapeColours& colours);

    // Colours the whole text anew when they differ from those in use.
    void SetColours(const TapeColours& colours);
    const TapeColours& Colours() const { return colours_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Order;

    void ColourOrder(const Order& order, bool control);
    void CarryOn(int position);

    TapeColours colours_;
    QTextCharFormat letter_, number_, terminator_, comment_, control_;
};

}  // namespace edsac
