/*
 * Carries one print job from the choice of a printer to the verdict on how it went. edPrint starts
 * from the system's default printer, lets the caller's hook change or refuse it, and only then
 * begins painting, since font and resolution depend on that choice. PainterCanvas stands between
 * the page layout and QPainter, and remembers a page that would not turn until edPrint asks at the
 * end.
 */
#include "printing/printing.h"

#include <QCheckBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "fonts/tape_font.h"

namespace edsac {

namespace {

// In points, so the size on paper is the same on every printer: at 600 dots per inch it comes to 9
// / 72 * 600 = 75 dots.
constexpr int kFontPoints = 9;

// What the user knows the printer by: the file a PDF goes to, else its name.
QString PrinterName(const QPrinter& printer) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString name = toFile ? printer.outputFileName() : printer.printerName();
    return name.isEmpty() ? QStringLiteral("the printer") : QStringLiteral("\"%1\"").arg(name);
}

// Without an installed printer the printer is Qt's own default, which
// prints to a PDF file the dialog lets the user name.
void SelectDefaultPrinter(QPrinter& printer) {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) printer.setPrinterName(system.printerName());
}

// The font is set once the job has begun: its size in dots depends on the
// printer's resolution, which the painter only knows then.
void PrepareCanvas(QPainter& painter, const QString& fontFamily) {
    painter.setFont(TapeFont(fontFamily, kFontPoints));
    painter.setPen(QColor(Qt::black));
}

PrintMetrics MetricsOf(const QPrinter& printer) { return PrintMetrics{printer.logicalDpiX(), printer.logicalDpiY()}; }

}  // namespace

// The metrics are taken once, here, so the painter must already hold its font: one set later would
// draw in its own size but be measured in the old.
PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice* pages)
    : painter_(painter), pages_(pages), metrics_(painter.fontMetrics()) {}

void PainterCanvas::SetColor(QColor color) { painter_.setPen(color); }

// QPainter places text by its baseline, so the ascent is added: with an ascent of 40, a top at 100
// gives a baseline at 140.
void PainterCanvas::DrawText(int x, int y, const QString& text) { painter_.drawText(x, y + metrics_.ascent(), text); }

int PainterCanvas::TextWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

int PainterCanvas::TextHeight(const QString&) const { return metrics_.height(); }

void PainterCanvas::NewPage() {
    // NewPage returns nothing, so a failure is kept here; later pages that do turn leave it set.
    if (!pages_ || !pages_->newPage()) pageFailed_ = true;
}

bool edPrint(const QStringList& lines, const QString& title, const QString& fontFamily,
             const std::function<bool(QPrinter&)>& choosePrinter, QString& error,
             const std::function<QStringList()>& loadAddresses) {
    error.clear();
    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    printer.setDocName(title);
    if (!choosePrinter(printer)) return false;

    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("Printing could not start on %1.").arg(PrinterName(printer));
        return false;
    }
    PrepareCanvas(painter, fontFamily);
    PainterCanvas canvas(painter, &printer);
    edPrintLayout(lines, canvas, MetricsOf(printer), loadAddresses ? loadAddresses() : QStringList());
    // The job is ended before the printer's state is read, so that a failure in finishing it
    // counts too.
    const bool ended = painter.end();
    if (!ended || canvas.PageFailed() || printer.printerState() == QPrinter::Error) {
        error = QStringLiteral("Printing on %1 failed.").arg(PrinterName(printer));
        return false;
    }
    return true;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, bool* loadAddresses) {
    QPrintDialog dialog(&printer, parent);
    QCheckBox* addresses = nullptr;
    if (loadAddresses) {
        auto* tab = new QWidget;
        tab->setWindowTitle(QStringLiteral("Tape"));
        addresses = new QCheckBox(QString::fromLatin1(kPrintLoadAddressesCaption), tab);
        addresses->setObjectName(QStringLiteral("cbPrintLoadAddresses"));
        addresses->setChecked(*loadAddresses);
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(addresses);
        layout->addStretch();
        dialog.setOptionTabs({tab});
    }
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The box is read while the dialog that shows it still exists; a cancelled dialog leaves the
    // caller's value as it was.
    if (confirmed && addresses) *loadAddresses = addresses->isChecked();
    return confirmed;
}

}  // namespace edsac
