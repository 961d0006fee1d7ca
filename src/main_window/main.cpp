// The desktop program: the main window strip, the machine window and the
// editor windows. Files named on the command line open as Open opens them,
// once start-up is done.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "desktop/desktop_controller.h"
#include "help/splash_window.h"
#include "main_window/main_window.h"
#include "main_window/window_icon.h"
#include "options/prefs_location.h"
#include "options/program_folders.h"
#include "options/user_options.h"
#include "sound/sound_effects.h"
#include "sound/sound_player.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Orvant Simulator: an EDSAC simulator and workbench"));
    parser.addHelpOption();
    QCommandLineOption noSplashOption(QStringLiteral("no-splash"), QStringLiteral("Start without the splash window."));
    QCommandLineOption startupOption(QStringLiteral("report-startup"),
                                     QStringLiteral("Print the start-up time and quit once the windows show."));
    parser.addOption(noSplashOption);
    parser.addOption(startupOption);
    QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Program tapes to open."), "[file...]");
    // --version and --help are answered before there is an application,
    // which needs a display: a terminal without one still gets them.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (parser.parse(arguments) && parser.isSet(versionOption)) {
        std::printf("edsac %s\n", EDSAC_VERSION);
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application the parser does not know the program's name.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("edsac"))),
                   stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Edsac"));
    QApplication::setWindowIcon(edsac::ProgramWindowIcon());
    parser.process(app);

    edsac::UserOptions options;
    const edsac::ProgramFolders folders = edsac::FindProgramFolders();
    edsac::SoundPlayer player;
    edsac::SoundEffects sounds(options.Values(), folders.ResourcesDir + "/Sounds", player);

    // The machine's owner, made before the windows that show it and ended
    // after them.
    edsac::DesktopController controller(options);
    edsac::WorkbenchEnvironment environment;
    environment.folders = folders;
    environment.prefsPath =
        QString::fromStdString(edsac::FindPrefsFile(QDir::homePath().toStdString(), std::getenv("XDG_CONFIG_HOME")));
    environment.playSound = [&sounds](edsac::SoundEffectId effect) { sounds.Play(effect); };
    edsac::TfmMain mainWindow(options, controller, environment);
    // Before the machine window is shown, and with no other window up.
    if (!parser.isSet(noSplashOption)) edsac::ShowSplash(1500);
    mainWindow.StartUp();
    for (const QString& file : parser.positionalArguments()) mainWindow.OpenFile(QFileInfo(file).absoluteFilePath());

    if (parser.isSet(startupOption)) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("windows shown after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
