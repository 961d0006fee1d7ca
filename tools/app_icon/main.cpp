// Writes the program's icon as edsac-<size>.png, one for each size the
// desktop looks for, into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: app_icon OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "app_icon: no folder " << folder.path() << "\n";
        return 1;
    }
    for (int size : edsac::kAppIconSizes) {
        const QString path = folder.filePath(QStringLiteral("edsac-%1.png").arg(size));
        if (!edsac::RenderAppIcon(size).save(path, "PNG")) {
            err << "app_icon: cannot write " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << "\n";
    }
    return 0;
}
