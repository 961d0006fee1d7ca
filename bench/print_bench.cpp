// Printing a program of 1,000 lines, each with an order and a comment, to a
// PDF file: the whole job, from the default printer to the file written,
// every character drawn alone in its column. It must stay inside 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "offscreen_application.h"
#include "printing/printing.h"

namespace edsac {
namespace {

using bench::EnsureApplication;

constexpr int kLines = 1000;

QStringList Program() {
    QStringList lines;
    for (int line = 0; line < kLines; ++line)
        lines << QStringLiteral("A %1 F  [add the next term, line %2]").arg(line % 1024).arg(line);
    return lines;
}

void BM_PrintProgramToPdf(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("program.pdf"));
    const QStringList program = Program();
    const auto toFile = [&path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    for (auto _ : state) {
        QString error;
        if (!edPrint(program, QStringLiteral("Program"), QStringLiteral("Courier New"), toFile, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    if (QFileInfo(path).size() == 0) state.SkipWithError("no PDF was written");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PrintProgramToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edsac
