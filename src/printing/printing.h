// Printing a text on the system's printer: the default printer, the print
// dialog as a hook the caller passes in, the job, and the QPainter canvas the
// page layout draws on.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <functional>

#include "printing/print_layout.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace edsac {

// Draws with the painter's font. A text's top-left corner is at the point
// given, as PrintCanvas asks: the painter itself places the baseline there.
class PainterCanvas final : public PrintCanvas {
public:
    // The painter is active on `pages` (null: a device without pages) and
    // already holds the printing font.
    explicit PainterCanvas(QPainter& painter, QPagedPaintDevice* pages = nullptr);

    void SetColor(QColor color) override;
    void DrawText(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    // The font's line height, whatever the text.
    int TextHeight(const QString& text) const override;
    // On a device without pages, or when the printer refuses the page, the
    // page is not turned and PageFailed() says so.
    void NewPage() override;

    bool PageFailed() const { return pageFailed_; }

private:
    QPainter& painter_;
    QPagedPaintDevice* pages_;
    QFontMetrics metrics_;
    bool pageFailed_ = false;
};

// Prints the lines, titled title, in fontFamily at 9 points (a family the
// system lacks falls back as Qt chooses). The printer starts as the system's
// default one; choosePrinter may change it and returns false when the user
// cancels, in which case nothing is printed and false is returned with error
// empty. No lines still begin and end a job. Returns false with error set
// when the printer cannot be started or fails.
//
// loadAddresses, when given, is asked once the printer is chosen (the
// choice may have turned the addresses on or off) and gives the lines'
// load addresses to print beside their numbers; an empty list prints none.
bool edPrint(const QStringList& lines, const QString& title, const QString& fontFamily,
             const std::function<bool(QPrinter&)>& choosePrinter, QString& error,
             const std::function<QStringList()>& loadAddresses = {});

// The system's print dialog on the printer: true when the user confirms.
// With loadAddresses, the dialog has a tab of its own with the check box
// "Print load addresses beside the line numbers", which starts as
// *loadAddresses and, confirmed, sets it.
bool RunPrintDialog(QPrinter& printer, QWidget* parent, bool* loadAddresses = nullptr);
inline constexpr char kPrintLoadAddressesCaption[] = "Print load addresses beside the line numbers";

}  // namespace edsac
