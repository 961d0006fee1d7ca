// The library as the main window builds and uses it: menus and tabs from
// the catalogues, inserting a subroutine, loading a postmortem routine by
// menu and by button, and what the commands allow without a program.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "../main_window/main_window_rig.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// A rig whose "Edsac Tapes" holds a small library, built before start-up.
struct LibraryRig {
    // The rig is held back from starting because the catalogues have to be on disk before the main
    // window builds its menus and tabs from them.
    WorkbenchRig rig{/*start=*/false};

    // The names array holds five names, so categories may be at most 5. Categories beyond the
    // second get a name but no section of their own, and so a tab without entries.
    explicit LibraryRig(int categories = 2) {
        QByteArray catalog = "[Categories]\nnum=" + QByteArray::number(categories) + "\n";
        const char* names[] = {"Input", "Printing", "Arithmetic", "Functions", "Miscellaneous"};
        for (int i = 0; i < categories; ++i) catalog += "c" + QByteArray::number(i + 1) + "=" + names[i] + "\n";
        catalog += "[Input]\nnum=3\ns1=R1 Read an integer\ns2=R2 read a number\ns3=R3 Read a list\n";
        catalog += "[Printing]\nnum=2\ns1=P1 Print an integer\ns2=M20Move\n";
        Write("Subroutine Library/Catalog.ini", catalog);
        // R2 is the one subroutine given a tape. R1, R3, P1 and M20 are listed without one, which
        // lets a test ask for a missing tape.
        Write("Subroutine Library/R2.txt", "[R2]\r\nG K\r\nA 3 F\r\n");
        // PM9 is listed but gets no tape file, for the failure case of the postmortem commands.
        Write("Postmortem Routines/Catalog.ini", "[Postmortem routines]\nNum=2\nf0=PM1 Print orders\nf1=PM9 Missing\n");
        Write("Postmortem Routines/PM1.txt", "T 900 K\nG K\nZ F\n");
        rig.Start();
    }
    void Write(const QString& name, const QByteArray& bytes) {
        rig.WriteFile(QStringLiteral("bin/Edsac Tapes/") + name, bytes);
    }
    // Tabs count from 0 with the postmortem routines last, and index follows the order of the
    // catalogue entries. An index past the last button gives nullptr, but the tab itself must
    // exist.
    QToolButton* Button(int tab, int index) {
        return rig.main->Library().Tabs()->widget(tab)->findChildren<QToolButton*>().value(index);
    }
    // Submenus stand in the same order as the tabs, so one index serves for both.
    QMenu* Submenu(int index) { return rig.main->Library().Menu()->actions().at(index)->menu(); }
};

// The postmortem routines follow the categories, so with two categories their menu and tab have
// index 2. Buttons show just the code, with the full entry as tool tip, while the menu shows the
// full entry.
TEST(Library, MenusAndTabsFollowTheCatalogues) {
    LibraryRig lib;
    QStringList menus;
    for (QAction* a : lib.rig.main->Library().Menu()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Input", "Printing", "Postmortem Routines"}));
    QTabWidget* tabs = lib.rig.main->Library().Tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Input"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Postmortem Routines"));
    EXPECT_EQ(tabs->currentIndex(), 0) << "fewer than six tabs: the first is shown";
    QToolButton* third = lib.Button(0, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->geometry(), QRect(125, 2, 55, 25));
    EXPECT_EQ(third->text(), QStringLiteral("R3"));
    EXPECT_EQ(lib.Button(1, 1)->text(), QStringLiteral("M20"));
    EXPECT_EQ(lib.Button(0, 1)->toolTip(), QStringLiteral("R2 read a number"));
    EXPECT_EQ(lib.Submenu(0)->actions().at(1)->text(), QStringLiteral("R2 read a number"));
}

// Five categories and the postmortem tab make six, and the window then opens on index 5, the last,
// where a smaller library opens on the first.
TEST(Library, TheSixthTabIsShownWithFiveCategories) {
    LibraryRig lib(5);
    EXPECT_EQ(lib.rig.main->Library().Tabs()->count(), 6);
    EXPECT_EQ(lib.rig.main->Library().Tabs()->currentIndex(), 5);
    EXPECT_EQ(lib.rig.main->Library().Tabs()->tabText(5), QStringLiteral("Postmortem Routines"));
}

