// The main window as a whole: start-up from the preferences and shut-down
// into them, command states, find, the Window menu, shortcuts from an
// editor, the machine switches, and a program run from an editor's text.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "main_window/machine_commands.h"
#include "main_window_rig.h"
#include "options/prefs_file.h"
#include "options_dialog/options_dialog.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// Checks the main window from outside: each test builds its own WorkbenchRig, acts through menu
// commands, named child widgets or the window's own methods, and then compares options, captions,
// files and recorded effects. Expected values flow both ways between the preferences file and the
// live options, so several tests write the file before start-up or read it back after closing.
// Widgets are found by object name and commands by menu caption, which ties these tests to both
// spellings.
PrefsFile ReadPrefsFile(const QString& path) { return PrefsFile::Load(path.toStdString()); }

TEST(MainWindow, StartsWithDefaultsWhenThereIsNoPreferencesFile) {
    WorkbenchRig rig;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(rig.main->windowTitle(), QStringLiteral("The Orvant Simulator"));
    EXPECT_EQ(rig.main->pos(), QPoint(0, 0));
    // The width leaves 100 pixels free but stops at 1300: a screen 800 wide gives 700, one 1920
    // wide gives 1300.
    EXPECT_EQ(rig.main->width(), std::min(screen.width() - 100, 1300));
    // Centres a machine window of 614 by 386: on a screen of 800 by 600 its corner is at (93,
    // 107).
    EXPECT_EQ(rig.main->EdsacForm().pos(), QPoint((screen.width() - 614) / 2, (screen.height() - 386) / 2));
    EXPECT_TRUE(rig.main->EdsacForm().isVisible());
    EXPECT_TRUE(rig.main->Files().Recent().Entries().empty());
    EXPECT_TRUE(rig.settings.Values().Sound);
    EXPECT_TRUE(rig.settings.Values().ShortTanks);
    EXPECT_EQ(rig.settings.Values().InitialOrders, 2);
    EXPECT_EQ(rig.settings.Values().FontName, "Courier New");
    EXPECT_EQ(rig.settings.Values().FontSize, 9);
    EXPECT_EQ(rig.settings.Values().EdsacFormScaleFactor, 100);
    // The box counts from 0 while the option counts from 1, so initial orders 2 is index 1.
    EXPECT_EQ(rig.main->findChild<QComboBox*>(QStringLiteral("cmboIOs"))->currentIndex(), 1);
    EXPECT_TRUE(rig.Action(QStringLiteral("Initial Orders 2"))->isChecked());
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: No Program"));
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

TEST(MainWindow, MissingTapesFolderIsReportedAndStartUpGoesOn) {
    WorkbenchRig rig(/*start=*/true, /*withTapesFolder=*/false);
    const std::vector<QString> aborts = rig.dialogs.Texts("abort");
    ASSERT_EQ(aborts.size(), 1u);
    // The folder's path follows the closing quote directly, with no space between.
    EXPECT_EQ(aborts[0], QStringLiteral("Cannot find directory \"Edsac Tapes\"") + rig.TapesFolder());
    EXPECT_TRUE(rig.main->isVisible());
    EXPECT_TRUE(rig.Enabled("New"));
}

TEST(MainWindow, SwitchesReadFromThePreferencesAreInForceAfterStartUp) {
    WorkbenchRig rig(/*start=*/false);
    // The file has to be there before Start, which is where the preferences are read. Sound and
    // ShortTanks are given the opposite of their defaults, so a file that was ignored would show.
    rig.WriteFile(QStringLiteral("home/OrvantData/Orvant_Prefs.ini"),
                  "[ToolBarPresets]\nShortTanks=0\nHints=1\nSound=0\n[Other]\nInitialOrders=1\n");
    rig.Start();
    auto box = [&rig](const char* name) { return rig.main->findChild<QCheckBox*>(QString::fromLatin1(name)); };
    EXPECT_FALSE(rig.settings.Values().ShortTanks);
    EXPECT_FALSE(box("cbShortTanks")->isChecked());
    EXPECT_TRUE(box("cbHints")->isChecked());
    EXPECT_FALSE(box("cbSound")->isChecked());
    EXPECT_EQ(rig.main->findChild<QComboBox*>(QStringLiteral("cmboIOs"))->currentIndex(), 0);
    // Hints on, register displays off: only the long tank answers the mouse.
    TEdsacForm& form = rig.main->EdsacForm();
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("hsLT"))->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("hsACC"))->isEnabled());
}

