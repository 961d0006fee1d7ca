// The debugger's marks in the editor's gutter: a breakpoint follows its
// line through edits above and around it (comments typed at its start
// among them) and is dropped with its line; a
// click in the strip asks for a breakpoint on a line with text; heat
// levels rank the lines; the running line's highlight and hint.
#include "editor/gutter_marks.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <functional>
#include <vector>

#include "editor/program_editor.h"

namespace edsac {
namespace {

// Line 3 ("S 3 F") carries the breakpoint in every case.
const QString kTape = QStringLiteral("T 64 K\nG K\nA 2 F\nS 3 F\nE 4 F\nZ F");

int Start(ProgramEditor& editor, int line) { return editor.document()->findBlockByNumber(line).position(); }
int End(ProgramEditor& editor, int line) {
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    return block.position() + block.length() - 1;
}

void Replace(ProgramEditor& editor, int from, int to, const QString& text) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.textCursor().insertText(text);
}

struct EditCase {
    const char* name;
    std::function<void(ProgramEditor&)> edit;
    std::vector<int> lines;  // the breakpoint's line after the edit, or none
};

TEST(GutterMarks, ABreakpointFollowsItsLineAndGoesWithIt) {
    const EditCase cases[] = {
        {"a line break typed at the start of its line",
         [](ProgramEditor& e) { Replace(e, Start(e, 3), Start(e, 3), "\n"); },
         {4}},
        {"a line put in above", [](ProgramEditor& e) { Replace(e, End(e, 2), End(e, 2), "\nA 9 F"); }, {4}},
        {"two lines pasted at the top", [](ProgramEditor& e) { Replace(e, 0, 0, "[a]\n[b]\n"); }, {5}},
        {"a line break typed at its end", [](ProgramEditor& e) { Replace(e, End(e, 3), End(e, 3), "\n"); }, {3}},
        {"its line split", [](ProgramEditor& e) { Replace(e, Start(e, 3) + 2, Start(e, 3) + 2, "\n"); }, {3}},
        {"typed into at its start", [](ProgramEditor& e) { Replace(e, Start(e, 3), Start(e, 3), "[x]"); }, {3}},
        {"a line typed above at its start, then the line break",
         [](ProgramEditor& e) {
             Replace(e, Start(e, 3), Start(e, 3), "[x]");
             Replace(e, Start(e, 3) + 3, Start(e, 3) + 3, "\n");
         },
         {4}},
        {"typed into at its start, then split within that text",
         [](ProgramEditor& e) {
             Replace(e, Start(e, 3), Start(e, 3), "[xy]");
             Replace(e, Start(e, 3) + 2, Start(e, 3) + 2, "\n");
         },
         {4}},
        {"a line above deleted", [](ProgramEditor& e) { Replace(e, Start(e, 1), Start(e, 2), ""); }, {2}},
        {"a line below deleted", [](ProgramEditor& e) { Replace(e, Start(e, 4), Start(e, 5), ""); }, {3}},
        {"its line deleted", [](ProgramEditor& e) { Replace(e, Start(e, 3), Start(e, 4), ""); }, {}},
        {"its line deleted with the break before", [](ProgramEditor& e) { Replace(e, End(e, 2), End(e, 3), ""); }, {}},
        {"its text deleted", [](ProgramEditor& e) { Replace(e, Start(e, 3), End(e, 3), ""); }, {}},
        {"its line and those about it deleted",
         [](ProgramEditor& e) { Replace(e, Start(e, 2) + 1, Start(e, 5), ""); },
         {}},
        {"joined to the line above", [](ProgramEditor& e) { Replace(e, End(e, 2), Start(e, 3), ""); }, {2}},
        {"the whole text loaded anew", [](ProgramEditor& e) { e.LoadText(kTape); }, {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEditor editor;
        editor.LoadText(kTape);
        GutterMarks& marks = editor.Marks();
        std::vector<std::vector<int>> moves;
        // Each move names the dot's line before it, so that the breakpoint
        // it stands for can go with it.
        QObject::connect(&marks, &GutterMarks::breakpointsMoved, [&](const std::vector<LineMove>& told) {
            std::vector<int> lines;
            for (const LineMove& m : told) {
                EXPECT_EQ(m.from, 3);
                if (m.to >= 0) lines.push_back(m.to);
            }
            moves.push_back(lines);
        });
        marks.SetBreakpointLines({3});
        ASSERT_EQ(marks.BreakpointLines(), std::vector<int>{3});
        EXPECT_TRUE(moves.empty()) << "the controller's own lines are not told back";
        c.edit(editor);
        EXPECT_EQ(marks.BreakpointLines(), c.lines);
        if (c.lines == std::vector<int>{3})
            EXPECT_TRUE(moves.empty()) << "nothing moved, nothing told";
        else
            EXPECT_EQ(moves, std::vector<std::vector<int>>{c.lines});
    }
}

// Two comments typed above the line from its start, a key at a time: the
// dot goes down a line at each line break, and each move is told.
TEST(GutterMarks, ABreakpointGoesDownWithCommentsTypedAtItsStart) {
    ProgramEditor editor;
    editor.LoadText(kTape);
    GutterMarks& marks = editor.Marks();
    std::vector<LineMove> moves;
    QObject::connect(&marks, &GutterMarks::breakpointsMoved,
                     [&](const std::vector<LineMove>& told) { moves.insert(moves.end(), told.begin(), told.end()); });
    marks.SetBreakpointLines({3});
    int at = Start(editor, 3);
    for (const char* key : {"[", "a", "]", "\n", "[", "b", "]", "\n"}) {
        Replace(editor, at, at, QString::fromLatin1(key));
        ++at;
    }
    EXPECT_EQ(editor.document()->findBlockByNumber(5).text(), QStringLiteral("S 3 F"));
    EXPECT_EQ(marks.BreakpointLines(), std::vector<int>{5});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].from, 3);
    EXPECT_EQ(moves[0].to, 4);
    EXPECT_EQ(moves[1].from, 4);
    EXPECT_EQ(moves[1].to, 5);
}

TEST(GutterMarks, AClickInTheStripAsksForABreakpointOnALineWithText) {
    ProgramEditor editor;
    editor.resize(300, 300);
    editor.show();
    editor.LoadText(QStringLiteral("A 1 F\n\nZ F"));
    std::vector<int> asked;
    QObject::connect(&editor.Marks(), &GutterMarks::toggleRequested, [&](int line) { asked.push_back(line); });
    QWidget* gutter = editor.GutterWidget();
    const auto click = [&](int line, int x) {
        const QRect rect = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(line)));
        QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    };
    const int inStrip = editor.Marks().StripWidth() / 2;
    click(2, inStrip);
    click(1, inStrip);                          // blank: no word, no breakpoint
    click(0, editor.Marks().StripWidth() + 2);  // on the line numbers
    click(0, inStrip);
    EXPECT_EQ(asked, (std::vector<int>{2, 0}));
    EXPECT_GE(editor.GutterWidth(), editor.Marks().StripWidth() + 2 * editor.fontMetrics().horizontalAdvance('9'));
}

