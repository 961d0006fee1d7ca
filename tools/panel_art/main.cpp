// Writes the five front-panel pictures, Ed83.png ... Ed200.png, into the
// folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "front_panel_painter.h"

namespace {

struct Picture {
    int scaleFactor;
    QSize size;
};

// Each picture is a pixel or so larger than the window it is drawn into at
// the smaller scales; the window cuts off what does not fit.
constexpr Picture kPictures[] = {
    {83, {510, 321}}, {100, {614, 386}}, {133, {817, 514}}, {150, {921, 579}}, {200, {1228, 772}},
};

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: panel_art OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "panel_art: no folder " << folder.path() << "\n";
        return 1;
    }
    for (const Picture& picture : kPictures) {
        const QString path = folder.filePath(QStringLiteral("Ed%1.png").arg(picture.scaleFactor));
        const QImage image = panel_art::RenderFrontPanel(picture.scaleFactor, picture.size);
        if (!image.save(path, "PNG")) {
            err << "panel_art: cannot write " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << "\n";
    }
    return 0;
}