// A damaged preferences file listing a hundred thousand recent files,
// all there: the menu holds the first eight, and the list saved at the end
// is those eight.
TEST(MainWindow, AHundredThousandRecentFilesGiveAMenuOfEight) {
    WorkbenchRig rig(/*start=*/false);
    // Automatic reopening is turned off so that start-up only has to build the list.
    QByteArray prefs = "[StartUp]\nAutoOpenRecent=0\n[Recent]\nnum=100000\n";
    const QString tape = rig.WriteFile(QStringLiteral("tape.txt"), "ZF\n");
    // Every entry names the same existing file, so only the Coords number tells one from another.
    // Entry i carries the number i, which lets the last check see that the eighth entry kept is
    // the one that was eighth in the file.
    for (int i = 0; i < 100000; ++i)
        prefs += "file" + QByteArray::number(i) + "=" + tape.toUtf8() + "\nfile" + QByteArray::number(i) +
                 "Coords=" + QByteArray::number(i) + "\n";
    rig.WriteFile(QStringLiteral("home/OrvantData/Orvant_Prefs.ini"), prefs);
    rig.Start();
    ASSERT_EQ(rig.main->Files().RecentMenu()->actions().size(), 8);
    // Closing writes the list back, so the file must not be read before this.
    rig.main->close();
    rig.Settle();
    const PrefsFile saved = ReadPrefsFile(rig.PrefsPath());
    EXPECT_EQ(saved.ReadInt("Recent", "num", 0), 8);
    EXPECT_EQ(saved.ReadString("Recent", "file7Coords", ""), "7");
}

TEST(MainWindow, PreferencesSurviveARestartAndTheNewestFileReopensWhereItWas) {
    WorkbenchRig rig;
    const QString tape = rig.WriteFile(QStringLiteral("tape.txt"), "T64K\n");
    TfmEdit* w = rig.Open(tape);
    w->move(250, 150);
    w->resize(400, 300);
    rig.main->move(20, 30);
    rig.main->EdsacForm().move(100, 200);
    rig.Settle();
    // The places are read back after settling instead of assuming the numbers passed to move,
    // since a platform may put a window elsewhere. The restarted windows are compared with these.
    const QPoint editorPlace = w->pos();
    const QPoint stripPlace = rig.main->pos();
    const QPoint machinePlace = rig.main->EdsacForm().pos();
    rig.main->close();
    rig.Settle();
    ASSERT_EQ(rig.quits, 1);

    const PrefsFile prefs = ReadPrefsFile(rig.PrefsPath());
    EXPECT_EQ(prefs.ReadString("Recent", "file0", ""), tape.toStdString());
    // The section and key are asked for in a different case from the one written, so this also
    // checks that lookups ignore case. The raw text checks below show that the file itself holds
    // the lower-case spelling.
    EXPECT_EQ(prefs.ReadInt("recent", "NUM", 0), 1);
    const QString text = QString::fromUtf8(WorkbenchRig::ReadFile(rig.PrefsPath()));
    EXPECT_TRUE(text.contains(QStringLiteral("num=1")));
    EXPECT_TRUE(text.contains(QStringLiteral("file0=")));

    rig.Restart();
    EXPECT_EQ(rig.main->pos(), stripPlace);
    EXPECT_EQ(rig.main->EdsacForm().pos(), machinePlace);
    TfmEdit* reopened = rig.main->CurrentEditor();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->FileName, tape);
    EXPECT_EQ(reopened->Caption(), QStringLiteral("tape"));
    EXPECT_EQ(reopened->size(), QSize(400, 300));
    EXPECT_EQ(reopened->pos(), editorPlace);
    EXPECT_EQ(rig.main->Editors().UntitledCounter(), 1) << "a reopened file takes no number";
}

