// The editor window's find and go-to-line bars on their own editor, as the
// user drives them from the keyboard: Enter and Shift+Enter through the
// matches with wrap-around and its note, letter case, a miss told with the
// text quoted, Replace and Replace All each taken back by one undo, and Go
// to Line in and out of range. What the bars say is recorded in place of
// the status bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <string>
#include <vector>

#include "editor/find_bar.h"
#include "editor/line_bar.h"
#include "editor/program_editor.h"

namespace edsac {
namespace {

// One message as a bar sent it: the text and whether it came as a refusal. The defaulted
// comparison takes both fields, so the right words with the wrong flag still fail a test. An
// expected QString() matches an empty text, since Qt compares null and empty strings as equal.
struct Said {
    QString text;
    bool refused;
    friend bool operator==(const Said&, const Said&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Said; otherwise a failed comparison prints raw bytes instead of the message.
void PrintTo(const Said& s, std::ostream* os) {
    *os << (s.refused ? "refused: \"" : "\"") << s.text.toStdString() << '"';
}

// An editor with its two bars below it, in a shown window.
struct BarRig {
    // The window is the parent of the editor and both bars and deletes them with itself, so the
    // raw pointers below are never deleted here.
    QWidget window;
    ProgramEditor* editor;
    FindBar* find;
    LineBar* line;
    std::vector<Said> said;

    explicit BarRig(const QString& text) {
        editor = new ProgramEditor(&window);
        // Both bars report into the one list, so Last() gives the newest message whichever bar
        // sent it. The lambda holds this, which stays valid because a rig with a QWidget member
        // cannot be copied.
        const auto say = [this](const QString& t, bool refused) { said.push_back({t, refused}); };
        find = new FindBar(*editor, &window);
        line = new LineBar(*editor, &window);
        QObject::connect(find, &FindBar::message, say);
        QObject::connect(line, &LineBar::message, say);
        window.resize(400, 300);
        editor->setGeometry(0, 0, 400, 200);
        find->setGeometry(0, 200, 400, 50);
        line->setGeometry(0, 250, 400, 30);
        window.show();
        window.activateWindow();
        // The focus checks in the tests hold only in an active window, hence the wait. It is an
        // EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // After the events of the showing, so that a long text is still
        // coming in.
        editor->LoadText(text);
    }

    // The caret's place, or the selection as "start+length".
    std::string Selection() const {
        // The start is the lower end whichever way the selection was made, so forward and backward
        // finds compare alike. A bare caret at 8 gives "8+0".
        const QTextCursor c = editor->textCursor();
        return std::to_string(c.selectionStart()) + "+" + std::to_string(c.selectionEnd() - c.selectionStart());
    }
    Said Last() const { return said.empty() ? Said{QStringLiteral("(nothing)"), false} : said.back(); }
    // A new cursor has no anchor elsewhere, so this also drops any selection.
    void Put(int position) {
        QTextCursor c(editor->document());
        c.setPosition(position);
        editor->setTextCursor(c);
    }
    void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w, key, mods); }
};

const QString kWrapped = QStringLiteral("Reached the end of the tape; went on from the start");
const QString kWrappedBack = QStringLiteral("Reached the start of the tape; went on from the end");

// "T 64 K" at 0, "A 5 F" at 7, "t 6 F" at 13, "T 64 K" again at 19.
const QString kTape = QStringLiteral("T 64 K\nA 5 F\nt 6 F\nT 64 K");

TEST(FindBar, EnterAndShiftEnterStepThroughTheMatchesAndGoRoundTheEnds) {
    BarRig rig(kTape);
    rig.Put(8);
    rig.find->OpenFind();
    ASSERT_TRUE(rig.find->FindBox()->hasFocus());
    // From the caret at 8 the first match is the "t 6" at 13. Each further key must keep that
    // match and not step on to the one at 19.
    QTest::keyClicks(rig.find->FindBox(), QStringLiteral("t 6"));
    EXPECT_EQ(rig.Selection(), "13+3") << "searched as typed, without regard to case";

    struct Step {
        Qt::KeyboardModifiers mods;
        std::string selection;
        Said said;
    };
    // The matches lie at 0, 13 and 19 and the search starts on 13. Three Enters give 19, then 0
    // round the end, then 13; two Shift+Enters give 0, then 19 round the start. The empty messages
    // show that an ordinary step clears an earlier wrap note.
    const Step steps[] = {
        {Qt::NoModifier, "19+3", {QString(), false}},       {Qt::NoModifier, "0+3", {kWrapped, false}},
        {Qt::NoModifier, "13+3", {QString(), false}},       {Qt::ShiftModifier, "0+3", {QString(), false}},
        {Qt::ShiftModifier, "19+3", {kWrappedBack, false}},
    };
    for (const Step& step : steps) {
        rig.Key(rig.find->FindBox(), Qt::Key_Return, step.mods);
        EXPECT_EQ(rig.Selection(), step.selection);
        EXPECT_EQ(rig.Last(), step.said) << step.selection;
    }

    // With letter case: only the lower-case line.
    rig.find->SetMatchCase(true);
    // The selection still stands at 19, past the only lower-case "t" at 13, so the forward search
    // has to wrap to reach it.
    rig.find->FindBox()->setText(QStringLiteral("t"));
    EXPECT_TRUE(rig.find->FindNext(true));
    EXPECT_EQ(rig.Selection(), "13+1");
    EXPECT_EQ(rig.Last(), (Said{kWrapped, false}));
    EXPECT_TRUE(rig.find->FindNext(true));
    EXPECT_EQ(rig.Selection(), "13+1") << "the only match, found again round the end";
}

TEST(FindBar, AMissSaysWhatWasNotFoundAndMovesNothing) {
    BarRig rig(kTape);
    rig.Put(8);
    rig.find->OpenFind();
    // The beginnings "A" and "A 5" do occur, at 7, and only the last key makes the text a miss.
    // The selection check below thus also covers a match left over from the earlier keys.
    QTest::keyClicks(rig.find->FindBox(), QStringLiteral("A 5 X"));
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Not found: \"A 5 X\""), false})) << "typing does not beep";
    rig.Key(rig.find->FindBox(), Qt::Key_Return);
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Not found: \"A 5 X\""), true})) << "Enter does";
    EXPECT_NE(rig.find->FindBox()->palette().color(QPalette::Base), rig.window.palette().color(QPalette::Base));
    EXPECT_EQ(rig.editor->textCursor().hasSelection(), false);

    // Back to a text that is there: the box and the status bar clear.
    rig.find->FindBox()->setText(QStringLiteral("A 5"));
    EXPECT_TRUE(rig.find->FindNext(true));
    EXPECT_EQ(rig.Last(), (Said{QString(), false}));
    EXPECT_EQ(rig.find->FindBox()->palette().color(QPalette::Base), rig.window.palette().color(QPalette::Base));

    rig.Key(rig.find->FindBox(), Qt::Key_Escape);
    EXPECT_TRUE(rig.find->isHidden());
    EXPECT_TRUE(rig.editor->hasFocus());
}

