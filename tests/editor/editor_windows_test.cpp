// Editor windows as the workbench makes, names, activates and closes them:
// the Untitled numbering, captions and FileName forms, the "Output From: "
// label, the next program on close, and the close question with each answer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "../main_window/main_window_rig.h"
#include "main_window/window_order.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

TEST(EditorWindows, UntitledNumberingThroughNewOpenReopenAndDrop) {
    WorkbenchRig rig;
    const QString a = rig.WriteFile(QStringLiteral("tapes/a.txt"), "T64K\n");
    const QString b = rig.WriteFile(QStringLiteral("tapes/prog.old.txt"), "T64K\n");

    TfmEdit* u1 = rig.New();
    TfmEdit* u2 = rig.New();
    EXPECT_EQ(u1->Caption(), QStringLiteral("Untitled 1"));
    EXPECT_EQ(u1->FileName, QStringLiteral("@Untitled 1.txt"));
    EXPECT_EQ(u2->Caption(), QStringLiteral("Untitled 2"));
    EXPECT_EQ(u2->FileName, QStringLiteral("@Untitled 2.txt"));

    TfmEdit* opened = rig.Open(a);  // takes number 3
    EXPECT_EQ(opened->Caption(), QStringLiteral("a"));
    EXPECT_EQ(opened->FileName, a);
    EXPECT_EQ(rig.New()->Caption(), QStringLiteral("Untitled 4"));

    // Reopening from the recent list gives its number back.
    opened->close();
    rig.Settle();
    rig.main->Files().OpenRecent(0);
    rig.Settle();
    EXPECT_EQ(rig.main->CurrentEditor()->FileName, a);
    EXPECT_EQ(rig.New()->Caption(), QStringLiteral("Untitled 5"));

    // A drop takes a number, as a created window does.
    rig.main->Files().DropFiles({b});
    rig.Settle();
    EXPECT_EQ(rig.main->CurrentEditor()->Caption(), QStringLiteral("prog.old"));
    EXPECT_EQ(rig.New()->Caption(), QStringLiteral("Untitled 7"));

    // Open names by the last dot; a second Open of an open file creates nothing.
    rig.Open(b);
    EXPECT_EQ(rig.main->CurrentEditor()->FileName, b);
    EXPECT_EQ(rig.New()->Caption(), QStringLiteral("Untitled 8"));
}

TEST(EditorWindows, LabelFollowsActivationAndClosingHandsTheProgramOn) {
    WorkbenchRig rig;
    TfmEdit* a = rig.New();
    TfmEdit* b = rig.New();
    TfmEdit* c = rig.New();
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: Untitled 3"));
    rig.Activate(b);
    EXPECT_EQ(rig.main->CurrentEditor(), b);
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: Untitled 2"));

    b->close();
    rig.Settle();
    EXPECT_EQ(b->Caption(), QStringLiteral("disabled"));
    EXPECT_EQ(b->FileName, QStringLiteral("disabled"));
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: Untitled 3"));
    EXPECT_EQ(rig.main->CurrentEditor(), c);

    c->close();
    rig.Settle();
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: Untitled 1"));
    EXPECT_EQ(rig.main->CurrentEditor(), a);

    a->close();
    rig.Settle();
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: No Program"));
    EXPECT_EQ(rig.main->CurrentEditor(), a) << "the current editor stays, hidden";
    for (const char* command : {"Save", "Save As...", "Close", "Print...", "Insert...", "Select All", "Undo"})
        EXPECT_FALSE(rig.Enabled(command)) << command;

    // Start now refuses with the refusal sound.
    rig.sounds.clear();
    rig.Controller().Machine().console.Start();
    EXPECT_FALSE(rig.Controller().Machine().console.Loading());
    EXPECT_EQ(rig.sounds, std::vector<int>{0});
}