TEST(MainWindow, CommandStatesFollowTheCurrentProgram) {
    WorkbenchRig rig;
    // With text on the clipboard, Paste depends only on whether there is an editor to paste into.
    QGuiApplication::clipboard()->setText(QStringLiteral("A 5 F"));
    rig.Settle();
    // One flag can stand for several commands that change together: insert also covers Save As,
    // Close and Print, and cut also covers Copy and Delete.
    struct Expect {
        const char* state;
        bool insert, save, undo, redo, cut, paste, selectAll;
    };
    auto check = [&rig](const Expect& e) {
        SCOPED_TRACE(e.state);
        EXPECT_EQ(rig.Enabled("Insert..."), e.insert);
        EXPECT_EQ(rig.Enabled("Save As..."), e.insert);
        EXPECT_EQ(rig.Enabled("Close"), e.insert);
        EXPECT_EQ(rig.Enabled("Print..."), e.insert);
        EXPECT_EQ(rig.Enabled("Save"), e.save);
        EXPECT_EQ(rig.Enabled("Undo"), e.undo);
        EXPECT_EQ(rig.Enabled("Redo"), e.redo);
        EXPECT_EQ(rig.Enabled("Cut"), e.cut);
        EXPECT_EQ(rig.Enabled("Copy"), e.cut);
        EXPECT_EQ(rig.Enabled("Delete"), e.cut);
        EXPECT_EQ(rig.Enabled("Paste"), e.paste);
        EXPECT_EQ(rig.Enabled("Select All"), e.selectAll);
        EXPECT_TRUE(rig.Enabled("New"));
        EXPECT_TRUE(rig.Enabled("Open..."));
        EXPECT_TRUE(rig.Enabled("Exit"));
        // The tool buttons must agree with the menu commands, so they are checked against the same
        // flags.
        auto* sbSave = rig.main->findChild<QToolButton*>(QStringLiteral("sbSave"));
        EXPECT_EQ(sbSave->isEnabled(), e.save);
        EXPECT_EQ(rig.main->findChild<QToolButton*>(QStringLiteral("sbUndo"))->isEnabled(), e.undo);
        EXPECT_EQ(rig.main->findChild<QToolButton*>(QStringLiteral("sbPrint"))->isEnabled(), e.insert);
    };
    check({"no editor", false, false, false, false, false, false, false});
    TfmEdit* w = rig.New();
    check({"new window", true, false, false, false, false, true, true});
    QTest::keyClicks(w->EditMemo, QStringLiteral("T64K"));
    rig.Settle();
    check({"typed", true, true, true, false, false, true, true});
    w->EditMemo->selectAll();
    rig.Settle();
    check({"selection", true, true, true, false, true, true, true});
    // One Undo takes back all four characters, as the editor joins consecutive typing into one
    // step. The text is then as it was when new, so Save goes off again and Redo comes on. No
    // events are processed before the check, so the states have to change during the trigger
    // itself.
    rig.FindAction(QStringLiteral("Undo"))->trigger();
    check({"undone", true, false, false, true, false, true, true});
    rig.dialogs.answers.push_back(Answer::No);
    rig.main->Files().Close();
    rig.Settle();
    check({"last window closed", false, false, false, false, false, false, false});
}

