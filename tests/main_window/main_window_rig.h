// A whole workbench on the offscreen platform, in a temporary folder of its
// own: program folders, preferences file and tape files. Dialogs are
// scripted, sounds and the final quit recorded.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/desktop_controller.h"
#include "editor/edit_window.h"
#include "editor/program_editor.h"
#include "machine_window/edsac_form.h"
#include "main_window/machine_commands.h"
#include "main_window/main_window.h"
#include "options/program_folders.h"
#include "options/user_options.h"
#include "scripted_dialogs.h"

namespace edsac::test {

// Builds a real main window and its controller over a temporary folder, with hooks in place of
// dialogs, sounds, quitting, viewers and the print dialog, so a test can script each answer and
// inspect each effect. The constructor lays out the folders and normally calls Start; a test that
// needs a preferences file first passes start as false, writes the file, then calls Start itself.
// The hooks capture this, so a rig must stay where it was made. Helpers that act on windows run
// Settle before returning, so tests see the state after queued events.
struct WorkbenchRig {
    QTemporaryDir dir;
    UserOptions settings;
    ScriptedDialogs dialogs;
    std::vector<int> sounds;
    int quits = 0;
    // May be set or replaced after start-up, because the hook looks here each time it is asked.
    // Left empty, a print request fails the test.
    std::function<bool(QPrinter&)> choosePrinter;  // the print dialog's part
    std::vector<QUrl> opened;                      // documents and addresses opened
    bool viewerOpens = true;                       // false: a desktop without a viewer
    // The machine's owner, made before the windows and ended after them.
    std::unique_ptr<DesktopController> controller;
    std::unique_ptr<TfmMain> main;

    // The bin folder is made in either case; false leaves out only the tapes folder inside it.
    explicit WorkbenchRig(bool start = true, bool withTapesFolder = true) {
        if (withTapesFolder)
            QDir(dir.path()).mkpath(QStringLiteral("bin/Edsac Tapes"));
        else
            QDir(dir.path()).mkpath(QStringLiteral("bin"));
        if (start) Start();
    }

    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QString TapesFolder() const { return Path(QStringLiteral("bin/Edsac Tapes")); }
    QString PrefsPath() const { return Path(QStringLiteral("home/OrvantData/Orvant_Prefs.ini")); }
    QString DocumentsFolder() const { return Path(QStringLiteral("home/Documents")); }

    void Start() {
        WorkbenchEnvironment env;
        env.folders = FoldersFor(Path(QStringLiteral("bin")).toStdString());
        env.prefsPath = PrefsPath();
        env.dialogs = &dialogs;
        env.playSound = [this](int effect) { sounds.push_back(effect); };
        env.quit = [this] { ++quits; };
        env.openUrl = [this](const QUrl& url) {
            // A refused address is not recorded, so opened holds only what a viewer accepted.
            if (!viewerOpens) return false;
            opened.push_back(url);
            return true;
        };
        QDir().mkpath(DocumentsFolder());
        env.documentsFolder = DocumentsFolder();
        env.choosePrinter = [this](QPrinter& printer) {
            if (choosePrinter) return choosePrinter(printer);
            ADD_FAILURE() << "unscripted print dialog";
            return false;
        };
        controller = std::make_unique<DesktopController>(settings);
        main = std::make_unique<TfmMain>(settings, *controller, env);
        main->StartUp();
        Settle();
    }

    // Ends the program as the user would, then starts it again on the same
    // folders and preferences.
    void Restart() {
        // The window goes first because it was built on a reference to the controller. Setting the
        // options back to their defaults means that any other value seen after Start has come from
        // the preferences file, not from memory. The recorded sounds, quits and dialogs are kept.
        main.reset();
        controller.reset();
        settings.SetAll(Settings());
        Start();
    }

    // Handling one event can post another, so a single pass may not be enough.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // Makes missing parent folders too. A short write counts as a failure, and the path is
    // returned even then.
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }
    // The marker lets a test tell a file that cannot be read from an empty one.
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TfmEdit* New() {
        TfmEdit* w = main->Files().New();
        Settle();
        return w;
    }
    // The name must be queued before the command runs, since the dialog takes it during the call.
    // The result is whichever editor is current afterwards.
    TfmEdit* Open(const QString& path) {
        dialogs.openNames.push_back(path);
        main->Files().Open();
        Settle();
        return main->CurrentEditor();
    }
    void Activate(QWidget* w) {
        w->activateWindow();
        Settle();
    }
    // Inserts through a text cursor at the end of the document, so no key events or shortcuts are
    // involved.
    static void Type(TfmEdit* w, const QString& text) {
        w->EditMemo->moveCursor(QTextCursor::End);
        w->EditMemo->textCursor().insertText(text);
        Settle();
    }
    // A command by its menu caption ("Save", "Initial Orders 1"...), among
    // the main window's actions; null when there is none.
    QAction* FindAction(const QString& caption) const {
        for (QAction* a : main->findChildren<QAction*>())
            if (WithoutMnemonic(a->text()) == caption) return a;
        return nullptr;
    }
    QAction* Action(const QString& caption) const {
        QAction* a = FindAction(caption);
        if (!a) ADD_FAILURE() << "no command " << caption.toStdString();
        return a;
    }
    DesktopController& Controller() const { return *controller; }
    QString Memo() const { return main->EdsacForm().ProgramCaption(); }
    // A caption that matches no command fails the test as well as giving false, so a misspelt one
    // cannot satisfy an EXPECT_FALSE.
    bool Enabled(const char* caption) const {
        QAction* a = FindAction(QString::fromLatin1(caption));
        if (!a) ADD_FAILURE() << "no command " << caption;
        return a && a->isEnabled();
    }
};

}  // namespace edsac::test