TEST(FindBar, ASelectionWithinALineBecomesTheTextToFind) {
    BarRig rig(kTape);
    QTextCursor c(rig.editor->document());
    c.setPosition(7);
    c.setPosition(10, QTextCursor::KeepAnchor);
    rig.editor->setTextCursor(c);
    rig.find->OpenFind();
    EXPECT_EQ(rig.find->FindBox()->text(), QStringLiteral("A 5"));
    // The text taken over is selected in the box, so typing replaces it.
    EXPECT_EQ(rig.find->FindBox()->selectedText(), QStringLiteral("A 5"));
    // From 2 to 10 the selection crosses the line break at 6, so the box keeps what the first
    // opening put there.
    c.setPosition(2);
    c.setPosition(10, QTextCursor::KeepAnchor);
    rig.editor->setTextCursor(c);
    rig.find->OpenFind();
    EXPECT_EQ(rig.find->FindBox()->text(), QStringLiteral("A 5")) << "a selection over two lines is not taken";
}

TEST(FindBar, ReplaceChangesOnlyAMatchAndFindsTheNext) {
    BarRig rig(kTape);
    rig.find->OpenReplace();
    EXPECT_FALSE(rig.find->ReplaceBox()->isHidden());
    rig.find->FindBox()->setText(QStringLiteral("64"));
    rig.find->ReplaceBox()->setText(QStringLiteral("100"));
    // Placed after the boxes are filled, so that the first Enter starts from a bare caret at the
    // top and has to find the "64" at 2.
    rig.Put(0);

    // The caret holds no match: the first Enter only finds one.
    rig.Key(rig.find->ReplaceBox(), Qt::Key_Return);
    EXPECT_EQ(rig.editor->Text(), kTape);
    EXPECT_EQ(rig.Selection(), "2+2");
    // The second "64" stood at 21; "100" is one character longer than "64", which moves it to 22.
    rig.Key(rig.find->ReplaceBox(), Qt::Key_Return);
    EXPECT_EQ(rig.editor->Text(), QStringLiteral("T 100 K\nA 5 F\nt 6 F\nT 64 K"));
    EXPECT_EQ(rig.Selection(), "22+2") << "the next match selected";
    rig.Key(rig.find->ReplaceBox(), Qt::Key_Return);
    EXPECT_EQ(rig.editor->Text(), QStringLiteral("T 100 K\nA 5 F\nt 6 F\nT 100 K"));
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Replaced the last \"64\""), false}));

    rig.editor->undo();
    EXPECT_EQ(rig.editor->Text(), QStringLiteral("T 100 K\nA 5 F\nt 6 F\nT 64 K")) << "one replacement per undo";
    rig.editor->undo();
    EXPECT_EQ(rig.editor->Text(), kTape);
}