TEST(MainWindow, FindGoesUpAndDownWithoutWrapping) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    // The first line takes offsets 0 to 5 and the second 6 to 12, each with its line end, so the
    // lower-case a of the third line is at 13. Searching for "a" must find both cases.
    w->EditMemo->setPlainText(QStringLiteral("A 5 F\nT 64 K\na 7 f\n"));
    rig.main->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("a"));
    QTextCursor c = w->EditMemo->textCursor();
    c.setPosition(0);
    w->EditMemo->setTextCursor(c);
    // Drops whatever was recorded so far, so that the counts below are of failed searches alone.
    rig.sounds.clear();
    // With the caret at 0 the match at 0 itself is accepted. The next search goes on from the end
    // of that selection and reaches 13.
    rig.main->Find(true);
    EXPECT_EQ(w->EditMemo->textCursor().selectionStart(), 0);
    rig.main->Find(true);
    EXPECT_EQ(w->EditMemo->textCursor().selectionStart(), 13);
    rig.main->Find(true);  // only before the caret now
    EXPECT_EQ(w->EditMemo->textCursor().selectionStart(), 13);
    EXPECT_EQ(rig.sounds, std::vector<int>{0});
    // Searching up starts before the selection at 13, so it returns to the match at 0. The failed
    // search before it had left the selection alone.
    rig.main->Find(false);
    EXPECT_EQ(w->EditMemo->textCursor().selectionStart(), 0);
    rig.main->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("zzz"));
    rig.main->Find(false);
    EXPECT_EQ(rig.sounds, (std::vector<int>{0, 0}));
}

// Every refusal beeps, which a desktop without sound never hears, so it
// also says in the status bar what happened: the find box's own refusals
// and the console's, whose reasons come from the machine.
TEST(MainWindow, ARefusalSaysWhyInTheStatusBar) {
    struct Case {
        const char* name;
        std::function<void(WorkbenchRig&)> act;
        const char* status;
    };
    // Makes the action for one find case. The caret at 6 divides the text: "a 5" lies above it at
    // 0 and cannot be found going down, and "64" lies below it at 8 and cannot be found going up.
    // Only the pointer to the text is captured, which is enough because the cases pass string
    // literals.
    const auto find = [](const char* text, bool forward) {
        return [text, forward](WorkbenchRig& rig) {
            TfmEdit* w = rig.New();
            w->EditMemo->setPlainText(QStringLiteral("A 5 F\nT 64 K\n"));
            QTextCursor c = w->EditMemo->textCursor();
            c.setPosition(6);  // the start of the second line
            w->EditMemo->setTextCursor(c);
            rig.main->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString::fromLatin1(text));
            rig.sounds.clear();
            if (forward)
                rig.main->Find(true);
            else
                rig.main->Find(false);
        };
    };
    const Case cases[] = {
        {"nothing below", find("a 5", true), "Not found after the caret: a 5"},
        {"nothing above", find("64", false), "Not found before the caret: 64"},
        {"an empty box", find("", true), "Find: type the text to find in the Find box"},
        {"no program", [](WorkbenchRig& rig) { rig.main->Find(false); }, "Find: no program is open"},
        {"Reset before any run", [](WorkbenchRig& rig) { rig.Action(QStringLiteral("Reset"))->trigger(); },
         "Reset: there is no stopped run to go on with; press Start"},
        {"Clear while running",
         [](WorkbenchRig& rig) {
             // Setting the flag directly puts the machine in the running state without loading a
             // program or depending on timing.
             rig.Controller().Machine().state.Running = true;
             rig.Action(QStringLiteral("Clear"))->trigger();
         },
         "Clear: the machine is running; press Stop first"},
        {"dialling while loading",
         [](WorkbenchRig& rig) {
             // The window gives Start a program to load. The digit is dialled straight after, with
             // no Settle between, so the initial orders are still loading when it arrives.
             rig.New();
             rig.Action(QStringLiteral("Start"))->trigger();
             rig.Action(QStringLiteral("\"7\""))->trigger();
         },
         "Dial: not while the initial orders are loading"},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case keeps one refusal's sound and status text from passing for the
        // next one's.
        WorkbenchRig rig;
        c.act(rig);
        EXPECT_EQ(rig.main->HintText().toStdString(), c.status) << c.name;
        EXPECT_EQ(rig.sounds, std::vector<int>{kSoundRefusal}) << c.name;
        EXPECT_TRUE(rig.dialogs.shown.empty()) << c.name << ": no box";
    }
}