TEST(Library, SubroutinesNeedAProgramAndInsertAtTheCaretAfterAYes) {
    LibraryRig lib;
    WorkbenchRig& rig = lib.rig;
    EXPECT_FALSE(lib.Button(0, 1)->isEnabled());
    EXPECT_FALSE(lib.Submenu(0)->actions().at(1)->isEnabled());
    EXPECT_TRUE(lib.Button(2, 0)->isEnabled()) << "postmortem entries are always there";

    TfmEdit* w = rig.New();
    rig.Type(w, QStringLiteral("AB"));
    EXPECT_TRUE(lib.Button(0, 1)->isEnabled());
    // textCursor() hands out a copy, so the moved caret takes effect only when it is set back.
    // Position 1 lies between A and B.
    QTextCursor c = w->EditMemo->textCursor();
    c.setPosition(1);
    w->EditMemo->setTextCursor(c);

    // The answers are set afresh before each command. The questions asked are kept across both
    // clicks, which is why the later check finds "Insert R2?" twice.
    rig.dialogs.answers = {Answer::Cancel};
    lib.Button(0, 1)->click();
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("AB"));
    rig.dialogs.answers = {Answer::Yes};
    lib.Button(0, 1)->click();
    EXPECT_EQ(rig.dialogs.Texts("question"), (std::vector<QString>{"Insert R2?", "Insert R2?"}));
    // The tape's CR LF breaks become plain line breaks in the editor and its final break is
    // dropped, so the B that stood after the caret follows "A 3 F" directly.
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("A[R2]\nG K\nA 3 FB"));
    EXPECT_TRUE(w->EditMemo->document()->isModified());
    // A single undo must take back the whole insertion, so it has to go in as one edit.
    w->EditMemo->undo();
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("AB"));

    // An entry whose tape is missing says so and inserts nothing.
    rig.dialogs.answers = {Answer::Yes};
    // Index 2 is R3, which the catalogue lists but the rig wrote no tape for.
    lib.Submenu(0)->actions().at(2)->trigger();
    ASSERT_EQ(rig.dialogs.Texts("error").size(), 1u);
    EXPECT_TRUE(rig.dialogs.Texts("error")[0].contains(QStringLiteral("R3.txt")));
    EXPECT_EQ(w->EditMemo->toPlainText(), QStringLiteral("AB"));
}

TEST(Library, PostmortemByMenuAlsoReplacesTheTapeInPlaceByButtonOnlyOpensIt) {
    LibraryRig lib;
    WorkbenchRig& rig = lib.rig;
    TapeReader& tape = rig.Controller().Machine().tape;
    tape.SetTape("T 64 K");
    // Three codes are read first so that the position is away from the start; otherwise a rewind
    // by the menu command could not be told from leaving it alone.
    for (int i = 0; i < 3; ++i) tape.ReadTapeCode();
    const auto position = tape.TapePosition();

    lib.Button(2, 0)->click();  // the button: a window only
    rig.Settle();
    EXPECT_EQ(tape.InputTape(), "T 64 K");
    TfmEdit* first = rig.main->CurrentEditor();
    EXPECT_EQ(first->Caption(), QStringLiteral("PM1"));
    EXPECT_EQ(first->FileName, QStringLiteral("PM1.txt"));
    EXPECT_EQ(rig.Memo(), QStringLiteral("Output From: PM1"));

    lib.Submenu(2)->actions().at(0)->trigger();  // the menu: tape and window
    rig.Settle();
    // The machine's tape gets CR LF between lines and no break after the last, although PM1.txt
    // was written with plain LF and a final one.
    EXPECT_EQ(tape.InputTape(), "T 900 K\r\nG K\r\nZ F");
    EXPECT_EQ(tape.TapePosition(), position) << "not rewound";
    TfmEdit* second = rig.main->CurrentEditor();
    // Loading the same routine again opens another window instead of returning to the first.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Caption(), QStringLiteral("PM1"));
    EXPECT_EQ(rig.New()->Caption(), QStringLiteral("Untitled 1")) << "routines take no number";

    // A routine whose tape is missing changes nothing, by menu or button.
    const std::string before = tape.InputTape();
    // Index 1 is PM9. The menu and the button each report one error, which makes the two counted
    // below, and no new window takes the place of "Untitled 1".
    lib.Submenu(2)->actions().at(1)->trigger();
    lib.Button(2, 1)->click();
    EXPECT_EQ(tape.InputTape(), before);
    EXPECT_EQ(rig.dialogs.Texts("error").size(), 2u);
    EXPECT_EQ(rig.main->CurrentEditor()->Caption(), QStringLiteral("Untitled 1"));
}

}  // namespace
}  // namespace edsac