TEST(EditorWindows, AFileWithAnotherExtensionIsNeverTheNextProgram) {
    WorkbenchRig rig;
    const QString notes = rig.WriteFile(QStringLiteral("notes.dat"), "text\n");
    TfmEdit* first = rig.New();
    TfmEdit* dat = rig.Open(notes);
    EXPECT_EQ(dat->Caption(), QStringLiteral("notes"));
    TfmEdit* last = rig.New();
    rig.Activate(dat);
    rig.Activate(last);
    last->close();
    rig.Settle();
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: Untitled 1"));
    EXPECT_EQ(rig.main->CurrentEditor(), first);
    emit rig.main->WindowMenu()->aboutToShow();  // as when the menu opens
    QStringList listed;
    for (QAction* a : rig.main->WindowMenu()->actions()) listed << a->text();
    EXPECT_FALSE(listed.contains(QStringLiteral("notes")));
}

TEST(EditorWindows, CloseQuestionEachAnswer) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        QString saveAs;  // scripted Save As answer, when one is asked
        bool closes;
        bool stillModified;
        bool written;
    };
    const Case cases[] = {
        {"No loses the changes", {Answer::No}, QString(), true, false, false},
        {"Cancel keeps the window", {Answer::Cancel}, QString(), false, true, false},
        {"Yes then a cancelled Save As keeps it", {Answer::Yes}, QStringLiteral(""), false, true, false},
        {"Yes then Save As saves and closes", {Answer::Yes}, QStringLiteral("saved.txt"), true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchRig rig;
        TfmEdit* w = rig.New();
        rig.Type(w, QStringLiteral("T64K"));
        for (Answer a : c.answers) rig.dialogs.answers.push_back(a);
        const QString target = c.saveAs.isEmpty() ? QString() : rig.Path(c.saveAs);
        if (!c.saveAs.isNull()) rig.dialogs.saveNames.push_back(target);
        w->close();
        rig.Settle();
        ASSERT_EQ(rig.dialogs.Texts("question"), std::vector<QString>{QStringLiteral("Save changes to Untitled 1?")});
        EXPECT_EQ(!w->Closed(), !c.closes);
        EXPECT_EQ(w->EditMemo->document()->isModified(), c.stillModified);
        if (!c.closes) {
            EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("T64K"));
        }
        if (c.written) {
            EXPECT_EQ(WorkbenchRig::ReadFile(target), QByteArray("T64K\n"));
        }
    }
}

TEST(EditorWindows, UnchangedWindowClosesWithoutAQuestionAndARefusedSaveKeepsIt) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    w->close();
    rig.Settle();
    EXPECT_TRUE(w->Closed());
    EXPECT_TRUE(rig.dialogs.shown.empty());

    // A file deleted meanwhile reads as read-only: Yes is refused with the
    // read-only message and the window stays with its text.
    const QString path = rig.WriteFile(QStringLiteral("gone.txt"), "A\n");
    TfmEdit* g = rig.Open(path);
    rig.Type(g, QStringLiteral("B"));
    QFile::remove(path);
    rig.dialogs.answers.push_back(Answer::Yes);
    g->close();
    rig.Settle();
    EXPECT_FALSE(g->Closed());
    ASSERT_EQ(rig.dialogs.Texts("error").size(), 1u);
    EXPECT_EQ(
        rig.dialogs.Texts("error")[0],
        QStringLiteral("This is a read only file. Use Save As to save with a new name or in a different location."));
}

TEST(EditorWindows, ShutDownAsksEachModifiedWindowAndCancelKeepsEverything) {
    WorkbenchRig rig;
    const QString first = rig.WriteFile(QStringLiteral("first.txt"), "A\n");
    TfmEdit* one = rig.Open(first);
    TfmEdit* two = rig.New();
    rig.Type(one, QStringLiteral("B"));
    rig.Type(two, QStringLiteral("C"));
    rig.Activate(one);
    rig.Activate(two);

    rig.dialogs.answers = {Answer::Yes, Answer::Cancel};
    rig.dialogs.saveNames.push_back(QString());  // Untitled 2's Save As is cancelled
    rig.main->close();
    rig.Settle();
    // Most recently activated first: Untitled 2, whose Save As was cancelled,
    // refuses, and the walk stops there.
    EXPECT_EQ(rig.dialogs.Texts("question"), std::vector<QString>{QStringLiteral("Save changes to Untitled 2?")});
    EXPECT_EQ(rig.quits, 0);
    EXPECT_FALSE(QFile::exists(rig.PrefsPath()));
    EXPECT_TRUE(rig.main->isVisible());

    rig.dialogs.answers = {Answer::No, Answer::Yes};
    rig.main->close();
    rig.Settle();
    EXPECT_EQ(rig.dialogs.Texts("question").back(), QStringLiteral("Save changes to first?"));
    EXPECT_EQ(WorkbenchRig::ReadFile(first), QByteArray("AB\n"));
    EXPECT_EQ(rig.quits, 1);
    EXPECT_TRUE(QFile::exists(rig.PrefsPath()));
    EXPECT_FALSE(one->Closed()) << "shut-down asks; it does not close";
}