TEST(FindBar, ReplaceAllIsOneUndoStepAndDoesNotSearchItsOwnReplacements) {
    BarRig rig(kTape);
    // Typing before it stays a step of its own.
    rig.Put(6);
    QTest::keyClicks(rig.editor, QStringLiteral(" [x]"));
    const QString typed = rig.editor->Text();
    rig.find->OpenReplace();
    rig.find->FindBox()->setText(QStringLiteral("t"));
    rig.find->ReplaceBox()->setText(QStringLiteral("TT"));

    EXPECT_EQ(rig.find->ReplaceEvery(), 3);
    EXPECT_EQ(rig.editor->Text(), QStringLiteral("TT 64 K [x]\nA 5 F\nTT 6 F\nTT 64 K"));
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Replaced 3 occurrences of \"t\" with \"TT\""), false}));
    rig.editor->undo();
    // One undo takes back all three replacements and leaves the typed " [x]" in place, so the two
    // edits were not merged.
    EXPECT_EQ(rig.editor->Text(), typed);

    rig.find->SetMatchCase(true);
    EXPECT_EQ(rig.find->ReplaceEvery(), 1);
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Replaced 1 occurrence of \"t\" with \"TT\""), false}));
    rig.find->FindBox()->setText(QStringLiteral("Q"));
    EXPECT_EQ(rig.find->ReplaceEvery(), 0);
    EXPECT_EQ(rig.Last(), (Said{QStringLiteral("Not found: \"Q\""), true}));
    // This undo must reach the single replacement made with letter case on. Had the search for "Q"
    // added an empty step, the undo would take that one and the text would still differ from
    // typed.
    rig.editor->undo();
    EXPECT_EQ(rig.editor->Text(), typed) << "the failed Replace All left nothing to undo";
}

TEST(LineBar, GoesToALineTheTapeHasAndSaysWhenItHasNone) {
    BarRig rig(kTape);
    rig.Put(9);
    rig.line->Open();
    EXPECT_EQ(rig.line->LineBox()->text(), QStringLiteral("2")) << "the caret's line";
    ASSERT_TRUE(rig.line->LineBox()->hasFocus());

    // One entry typed into the bar with its outcome. Typed numbers count from 1 and block numbers
    // from 0, so "4" goes to block 3.
    struct Case {
        const char* typed;
        int caretLine;  // from 0; -1: not moved
        Said said;
    };
    const Case cases[] = {
        {"4", 3, {QString(), false}},
        {"1", 0, {QString(), false}},
        {"5", -1, {QStringLiteral("There is no line 5: the tape has 4 lines"), true}},
        {"0", -1, {QStringLiteral("There is no line 0: the tape has 4 lines"), true}},
        {"two", -1, {QStringLiteral("Go to Line: type a line number from 1 to 4"), true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rig.Put(9);
        rig.line->Open();
        QTest::keyClicks(rig.line->LineBox(), QString::fromLatin1(c.typed));
        rig.Key(rig.line->LineBox(), Qt::Key_Return);
        EXPECT_EQ(rig.Last(), c.said);
        if (c.caretLine >= 0) {
            EXPECT_EQ(rig.editor->textCursor().blockNumber(), c.caretLine);
            EXPECT_EQ(rig.editor->textCursor().positionInBlock(), 0);
            EXPECT_TRUE(rig.line->isHidden());
            EXPECT_TRUE(rig.editor->hasFocus());
        } else {
            EXPECT_EQ(rig.editor->textCursor().position(), 9);
            EXPECT_FALSE(rig.line->isHidden()) << "open to correct the number";
        }
    }
}

// A tape still coming in is searched and counted whole.
TEST(LineBar, ALongTapeIsTakenInWhole) {
    QString text;
    // The text is longer than one batch by 50 lines and the final "Z F", which makes that line
    // number kLinesAtOnce + 51 counted from 1.
    for (int i = 0; i < ProgramEditor::kLinesAtOnce + 50; ++i) text += QStringLiteral("A %1 F\n").arg(i);
    text += QStringLiteral("Z F");
    BarRig rig(text);
    // Without this the test could pass on a text already complete and prove nothing about one
    // still loading.
    ASSERT_TRUE(rig.editor->Loading());
    rig.line->Open();
    QTest::keyClicks(rig.line->LineBox(), QString::number(ProgramEditor::kLinesAtOnce + 51));
    rig.Key(rig.line->LineBox(), Qt::Key_Return);
    EXPECT_EQ(rig.editor->textCursor().block().text(), QStringLiteral("Z F"));
    rig.Put(0);
    // Line texts count from 0 as blocks do, so "A 10040 F" is block 10040. It exists only while
    // kLinesAtOnce + 50 is greater than 10040. Searching backward from position 0 has to go round
    // to the end, which gives the wrap note.
    rig.find->FindBox()->setText(QStringLiteral("A 10040 F"));
    EXPECT_TRUE(rig.find->FindNext(false));
    EXPECT_EQ(rig.editor->textCursor().blockNumber(), 10040);
    EXPECT_EQ(rig.Last(), (Said{kWrappedBack, false}));
}

}  // namespace
}  // namespace edsac