TEST(MainWindow, WindowMenuListsProgramsMostRecentFirstAndTicksTheFirst) {
    WorkbenchRig rig;
    const QString dat = rig.WriteFile(QStringLiteral("notes.dat"), "N\n");
    TfmEdit* a = rig.New();
    TfmEdit* b = rig.New();
    TfmEdit* closed = rig.New();
    rig.Open(dat);
    closed->close();
    rig.Settle();
    // These two activations set the order expected below: the editor activated last comes first,
    // the machine window second, and Untitled 2, untouched since it was made, after them.
    rig.Activate(&rig.main->EdsacForm());
    rig.Activate(a);
    emit rig.main->WindowMenu()->aboutToShow();  // as when the menu opens
    QStringList captions;
    QList<bool> ticks;
    for (QAction* entry : rig.main->WindowMenu()->actions()) {
        captions << entry->text();
        ticks << entry->isChecked();
    }
    // Neither the window that was closed nor the one still open on notes.dat is expected in the
    // list.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Untitled 1"), QStringLiteral("Edsac"), QStringLiteral("Untitled 2")}));
    EXPECT_EQ(ticks, (QList<bool>{true, false, false}));

    // Choosing an editor's entry brings it forward and makes it current.
    rig.main->WindowMenu()->actions().at(2)->trigger();
    rig.Settle();
    EXPECT_EQ(rig.main->CurrentEditor(), b);
}

