// Find, Replace and Go to Line as a user meets them in the whole workbench:
// the Edit menu's keys from the editor's keyboard open the window's bars,
// the next and previous match keys step through the tape, and what the
// bars say reaches the main window's status bar, a miss with a beep. Also
// the editors' look by the options: colours and underline in every window,
// from creation and after the Options dialog's OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "editor/find_bar.h"
#include "editor/line_bar.h"
#include "main_window_rig.h"
#include "options_dialog/options_dialog.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

struct FindRig {
    WorkbenchRig rig;
    TfmEdit* window = nullptr;

    FindRig() {
        window = rig.New();
        window->EditMemo->LoadText(QStringLiteral("T 64 K\nA 5 F\nT 64 F\nZ F"));
        rig.Activate(window);
        window->EditMemo->setFocus();
        rig.sounds.clear();
    }
    void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w, static_cast<Qt::Key>(key), mods);
        WorkbenchRig::Settle();
    }
    std::string Selection() const {
        const QTextCursor c = window->EditMemo->textCursor();
        return std::to_string(c.selectionStart()) + "+" + std::to_string(c.selectionEnd() - c.selectionStart());
    }
    QString Status() const { return rig.main->HintText(); }
};

TEST(FindCommands, TheEditMenuKeysDriveTheBarsAndTheStatusBarTellsTheOutcome) {
    FindRig f;
    ProgramEditor* memo = f.window->EditMemo;
    f.Press(memo, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(f.window->Finder->isVisible());
    EXPECT_TRUE(f.window->Finder->ReplaceBox()->isHidden());
    ASSERT_TRUE(f.window->Finder->FindBox()->hasFocus());
    QTest::keyClicks(f.window->Finder->FindBox(), QStringLiteral("64"));
    EXPECT_EQ(f.Selection(), "2+2");

    // Back in the text, the next and previous keys go on with the same text.
    f.Press(f.window->Finder->FindBox(), Qt::Key_Escape);
    ASSERT_TRUE(memo->hasFocus());
    f.Press(memo, Qt::Key_F11);
    EXPECT_EQ(f.Selection(), "15+2");
    EXPECT_EQ(f.Status(), QString());
    f.Press(memo, Qt::Key_F11);
    EXPECT_EQ(f.Selection(), "2+2");
    EXPECT_EQ(f.Status(), QStringLiteral("Reached the end of the tape; went on from the start"));
    f.Press(memo, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(f.Selection(), "15+2");
    EXPECT_EQ(f.Status(), QStringLiteral("Reached the start of the tape; went on from the end"));
    f.Press(memo, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(f.Selection(), "2+2");
    EXPECT_EQ(f.Status(), QString()) << "the note withdrawn once it no longer holds";
    EXPECT_TRUE(f.rig.sounds.empty()) << "found every time: no beep";

    // A miss: quoted in the status bar, with the refusal's beep.
    // Ctrl+F takes the selected match as the text to find, all selected, so
    // typing replaces it.
    f.Press(memo, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(f.window->Finder->FindBox()->selectedText(), QStringLiteral("64"));
    QTest::keyClicks(f.window->Finder->FindBox(), QStringLiteral("6X"));
    f.Press(f.window->Finder->FindBox(), Qt::Key_Return);
    EXPECT_EQ(f.Status(), QStringLiteral("Not found: \"6X\""));
    EXPECT_EQ(f.rig.sounds, (std::vector<int>{kSoundRefusal}));

    // Replace: Ctrl+H shows the second row; Replace All is one undo.
    f.Press(f.window->Finder->FindBox(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(f.window->Finder->ReplaceBox()->isHidden());
    f.window->Finder->FindBox()->setText(QStringLiteral("T 64"));
    f.window->Finder->ReplaceBox()->setText(QStringLiteral("T 100"));
    EXPECT_EQ(f.window->Finder->ReplaceEvery(), 2);
    EXPECT_EQ(f.Status(), QStringLiteral("Replaced 2 occurrences of \"T 64\" with \"T 100\""));
    EXPECT_EQ(memo->Text(), QStringLiteral("T 100 K\nA 5 F\nT 100 F\nZ F"));
    EXPECT_TRUE(f.rig.Enabled("Save")) << "a change like any other";
    f.rig.Action(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(memo->Text(), QStringLiteral("T 64 K\nA 5 F\nT 64 F\nZ F"));

    // Go to Line from the keyboard: Ctrl+L, a number, Enter.
    memo->setFocus();
    f.Press(memo, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(f.window->LineFinder->isVisible());
    EXPECT_FALSE(f.window->Finder->isVisible()) << "one bar at a time";
    QTest::keyClicks(f.window->LineFinder->LineBox(), QStringLiteral("9"));
    f.Press(f.window->LineFinder->LineBox(), Qt::Key_Return);
    EXPECT_EQ(f.Status(), QStringLiteral("There is no line 9: the tape has 4 lines"));
    f.window->LineFinder->LineBox()->setText(QStringLiteral("3"));
    f.Press(f.window->LineFinder->LineBox(), Qt::Key_Return);
    EXPECT_EQ(memo->textCursor().blockNumber(), 2);
    EXPECT_TRUE(memo->hasFocus());
}

TEST(FindCommands, NeedAProgram) {
    WorkbenchRig rig;
    for (const char* command : {"Find...", "Find Next", "Find Previous", "Replace...", "Go to Line..."})
        EXPECT_FALSE(rig.Enabled(command)) << command;
    rig.New();
    for (const char* command : {"Find...", "Find Next", "Find Previous", "Replace...", "Go to Line..."})
        EXPECT_TRUE(rig.Enabled(command)) << command;
}

// The colour of the first character of each line.
std::vector<QColor> LineColours(const ProgramEditor& memo) {
    std::vector<QColor> colours;
    for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
        QColor c;
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.start == 0) c = r.format.foreground().color();
        colours.push_back(c);
    }
    return colours;
}

TEST(EditorLook, EveryEditorTakesTheColoursAndUnderlineOfTheOptions) {
    WorkbenchRig rig;
    rig.settings.Set(&Settings::ColourComment, "#123456");
    TfmEdit* before = rig.New();
    before->EditMemo->LoadText(QStringLiteral("[note]\nA 5 F\nT 64 K"));
    EXPECT_EQ(LineColours(*before->EditMemo),
              (std::vector<QColor>{QColor(0x12, 0x34, 0x56), QColor(0x00, 0x00, 0xc0), QColor(0xb3, 0x59, 0x00)}));
    EXPECT_TRUE(before->EditMemo->font().underline());

    // OK in the Options dialog: the open window follows, and so does a new one.
    rig.settings.Set(&Settings::ColourControl, "#00ff00");  // shown by the dialog, taken by its OK
    TfmEdOptions& dialog = rig.main->OptionsDialog();
    dialog.show();
    dialog.findChild<QCheckBox*>(QStringLiteral("cbUnderline"))->setChecked(false);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buOK")), Qt::LeftButton);
    WorkbenchRig::Settle();
    EXPECT_FALSE(rig.settings.Values().EditorUnderline);
    EXPECT_FALSE(before->EditMemo->font().underline());
    EXPECT_EQ(LineColours(*before->EditMemo).back(), QColor(0, 0xff, 0));
    EXPECT_FALSE(before->EditMemo->Modified()) << "new colours are no edit";

    TfmEdit* after = rig.New();
    after->EditMemo->LoadText(QStringLiteral("T 64 K"));
    EXPECT_FALSE(after->EditMemo->font().underline());
    EXPECT_EQ(LineColours(*after->EditMemo), (std::vector<QColor>{QColor(0, 0xff, 0)}));
    // A later font keeps the choice.
    rig.main->Editors().ApplyFont(false);
    EXPECT_FALSE(after->EditMemo->font().underline());
}

}  // namespace
}  // namespace edsac
