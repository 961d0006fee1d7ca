// File commands end to end: Open, Insert, Save, Save As, saving the output,
// the recent-file list with its window places, and files dropped on the
// machine window. Files live in the rig's temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "../main_window/main_window_rig.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// Gives the recent list as bare paths in the list's own order, newest first, so that a test checks
// contents and order in one comparison; the stored window places are left out. The tests around it
// share one pattern: a fresh rig, the dialogs' answers queued in rig.dialogs before the command
// runs, then the recorded requests and messages, the window's state and the bytes on disk
// compared. An answer queued after the command would come too late, since the command runs its
// dialog inside the call.
QStringList RecentPaths(const FileCommands& files) {
    QStringList paths;
    for (const RecentEntry& e : files.Recent().Entries()) paths << QString::fromStdString(e.path);
    return paths;
}

// Opens a, then b, then a again. The untitled counter is read around the third Open because it
// goes up with a window being made: an unchanged value, with the same window pointer returned,
// shows that no second window was made for a.
TEST(FileCommands, OpenStartsInTheTapesFolderAndAnOpenFileIsOnlyBroughtForward) {
    WorkbenchRig rig;
    const QString a = rig.WriteFile(QStringLiteral("a.txt"), "A\n");
    const QString b = rig.WriteFile(QStringLiteral("b.txt"), "B\n");
    TfmEdit* wa = rig.Open(a);
    EXPECT_EQ(rig.dialogs.openRequests.at(0).folder, rig.TapesFolder());
    EXPECT_EQ(rig.dialogs.openRequests.at(0).title, QStringLiteral("Open file"));
    // The file's final line break is not part of the editor's text: "A\n" shows as "A". Saving
    // puts it back, as the encoding and line break test below relies on.
    EXPECT_EQ(wa->EditMemo->toPlainText(), QStringLiteral("A"));
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: a"));
    rig.Open(b);
    const int counter = rig.main->Editors().UntitledCounter();
    EXPECT_EQ(rig.Open(a), wa);
    EXPECT_EQ(rig.main->Editors().UntitledCounter(), counter);
    EXPECT_EQ(RecentPaths(rig.main->Files()), (QStringList{b, a})) << "bringing forward leaves the list alone";

    // With its window closed, a has to be read again, and this time it does move to the front: {b,
    // a} becomes {a, b}.
    wa->close();
    rig.Settle();
    rig.Open(a);
    EXPECT_EQ(RecentPaths(rig.main->Files()), (QStringList{a, b}));
}

TEST(FileCommands, NineFilesLeaveEightRecentEntries) {
    WorkbenchRig rig;
    QStringList paths;
    // f1 to f9 are opened in that order, so the ninth pushes out the oldest: f9 stands first and
    // f1 is gone.
    for (int i = 1; i <= 9; ++i) paths << rig.WriteFile(QStringLiteral("f%1.txt").arg(i), "Z\n");
    for (const QString& p : paths) rig.Open(p);
    const QStringList recent = RecentPaths(rig.main->Files());
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), paths.back());
    EXPECT_FALSE(recent.contains(paths.front()));
    // The menu has one action per entry and nothing besides, so its count must equal the list's.
    EXPECT_EQ(rig.main->Files().RecentMenu()->actions().size(), 8);
}