// A program named like the machine window is still a program: its changes
// are not lost at shut-down.
TEST(EditorWindows, ShutDownAsksAboutAProgramTitledLikeTheMachineWindow) {
    WorkbenchRig rig;
    TfmEdit* w = rig.Open(rig.WriteFile(QStringLiteral("Edsac.txt"), "A\n"));
    ASSERT_EQ(w->Caption(), QStringLiteral("Edsac"));
    rig.Type(w, QStringLiteral("B"));

    rig.dialogs.answers = {Answer::Cancel};
    rig.main->close();
    rig.Settle();
    EXPECT_EQ(rig.dialogs.Texts("question"), std::vector<QString>{QStringLiteral("Save changes to Edsac?")});
    EXPECT_EQ(rig.quits, 0);
    EXPECT_TRUE(w->EditMemo->Modified());
}

// A clipboard that no program owns offers no format at all. The Paste
// command is then disabled, so Ctrl+V and Shift+Insert reach the editor
// itself; the command may still run when the clipboard emptied after the
// menus were last brought up to date. The machine's output pane is
// read-only and takes the keys too. None may end the program or change a
// text.
TEST(EditorWindows, PastingFromAClipboardThatNobodyOwnsChangesNothing) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    rig.Type(w, QStringLiteral("T64K"));
    QApplication::clipboard()->setMimeData(new QMimeData);
    rig.Settle();
    EXPECT_FALSE(rig.Enabled("Paste"));
    auto* pane = rig.main->EdsacForm().findChild<QPlainTextEdit*>(QStringLiteral("memoEdsacOutput"));
    ASSERT_NE(pane, nullptr);
    const QString paneText = pane->toPlainText();

    for (QWidget* target : {static_cast<QWidget*>(w->EditMemo), static_cast<QWidget*>(pane)}) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QAction* paste = rig.Action(QStringLiteral("Paste"));
    paste->setEnabled(true);
    paste->trigger();
    rig.Settle();

    EXPECT_EQ(w->EditMemo->Text(), QStringLiteral("T64K"));
    EXPECT_EQ(pane->toPlainText(), paneText);
    QApplication::clipboard()->clear();
}

TEST(EditorWindows, WindowOrderPutsTheMostRecentlyActivatedFirst) {
    WorkbenchRig rig;
    TfmEdit* a = rig.New();
    TfmEdit* b = rig.New();
    rig.Activate(a);
    const QList<QWidget*> order = rig.main->Order().Windows();
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order[0], a);
    EXPECT_EQ(order[1], b);
}

// The text's context menu holds the Edit menu's commands, and they act on
// the window whose menu opened, which becomes the current editor.
TEST(EditorWindows, AContextMenuOffersTheEditCommandsOnItsOwnWindow) {
    WorkbenchRig rig;
    TfmEdit* a = rig.New();
    rig.Type(a, QStringLiteral("T64K"));
    TfmEdit* b = rig.New();
    rig.Type(b, QStringLiteral("A 5 F"));
    ASSERT_EQ(rig.main->CurrentEditor(), b);

    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            offered << WithoutMnemonic(item->text());
            if (WithoutMnemonic(item->text()) == QStringLiteral("Select All")) item->trigger();
        }
        menu->close();
    });
    emit a->EditMemo->customContextMenuRequested(QPoint(4, 4));
    rig.Settle();

    EXPECT_TRUE(offered.contains(QStringLiteral("Paste"))) << offered.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("Select All"))) << offered.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(rig.main->CurrentEditor(), a);
    EXPECT_EQ(a->EditMemo->textCursor().selectedText(), QStringLiteral("T64K"));
    EXPECT_FALSE(b->EditMemo->textCursor().hasSelection());
}

}  // namespace
}  // namespace edsac
