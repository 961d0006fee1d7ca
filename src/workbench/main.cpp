// The desktop program. For now it is the machine window alone, running the
// tape named on the command line; Ctrl+Q quits, since the machine window
// itself never closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "display/geometry_values.h"
#include "machine_window/edsac_form.h"
#include "options/program_folders.h"
#include "options/settings.h"
#include "peripherals/sound_effects.h"
#include "peripherals/sound_player.h"
#include "workbench/tape_file_program.h"

int main(int argc, char** argv) {
    // Started ahead of QApplication so that the time printed by --report-startup includes Qt's own
    // initialisation.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Edsac"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("EDSAC simulator"));
    parser.addHelpOption();
    QCommandLineOption scaleOption(QStringLiteral("scale"),
                                   QStringLiteral("Machine window scale: 83, 100, 133, 150 or 200 per cent."),
                                   QStringLiteral("percent"));
    QCommandLineOption startupOption(QStringLiteral("report-startup"),
                                     QStringLiteral("Print the start-up time and quit once the window shows."));
    parser.addOption(scaleOption);
    parser.addOption(startupOption);
    parser.addPositionalArgument(QStringLiteral("tape"), QStringLiteral("The program tape to run."), "[tape]");
    // process deals with --help and unknown options by itself: it prints and ends the program, so
    // nothing below runs in that case.
    parser.process(app);

    edsac::Settings settings = edsac::PreferenceDefaults();
    // toInt gives 0 for text that is no number; ValidScaleFactor then has the last word on this
    // value and on the default alike.
    if (parser.isSet(scaleOption)) settings.EdsacFormScaleFactor = parser.value(scaleOption).toInt();
    settings.EdsacFormScaleFactor = edsac::ValidScaleFactor(settings.EdsacFormScaleFactor);

    const edsac::ProgramFolders folders = edsac::FindProgramFolders();
    edsac::SoundPlayer player;
    // The form's playSound callback holds sounds by reference, so sounds is declared ahead of the
    // form and outlives it.
    edsac::SoundEffects sounds(settings, folders.ResourcesDir + "/Sounds", player);

    edsac::MachineWindowServices services;
    services.playSound = [&sounds](int effect) { sounds.Play(effect); };
    edsac::TEdsacForm form(settings, services);

    std::unique_ptr<edsac::TapeFileProgram> program;
    if (!parser.positionalArguments().isEmpty()) {
        program = std::make_unique<edsac::TapeFileProgram>(parser.positionalArguments().first());
        if (program->Loaded()) {
            form.SetProgramSource(program.get());
            form.SetProgramCaption(program->Caption());
        }
    }
    form.FormShow();
    form.SetOutputFontSize(settings.EdsacFontSize);
    form.SetHints(settings.Hints);
    // A tape that failed to load was not given to the form. Its error waits until after FormShow,
    // and the modal box holds up the rest of main until it is answered.
    if (program && !program->Loaded())
        QMessageBox::critical(&form, QStringLiteral("Edsac"), program->Error());

    auto* quit = new QShortcut(QKeySequence::Quit, &form);
    // The default context would serve only the form's own window; this one reaches every window of
    // the program.
    quit->setContext(Qt::ApplicationShortcut);
    // exit, not quit: quit asks every window to close, and the machine window
    // refuses.
    QObject::connect(quit, &QShortcut::activated, &app, [] { QCoreApplication::exit(0); });

    if (parser.isSet(startupOption)) {
        // A zero timer fires only once app.exec is handling events, and exit needs that: called
        // before the loop runs, it would have no effect.
        QTimer::singleShot(0, &app, [&] {
            std::printf("window shown after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}