TEST(FileCommands, SaveKeepsTheFilesEncodingAndLineBreaks) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;  // once "X" is typed at the end
    };
    // The X lands before a final line break, because the editor's text ends ahead of it: "G K\r\n"
    // becomes "G KX\r\n", while "A\nB" gains no break. The byte e9 followed by "]" is not valid
    // UTF-8, so that file can only be kept byte for byte as Latin-1. In a new row, mind that a hex
    // escape runs on over following hex digits: a letter a to f straight after it would be
    // swallowed.
    const Case cases[] = {
        {"CR LF stays CR LF", "T 64 K\r\nG K\r\n", "T 64 K\r\nG KX\r\n"},
        {"Latin-1 bytes round-trip", "[caf\xe9]\nA\n", "[caf\xe9]\nAX\n"},
        {"no final line break stays so", "A\nB", "A\nBX"},
        {"UTF-8 stays UTF-8", "[\xce\xbb]\n", "[\xce\xbb]X\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchRig rig;
        const QString path = rig.WriteFile(QStringLiteral("tape.txt"), c.before);
        TfmEdit* w = rig.Open(path);
        rig.Type(w, QStringLiteral("X"));
        EXPECT_TRUE(rig.Enabled("Save"));
        EXPECT_TRUE(rig.main->Files().Save());
        EXPECT_EQ(WorkbenchRig::ReadFile(path), c.after);
        // A successful save leaves the document unmodified, which disables Save again.
        EXPECT_FALSE(rig.Enabled("Save"));
        EXPECT_TRUE(rig.dialogs.shown.empty());
    }
}

TEST(FileCommands, AFailedSaveLeavesTheOldFileWholeAndTheWindowModified) {
    WorkbenchRig rig;
    const QString path = rig.WriteFile(QStringLiteral("latin.txt"), "[caf\xe9]\n");
    TfmEdit* w = rig.Open(path);
    // A Latin-1 file cannot hold a Greek letter: the save is refused.
    rig.Type(w, QString(QChar(0x03bb)));
    EXPECT_FALSE(rig.main->Files().Save());
    // The bytes are compared in full, so a save that emptied or half wrote the file before finding
    // the letter it cannot encode would show here.
    EXPECT_EQ(WorkbenchRig::ReadFile(path), QByteArray("[caf\xe9]\n"));
    EXPECT_TRUE(w->EditMemo->document()->isModified());
    EXPECT_TRUE(rig.Enabled("Save"));
    ASSERT_EQ(rig.dialogs.Texts("error").size(), 1u);
    EXPECT_TRUE(rig.dialogs.Texts("error")[0].contains(path));

    // Save As into a folder that does not exist fails the same way, and the
    // window keeps its name.
    rig.dialogs.saveNames.push_back(rig.Path(QStringLiteral("no/such/folder/x.txt")));
    EXPECT_FALSE(rig.main->Files().SaveAs());
    EXPECT_EQ(w->FileName, path);
    EXPECT_EQ(w->Caption(), QStringLiteral("latin"));
    // The rig gathers messages over the whole test: one from the refused Save and one from Save As
    // make two.
    EXPECT_EQ(rig.dialogs.Texts("error").size(), 2u);
}

