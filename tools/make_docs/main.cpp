// make_docs SOURCE_FOLDER OUTPUT_FOLDER: writes the help documents,
// OrvantTG.pdf and OrvantDoc.pdf, from the Markdown in SOURCE_FOLDER.
#include <QGuiApplication>
#include <QTextStream>

#include "help_books.h"

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; no window is ever shown. The font system
    // is shown no fonts of the machine's, so that none can stand in for the
    // faces the project carries.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", EDSAC_FONTS_DIR "/fonts.conf");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_docs SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const edsac::HelpBooksReport report =
        edsac::WriteHelpBooks(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    for (const QString& note : report.notes) err << "make_docs: " << note << "\n";
    for (const QString& error : report.errors) err << "make_docs: " << error << "\n";
    QTextStream out(stdout);
    for (const QString& path : report.written) out << path << "\n";
    return report.errors.isEmpty() ? 0 : 1;
}