// The store view is listed while it is open, in its place among the
// windows, and its entry brings it forward.
TEST(MainWindow, WindowMenuListsTheStoreViewWhileItIsOpen) {
    WorkbenchRig rig;
    rig.New();
    // Fires the menu's signal before reading it, so each call sees the entries as they would be if
    // the menu were opened at that moment.
    const auto listed = [&rig] {
        emit rig.main->WindowMenu()->aboutToShow();
        QStringList captions;
        for (QAction* entry : rig.main->WindowMenu()->actions()) captions << entry->text();
        return captions;
    };
    EXPECT_FALSE(listed().contains(QStringLiteral("Store")));
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    // Activating the store view makes it the most recent window, which is why it is expected at
    // the front.
    rig.Activate(&rig.main->Store());
    QStringList captions = listed();
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.front(), QStringLiteral("Store"));
    EXPECT_TRUE(captions.contains(QStringLiteral("Edsac")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Untitled 1")));

    rig.Activate(&rig.main->EdsacForm());
    captions = listed();
    // The position in captions is also the position in the menu, because both come from the same
    // pass over its actions. It holds only for the list built by the latest call to listed.
    QAction* store = rig.main->WindowMenu()->actions().at(static_cast<int>(captions.indexOf(QStringLiteral("Store"))));
    EXPECT_FALSE(store->isChecked());
    store->trigger();
    rig.Settle();
    EXPECT_TRUE(rig.main->Store().isVisible());

    // Hiding is enough to drop the entry; the store view need not be destroyed.
    rig.main->Store().hide();
    EXPECT_FALSE(listed().contains(QStringLiteral("Store")));
}

TEST(MainWindow, MachineSwitchesCarryTheirOptions) {
    WorkbenchRig rig;
    auto box = [&rig](const char* name) { return rig.main->findChild<QCheckBox*>(QString::fromLatin1(name)); };
    box("cbStopBell")->setChecked(true);
    box("cbRealTime")->setChecked(true);
    // Sound and ShortTanks start switched on, so clearing them is a real change; a check box sends
    // no signal when set to the state it already has.
    box("cbSound")->setChecked(false);
    box("cbShortTanks")->setChecked(false);
    EXPECT_TRUE(rig.settings.Values().StopBell);
    EXPECT_TRUE(rig.settings.Values().RealTime);
    EXPECT_FALSE(rig.settings.Values().Sound);
    EXPECT_FALSE(rig.settings.Values().ShortTanks);
    rig.main->findChild<QComboBox*>(QStringLiteral("cmboIOs"))->setCurrentIndex(0);
    EXPECT_EQ(rig.settings.Values().InitialOrders, 1);
    EXPECT_TRUE(rig.Action(QStringLiteral("Initial Orders 1"))->isChecked());
    EXPECT_FALSE(rig.Action(QStringLiteral("Initial Orders 2"))->isChecked());
    // The same option is now changed from the menu, and the box has to follow it back to index 1.
    rig.Action(QStringLiteral("Initial Orders 2"))->trigger();
    EXPECT_EQ(rig.settings.Values().InitialOrders, 2);
    EXPECT_EQ(rig.main->findChild<QComboBox*>(QStringLiteral("cmboIOs"))->currentIndex(), 1);
    // Settings changed elsewhere reach the boxes through UpdateMenus.
    rig.settings.Set(&Settings::Hints, true);
    rig.main->UpdateMenus();
    EXPECT_TRUE(box("cbHints")->isChecked());
}

TEST(MainWindow, HintsReachTheStatusBar) {
    WorkbenchRig rig;
    // The hint display must be switched on before the mouse moves, as the tank display may
    // otherwise not answer it.
    rig.main->findChild<QCheckBox*>(QStringLiteral("cbHints"))->setChecked(true);
    TEdsacForm& form = rig.main->EdsacForm();
    rig.Controller().Machine().state.Store[30] = 0x1C00A;  // A 5 F in the top row of tank 0
    QWidget* lt = form.findChild<QWidget*>(QStringLiteral("hsLT"));
    ASSERT_NE(lt, nullptr);
    // Two pixels in from the top right corner, over the top row, where the hint is expected to
    // name word 30.
    QTest::mouseMove(lt, QPoint(lt->width() - 2, 2));
    rig.Settle();
    EXPECT_TRUE(rig.main->HintText().contains(QStringLiteral("WORD 30   Order = A 5 F")))
        << rig.main->HintText().toStdString();
}

TEST(MainWindow, StartRunsTheCurrentEditorsText) {
    WorkbenchRig rig;
    // The path is relative, so the test has to be run from a directory that holds the Edsac Tapes
    // folder. The program is copied into the rig's folder and the copy is opened.
    QFile hello(QStringLiteral("Edsac Tapes/Hello.txt"));
    ASSERT_TRUE(hello.open(QIODevice::ReadOnly));
    const QString path = rig.WriteFile(QStringLiteral("Hello.txt"), hello.readAll());
    rig.Open(path);
    Edsac& machine = rig.Controller().Machine();
    machine.console.Start();
    while (machine.console.Loading()) machine.console.LoaderTick();
    // The test makes the ticks itself instead of waiting for timers. The limit of 10000 keeps a
    // program that never stops from hanging the test; the output check then shows how far it got.
    for (int tick = 0; tick < 10000 && machine.state.Running; ++tick) machine.console.RunLoopTick();
    // Only the first 13 characters are compared, the length of the greeting, so anything printed
    // after it does not matter.
    EXPECT_EQ(machine.teleprinter.OutputText().substr(0, 13), "HELLO, WORLD.");
    EXPECT_TRUE(rig.Enabled("Discard Edsac Output"));
    rig.Action(QStringLiteral("Discard Edsac Output"))->trigger();
    EXPECT_FALSE(machine.teleprinter.Paper().HasOutput);
    EXPECT_FALSE(rig.Enabled("Discard Edsac Output"));
}

TEST(MainWindow, MenuShortcutsWinFromAnEditorsKeyboardFocus) {
    WorkbenchRig rig;
    const QString path = rig.WriteFile(QStringLiteral("keys.txt"), "A\n");
    TfmEdit* w = rig.Open(path);
    rig.Activate(w);
    w->EditMemo->setFocus();
    rig.Settle();
    // Shortcuts go to the active window, so without activation the key presses below would prove
    // nothing.
    if (QApplication::activeWindow() != w) GTEST_SKIP() << "this platform does not activate windows";
    QTest::keyClicks(w->EditMemo, QStringLiteral("B"));
    QTest::keyClick(w->EditMemo, Qt::Key_S, Qt::ControlModifier);
    rig.Settle();
    // The caret is at the start of a newly opened file, so B lands before A. Reading the file from
    // disk shows that Ctrl+S really saved.
    EXPECT_EQ(WorkbenchRig::ReadFile(path), QByteArray("BA\n"));
    EXPECT_EQ(w->EditMemo->MarkOfLine(0), ProgramEditor::LineMark::Saved);
    // Ctrl+N from the editor makes a new window rather than anything of
    // the editor's own.
    QTest::keyClick(w->EditMemo, Qt::Key_N, Qt::ControlModifier);
    rig.Settle();
    // The number is 2 although this is the first new window: a file opened by command uses up a
    // number, unlike one reopened at start-up.
    EXPECT_EQ(rig.main->CurrentEditor()->Caption(), QStringLiteral("Untitled 2"));
}

TEST(MainWindow, OptionsSaveWritesBesideThePlacesAndTheInitialOrdersFollow) {
    WorkbenchRig rig;
    // Puts window places in the file before the options are saved, so the width check below can
    // show that saving options keeps sections it does not own.
    ASSERT_TRUE(rig.main->WritePrefsToFile());  // the places first
    TfmEdOptions& dialog = rig.main->OptionsDialog();
    dialog.show();
    rig.Settle();
    dialog.findChild<QRadioButton*>(QStringLiteral("rbIO1"))->setChecked(true);
    dialog.findChild<QCheckBox*>(QStringLiteral("cbSound"))->setChecked(false);
    // Save writes the file and Cancel then leaves the dialog, so what was saved must outlast the
    // cancel.
    dialog.findChild<QPushButton*>(QStringLiteral("buSave"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("cbCancel"))->click();
    rig.Settle();
    const PrefsFile prefs = ReadPrefsFile(rig.PrefsPath());
    // The fallbacks 0, true and -1 in these three reads differ from the expected values, so a
    // missing key fails instead of passing by chance.
    EXPECT_EQ(prefs.ReadInt("Other", "InitialOrders", 0), 1);
    EXPECT_FALSE(prefs.ReadBool("ToolBarPresets", "Sound", true));
    EXPECT_EQ(prefs.ReadInt("ToolbarPlacement", "Width", -1), rig.main->width()) << "places kept";
    EXPECT_TRUE(rig.settings.Values().Sound) << "Save does not change the sound in use";
    // Unlike the sound, the initial orders take effect at once, and the box and the menu follow
    // them.
    EXPECT_EQ(rig.settings.Values().InitialOrders, 1);
    EXPECT_EQ(rig.main->findChild<QComboBox*>(QStringLiteral("cmboIOs"))->currentIndex(), 0);
    EXPECT_TRUE(rig.Action(QStringLiteral("Initial Orders 1"))->isChecked());
}

TEST(MainWindow, PrintingGoesToThePrinterTheDialogChose) {
    WorkbenchRig rig;
    const QString pdf = rig.Path(QStringLiteral("printed.pdf"));
    QString title;
    rig.choosePrinter = [&](QPrinter& printer) {
        // The title is read while the printer is being chosen, so the document name must be set
        // before the dialog is asked.
        title = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    EXPECT_FALSE(rig.Enabled("Print...")) << "no program";
    TfmEdit* w = rig.New();
    rig.Type(w, QStringLiteral("[a comment] T 64 K"));
    rig.Action(QStringLiteral("Print..."))->trigger();
    EXPECT_EQ(title, QStringLiteral("Untitled 1"));
    // The size is 0 for a missing file too, so this covers both no file and an empty one.
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // The output prints under its own title, and a cancelled dialog prints nothing.
    QFile::remove(pdf);
    rig.Action(QStringLiteral("Print Edsac Output"))->trigger();
    // No program has been run in this test, so the output can be printed even when the machine has
    // produced none.
    EXPECT_EQ(title, QStringLiteral("Edsac Output"));
    EXPECT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
    // The earlier file has been removed, so its absence afterwards shows that a cancelled choice
    // stops the printing.
    rig.choosePrinter = [](QPrinter&) { return false; };
    rig.Action(QStringLiteral("Print..."))->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

// The program's own help windows, by the book each shows.
std::vector<QString> HelpWindowTitles(const QWidget* main) {
    // Finds the windows by object name among the main window's children. Hidden ones are passed
    // over, since a window no longer on show can still be a child.
    std::vector<QString> titles;
    for (const QWidget* w : main->findChildren<QWidget*>(QStringLiteral("HelpWindow")))
        if (w->isVisible()) titles.push_back(w->windowTitle());
    return titles;
}

// A book whose PDF is missing is shown in the program's own window.
TEST(MainWindow, HelpOpensTheDocumentOrShowsTheMissingOneItself) {
    WorkbenchRig rig;
    // Only the tutorial's file is made, which leaves the reference manual as the missing book.
    const QString guide = rig.WriteFile(QStringLiteral("bin/Resources/OrvantTG.pdf"), "%PDF-1.4\n");
    rig.Action(QStringLiteral("Tutorial Guide"))->trigger();
    EXPECT_EQ(rig.opened, std::vector<QUrl>{QUrl::fromLocalFile(guide)});
    EXPECT_TRUE(HelpWindowTitles(rig.main.get()).empty());
    rig.main->findChild<QToolButton*>(QStringLiteral("sbEdDocumentation"))->click();
    EXPECT_TRUE(rig.dialogs.Texts("error").empty());
    // The viewer would have accepted and recorded a second address, so a count still at 1 shows it
    // was never asked for the missing book.
    EXPECT_EQ(rig.opened.size(), 1u);
    EXPECT_EQ(HelpWindowTitles(rig.main.get()),
              std::vector<QString>{QStringLiteral("The Orvant Simulator: Reference Manual")});
}

TEST(MainWindow, AHelpDocumentNoViewerOpensIsShownInTheProgramsOwnWindow) {
    WorkbenchRig rig;
    // The file exists this time, so it is the viewer's refusal that must lead to the program's own
    // window.
    rig.viewerOpens = false;
    rig.WriteFile(QStringLiteral("bin/Resources/OrvantTG.pdf"), "%PDF-1.4\n");
    rig.Action(QStringLiteral("Tutorial Guide"))->trigger();
    EXPECT_TRUE(rig.dialogs.Texts("error").empty());
    EXPECT_EQ(HelpWindowTitles(rig.main.get()),
              std::vector<QString>{QStringLiteral("The Orvant Simulator: Tutorial Guide")});
}

TEST(MainWindow, EditorFontApplyReachesTxtWindowsOnly) {
    WorkbenchRig rig;
    const QString other = rig.WriteFile(QStringLiteral("prog.dat"), "D\n");
    // The upper-case ending checks that .TXT is treated like .txt.
    const QString upper = rig.WriteFile(QStringLiteral("squares.TXT"), "S\n");
    TfmEdit* untitled = rig.New();
    TfmEdit* txt = rig.Open(upper);
    TfmEdit* dat = rig.Open(other);
    // Changing the option is followed by an explicit ApplyFont, which carries it to the open
    // editors.
    rig.settings.Set(&Settings::FontSize, 14);
    rig.main->Editors().ApplyFont(false);
    EXPECT_EQ(untitled->EditMemo->font().pointSize(), 14);
    EXPECT_EQ(txt->EditMemo->font().pointSize(), 14);
    // The .dat window keeps the default size of 9, while the untitled one above counts as a text
    // window.
    EXPECT_EQ(dat->EditMemo->font().pointSize(), 9);
}

}  // namespace
}  // namespace edsac
