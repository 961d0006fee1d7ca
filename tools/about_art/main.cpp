// Writes the About and splash pictures, About.png and Splash.png, into the
// folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "about_pictures.h"

// Renders both pictures in memory before saving either, then prints each path as it is written.
// The first failed save ends the run with status 1, as a missing folder does, and leaves an
// earlier picture in place; a wrong argument count gives 2.
int main(int argc, char* argv[]) {
    // Qt picks its platform when the application object is built, so this must come first; a value
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: about_art OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "about_art: no folder " << folder.path() << "\n";
        return 1;
    }
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {{"About.png", edsac::RenderAboutPicture()}, {"Splash.png", edsac::RenderSplashPicture()}};
    for (const auto& picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path, "PNG")) {
            err << "about_art: cannot write " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << "\n";
    }
    return 0;
}