TEST(GutterMarks, HeatRanksTheLinesAndTheRunningLineIsHighlighted) {
    ProgramEditor editor;
    editor.LoadText(kTape);
    GutterMarks& marks = editor.Marks();
    // A loop of 30 within a loop of 10 with a line obeyed once: log(1 + n)
    // against log(301) puts them at 5, 3 (0.42 of the way) and 1.
    marks.SetHeat({{2, 1}, {3, 300}, {4, 299}, {5, 10}});
    EXPECT_EQ(marks.HeatLevel(3), GutterMarks::kHeatLevels) << "the heaviest is the strongest";
    EXPECT_EQ(marks.HeatLevel(4), GutterMarks::kHeatLevels);
    EXPECT_EQ(marks.HeatLevel(5), 3) << "the outer loop between";
    EXPECT_EQ(marks.HeatLevel(2), 1) << "a line that ran at all shows";
    EXPECT_EQ(marks.HeatLevel(1), 0);
    EXPECT_EQ(marks.HeatLevel(0), 0);

    marks.ShowRunningLine(4, 0, 4, false, {});
    EXPECT_EQ(marks.RunningLine(), 4);
    EXPECT_EQ(editor.textCursor().blockNumber(), 4) << "scrolled to it, the caret there";
    QList<QTextEdit::ExtraSelection> shown = editor.extraSelections();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].cursor.blockNumber(), 4);
    EXPECT_EQ(shown[0].format.background().color(), GutterMarks::RunningColour());
    EXPECT_EQ(shown[1].cursor.selectedText(), QStringLiteral("E 4 F"));

    // A changed word: another colour and the hint.
    marks.ShowRunningLine(3, 2, 2, true, QStringLiteral("now A 2 F"));
    shown = editor.extraSelections();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].format.background().color(), GutterMarks::ChangedColour());
    EXPECT_EQ(shown[1].cursor.selectedText(), QStringLiteral("3"));
    EXPECT_EQ(marks.RunningHint(), QStringLiteral("now A 2 F"));

    // The tape reader's stop marks share the highlights without losing them.
    editor.MarkTapeStop(Start(editor, 0));
    EXPECT_EQ(editor.extraSelections().size(), 4);
    marks.ClearRunningLine();
    EXPECT_EQ(marks.RunningLine(), -1);
    EXPECT_EQ(editor.extraSelections().size(), 2) << "the tape stop's two";
}

}  // namespace
}  // namespace edsac