// A tape opened through a symbolic link is saved into the file the link
// leads to; the link stays a link.
TEST(FileCommands, SaveThroughASymbolicLinkKeepsTheLink) {
    WorkbenchRig rig;
    const QString target = rig.WriteFile(QStringLiteral("tapes/real.txt"), "T 64 K\n");
    const QString link = rig.Path(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    TfmEdit* w = rig.Open(link);
    rig.Type(w, QStringLiteral("X"));
    EXPECT_TRUE(rig.main->Files().Save());
    // Writing a new file and renaming it over the opened path would leave an ordinary file where
    // the link was and the target unchanged. Both are checked, the link here and the target's
    // bytes next.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(WorkbenchRig::ReadFile(target), QByteArray("T 64 KX\n"));
    EXPECT_TRUE(rig.dialogs.shown.empty());

    // Saved once, the file is known as it now is: no question the next time.
    rig.Type(w, QStringLiteral("Y"));
    EXPECT_TRUE(rig.main->Files().Save());
    EXPECT_EQ(WorkbenchRig::ReadFile(target), QByteArray("T 64 KXY\n"));
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

// A file written by something else since the window read it is replaced
// only when the user says so; the question comes at every Save until then.
TEST(FileCommands, SaveAsksBeforeReplacingAFileChangedOnDisk) {
    WorkbenchRig rig;
    const QString path = rig.WriteFile(QStringLiteral("prog.txt"), "A\n");
    TfmEdit* w = rig.Open(path);
    rig.Type(w, QStringLiteral("X"));
    // This write goes past the window, whose knowledge of the file is now out of date.
    rig.WriteFile(QStringLiteral("prog.txt"), "written elsewhere\n");

    rig.dialogs.answers.push_back(Answer::No);
    // Answering No makes Save return false, as a failure does, so a caller cannot take the text
    // for saved. The file keeps what the other writer put there and the window stays modified.
    EXPECT_FALSE(rig.main->Files().Save());
    ASSERT_EQ(rig.dialogs.Texts("question").size(), 1u);
    EXPECT_EQ(rig.dialogs.Texts("question")[0],
              path + QStringLiteral(" has changed on disk since it was opened or last saved.\n"
                                    "Replace it with the text of the window \"prog\"?"));
    EXPECT_EQ(WorkbenchRig::ReadFile(path), QByteArray("written elsewhere\n"));
    EXPECT_TRUE(w->EditMemo->Modified());
    EXPECT_TRUE(rig.Enabled("Save"));

    rig.dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(rig.main->Files().Save());
    // The No did not make the new contents count as known, so the second Save asks again: two
    // questions in all. After the Yes the count stays at two, because the window's own write is
    // the state it compares with from then on.
    EXPECT_EQ(rig.dialogs.Texts("question").size(), 2u);
    EXPECT_EQ(WorkbenchRig::ReadFile(path), QByteArray("AX\n"));
    EXPECT_FALSE(w->EditMemo->Modified());

    rig.Type(w, QStringLiteral("Y"));
    EXPECT_TRUE(rig.main->Files().Save());
    EXPECT_EQ(rig.dialogs.Texts("question").size(), 2u) << "saved here last: nothing to ask";
    EXPECT_EQ(WorkbenchRig::ReadFile(path), QByteArray("AXY\n"));
    EXPECT_TRUE(rig.dialogs.Texts("error").empty());
}

// A long tape is on the screen at once while the rest comes in; Start and
// Save take the whole tape meanwhile.
TEST(FileCommands, ALongTapeIsWholeForTheMachineAndForSavingWhileItComesIn) {
    QByteArray bytes;
    // Three times the number of lines taken in at once, so that a good part is still to come when
    // Open returns. The CR LF ends let the saved copy show that the line breaks are kept too.
    for (int line = 1; line <= 3 * ProgramEditor::kLinesAtOnce; ++line)
        bytes += "A " + QByteArray::number(line) + " F\r\n";
    WorkbenchRig rig;
    const QString path = rig.WriteFile(QStringLiteral("long.txt"), bytes);
    // Opened without letting the event loop run, which on a fast machine
    // takes in the rest within a few turns.
    rig.dialogs.openNames.push_back(path);
    rig.main->Files().Open();
    TfmEdit* w = rig.main->CurrentEditor();
    ASSERT_NE(w, nullptr);
    // Everything below depends on this: once loading has finished, the remaining checks would pass
    // without testing a half-loaded window.
    ASSERT_TRUE(w->EditMemo->Loading());
    // The machine gets the text with plain LF and no final break, so the last line "A n F\r\n"
    // counts as "A n F". The inner copy is needed because replace changes its array in place, and
    // bytes must stay as written for the comparison with the saved copy.
    EXPECT_EQ(QByteArray::fromStdString(w->TapeText()), QByteArray(bytes).replace("\r\n", "\n").chopped(1));
    const QString copy = rig.Path(QStringLiteral("copy.txt"));
    rig.dialogs.saveNames.push_back(copy);
    EXPECT_TRUE(rig.main->Files().SaveAs());
    EXPECT_EQ(WorkbenchRig::ReadFile(copy), bytes);
}

TEST(FileCommands, SaveAsNamesTheWindowAfterTheFile) {
    struct Case {
        const char* typed;
        const char* caption;
    };
    // The captions agree with cutting four characters off the name whatever they are, not with
    // looking for a suffix: "a.b.txt" gives "a.b", and "prog", being four characters long, leaves
    // nothing.
    const Case cases[] = {{"prog.txt", "prog"}, {"prog", ""}, {"a.b.txt", "a.b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WorkbenchRig rig;
        TfmEdit* w = rig.New();
        rig.Type(w, QStringLiteral("T64K"));
        const QString target = rig.Path(QString::fromLatin1(c.typed));
        rig.dialogs.saveNames.push_back(target);
        // Save on a never-saved window runs Save As.
        EXPECT_TRUE(rig.main->Files().Save());
        // A window that was never saved holds its name with a leading "@", as in "@Untitled
        // 1.txt"; the dialog is offered the name without it.
        EXPECT_EQ(rig.dialogs.saveRequests.at(0).fileName, QStringLiteral("Untitled 1.txt"));
        EXPECT_EQ(rig.dialogs.saveRequests.at(0).folder, rig.TapesFolder() + QLatin1Char('/'));
        EXPECT_EQ(w->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: ") + QString::fromLatin1(c.caption));
        EXPECT_EQ(w->FileName, target);
        // Text typed into a new window is written with a final LF, although none was typed.
        EXPECT_EQ(WorkbenchRig::ReadFile(target), QByteArray("T64K\n"));
        // value(0) gives an empty string for an empty list, so a missing entry fails this check
        // instead of stopping the program on a bad index.
        EXPECT_EQ(RecentPaths(rig.main->Files()).value(0), target);
        EXPECT_EQ(w->EditMemo->MarkOfLine(0), ProgramEditor::LineMark::Saved);
    }
}

TEST(FileCommands, CancelledSaveAsLeavesTheWindowAsItWas) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    rig.Type(w, QStringLiteral("A"));
    // An empty name is how the rig plays a cancelled dialog. Save passes the cancel on as false,
    // and the window keeps its "@" name and its modified state.
    rig.dialogs.saveNames.push_back(QString());
    EXPECT_FALSE(rig.main->Files().Save());
    EXPECT_EQ(w->FileName, QStringLiteral("@Untitled 1.txt"));
    EXPECT_TRUE(w->EditMemo->document()->isModified());
}

TEST(FileCommands, InsertPutsTheFileAtTheCaretAsOneUndoableEdit) {
    WorkbenchRig rig;
    const QString part = rig.WriteFile(QStringLiteral("part.txt"), "B1\r\nB2\r\n");
    TfmEdit* w = rig.New();
    rig.Type(w, QStringLiteral("AC"));
    QTextCursor cursor = w->EditMemo->textCursor();
    // Between the A and the C, so that text on both sides shows where the insertion went.
    cursor.setPosition(1);
    w->EditMemo->setTextCursor(cursor);
    rig.dialogs.openNames.push_back(part);
    rig.main->Files().Insert();
    EXPECT_EQ(rig.dialogs.openRequests.at(0).title, QStringLiteral("Insert file"));
    // The file's CR LF becomes the editor's line break and its final break is dropped; otherwise C
    // would stand on a line of its own.
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("AB1\nB2C"));
    // One undo must take out both inserted lines and leave the typed "AC": the insertion is
    // neither split up nor merged with the typing before it.
    w->EditMemo->undo();
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("AC"));
}

TEST(FileCommands, SavingTheOutputProposesItsNameAndKeepsThePane) {
    WorkbenchRig rig;
    Teleprinter& tp = rig.Controller().Machine().teleprinter;
    for (int code : {28, 20, 28}) tp.PrintCode(code);  // "A A"
    const QString target = rig.Path(QStringLiteral("out.txt"));
    rig.dialogs.saveNames.push_back(target);
    rig.main->MachineMenu().SaveOutputAs();
    EXPECT_EQ(rig.dialogs.saveRequests.at(0).fileName, QStringLiteral("Edsac Output.txt"));
    // The expected bytes come from the teleprinter's own text, with the one line break that saving
    // adds at the end.
    EXPECT_EQ(WorkbenchRig::ReadFile(target), QByteArray(tp.OutputText().c_str()) + "\n");
    // Saving is not discarding: the output is still on the paper, and the command to discard it
    // stays enabled.
    EXPECT_TRUE(tp.Paper().HasOutput);
    EXPECT_TRUE(rig.Enabled("Discard Edsac Output"));
}

TEST(FileCommands, ClosingRecordsTheWindowPlaceAndReopeningUsesIt) {
    WorkbenchRig rig;
    const QString c = rig.WriteFile(QStringLiteral("c.txt"), "C\n");
    TfmEdit* w = rig.Open(c);
    w->move(300, 120);
    w->resize(500, 400);
    rig.Settle();
    // Taken before the close, since the window may no longer exist afterwards.
    const QPoint placed = w->pos();
    w->close();
    rig.Settle();
    ASSERT_EQ(placed, QPoint(300, 120));
    // Four fields of four digits: top, left, height, width. The move to (300, 120) and the size
    // 500 by 400 give 0120, 0300, 0400 and 0500. Left and top, and width and height, stand in the
    // opposite order to the calls above, and the four values differ so that a swap would show.
    EXPECT_EQ(rig.main->Files().Recent().Entries().at(0).coords, "0120030004000500");

    rig.main->Files().OpenRecent(0);
    rig.Settle();
    TfmEdit* again = rig.main->CurrentEditor();
    ASSERT_NE(again, w);
    EXPECT_EQ(again->size(), QSize(500, 400));
    EXPECT_EQ(again->pos(), placed);
}

TEST(FileCommands, ReopenedWindowIsKeptOnScreen) {
    WorkbenchRig rig;
    const QString c = rig.WriteFile(QStringLiteral("c.txt"), "C\n");
    rig.Open(c)->close();
    rig.Settle();
    // A stored left beyond the screen's width comes back at 10.
    rig.main.reset();
    QFile prefs(rig.PrefsPath());
    QDir().mkpath(QFileInfo(rig.PrefsPath()).absolutePath());
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    // The place reads top 120, left 9999, height 400, width 500. The left is replaced by 10 when
    // the window opens, while the size is kept as stored.
    prefs.write(QStringLiteral("[Recent]\nnum=1\nfile0=%1\nfile0Coords=0120999904000500\n[StartUp]\nAutoOpenRecent=0\n")
                    .arg(c)
                    .toUtf8());
    // Closing flushes the text to disk; it has to come before Start, which makes the main window
    // that reads this file.
    prefs.close();
    // Back to default settings, so that nothing from the first main window is carried over into
    // the second.
    rig.settings.SetAll(Settings());
    rig.Start();
    rig.main->Files().OpenRecent(0);
    rig.Settle();
    EXPECT_EQ(rig.main->CurrentEditor()->pos().x(), 10);
    EXPECT_EQ(rig.main->CurrentEditor()->size(), QSize(500, 400));
}

TEST(FileCommands, ARecentFileThatIsGoneSoundsAndStaysListed) {
    WorkbenchRig rig;
    const QString gone = rig.WriteFile(QStringLiteral("gone.txt"), "G\n");
    rig.Open(gone)->close();
    rig.Settle();
    QFile::remove(gone);
    const int counter = rig.main->Editors().UntitledCounter();
    // Drops whatever sounded during the first open and close, so that the list below holds the
    // failed open alone.
    rig.sounds.clear();
    rig.main->Files().OpenRecent(0);
    EXPECT_EQ(rig.sounds, std::vector<int>{0});
    EXPECT_EQ(rig.dialogs.Texts("error"), std::vector<QString>{QStringLiteral("Cannot find file:  ") + gone});
    EXPECT_EQ(RecentPaths(rig.main->Files()), QStringList{gone});
    // The failed open made no window and used up no number.
    EXPECT_EQ(rig.main->Editors().UntitledCounter(), counter);
}

TEST(FileCommands, DroppedFilesOpenInOrderSkippingFoldersAndUnreadableOnes) {
    WorkbenchRig rig;
    const QString one = rig.WriteFile(QStringLiteral("drop/squares.txt"), "S\n");
    const QString two = rig.WriteFile(QStringLiteral("drop/abc"), "A\n");
    const QString three = rig.WriteFile(QStringLiteral("drop/third.txt"), "T\n");
    const QString folder = rig.Path(QStringLiteral("drop"));
    const QString missing = rig.Path(QStringLiteral("drop/missing.txt"));
    // The folder and the missing file stand between readable ones, so the test shows that a
    // failure is reported and the files after it are still opened.
    rig.main->Files().DropFiles({one, folder, two, missing, three});
    rig.Settle();

    TfmEdit* current = rig.main->CurrentEditor();
    EXPECT_EQ(current->FileName, three);
    EXPECT_EQ(current->Caption(), QStringLiteral("third"));
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: third"));
    // Newest first, so the reverse of the order dropped; the two that failed are not entered.
    EXPECT_EQ(RecentPaths(rig.main->Files()), (QStringList{three, two, one}));
    const std::vector<QString> errors = rig.dialogs.Texts("error");
    // Must hold before the two messages are indexed. They come in the order of the drop: the
    // folder, then the missing file.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].contains(folder));
    EXPECT_TRUE(errors[1].contains(missing));
    // The counter starts at 1 and three windows take it to 4; the two failures add nothing.
    EXPECT_EQ(rig.main->Editors().UntitledCounter(), 4) << "three windows made";
}

TEST(FileCommands, AThreeCharacterDropGivesAnEmptyCaption) {
    WorkbenchRig rig;
    const QString abc = rig.WriteFile(QStringLiteral("abc"), "A\n");
    // The name is shorter than the four characters a caption loses, so the caption comes out
    // empty. The file counts as a program all the same, since that does not hang on the caption.
    rig.main->Files().DropFiles({abc});
    rig.Settle();
    EXPECT_EQ(rig.main->CurrentEditor()->Caption(), QString());
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: "));
    EXPECT_TRUE(rig.main->ProgramPresent());
}

// An installed copy's tapes lie in a folder the user cannot write (here one
// that is not there): saving starts in the documents folder until the user
// has saved somewhere, and then in the last folder saved into.
TEST(FileCommands, SavingStartsInAFolderTheUserMayWrite) {
    WorkbenchRig rig(/*start=*/true, /*withTapesFolder=*/false);
    const QString mine = rig.Path(QStringLiteral("mine"));
    const QString other = rig.Path(QStringLiteral("other"));
    QDir().mkpath(mine);
    QDir().mkpath(other);
    // Runs one Save As and returns the folder its dialog was asked to start in. That folder is
    // settled before the answer is used, so a save into a new folder shows only in the next call's
    // result. An empty answer cancels.
    auto saveAsStartsIn = [&rig](const QString& answer) {
        rig.dialogs.saveNames.push_back(answer);
        rig.main->Files().SaveAs();
        return rig.dialogs.saveRequests.back().folder;
    };
    auto outputSaveStartsIn = [&rig](const QString& answer) {
        rig.dialogs.saveNames.push_back(answer);
        rig.main->MachineMenu().SaveOutputAs();
        return rig.dialogs.saveRequests.back().folder;
    };

    rig.New();
    EXPECT_EQ(saveAsStartsIn(QString()), rig.DocumentsFolder()) << "nothing saved yet";
    EXPECT_EQ(outputSaveStartsIn(QString()), rig.DocumentsFolder());
    // This call saves into mine but still started in the documents folder, the cancelled saves
    // before it having changed nothing.
    EXPECT_EQ(saveAsStartsIn(mine + QStringLiteral("/a.txt")), rig.DocumentsFolder());
    // A new window has no file of its own, so the folder seen next must come from what was
    // remembered, not from a.txt's path.
    rig.New();
    EXPECT_EQ(saveAsStartsIn(QString()), mine) << "the folder saved into last";
    // The program and output saves share one remembered folder: this one starts where the program
    // was saved and moves the folder to other for the next Save As.
    EXPECT_EQ(outputSaveStartsIn(other + QStringLiteral("/out.txt")), mine);
    EXPECT_EQ(saveAsStartsIn(QString()), other) << "the output's save counts too";
}

}  // namespace
}  // namespace edsac
