// Debugging at the tape in the whole workbench: a breakpoint clicked in an
// editor's gutter stops the run with its line shown in that window, a step
// moves the line, the store view shows the line's breakpoint and every
// cell's tape line and opens the editor there, a breakpoint taken off in
// the store view leaves the gutter, edits carry the line's breakpoint, an
// inserted library routine's line is shown like any other, and the profile
// marks the loop's lines heaviest.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <vector>

#include "../main_window/machine_run_rig.h"
#include "core/word_text.h"
#include "editor/gutter_marks.h"
#include "store_view/stop_point_list.h"
#include "store_view/store_model.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// Counts 6 down by 2 until below zero: lines 4 and 5 are obeyed 4 times.
const QString kLoop = QStringLiteral(
    "T 64 K\n"  // 0
    "G K\n"     // 1
    "T 0 F\n"   // 2: 64
    "A 6 @\n"   // 3: 65
    "S 7 @\n"   // 4: 66, the loop
    "E 2 @\n"   // 5: 67
    "Z F\n"     // 6: 68
    "P F\n"     // 7: 69
    "P 3 F\n"   // 8: 70
    "P 1 F\n"   // 9: 71
    "E Z P F");

ProgramId Id(const TfmEdit* window) { return reinterpret_cast<ProgramId>(window); }

GutterMarks& MarksOf(TfmEdit* window) { return window->EditMemo->Marks(); }

void ClickGutter(TfmEdit* window, int line) {
    ProgramEditor* editor = window->EditMemo;
    const QRect rect = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(line)));
    QTest::mouseClick(editor->GutterWidget(), Qt::LeftButton, {},
                      QPoint(editor->Marks().StripWidth() / 2, rect.center().y()));
}

void Edit(TfmEdit* window, int from, int to, const QString& text) {
    QTextCursor cursor(window->EditMemo->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

int LineStart(TfmEdit* window, int line) { return window->EditMemo->document()->findBlockByNumber(line).position(); }

// As a mouse gives it: a press, then the double-click.
void DoubleClick(QTableView* table, const QModelIndex& index) {
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

QString StoreCell(WorkbenchRig& rig, int address, int column) {
    return rig.main->Store().Model().index(address, column).data().toString();
}

// Two windows, the loop in the first, made the current program.
struct TraceRig {
    TraceRig() {
        loop = rig.New();
        loop->EditMemo->LoadText(kLoop);
        other = rig.New();
        other->EditMemo->LoadText(QStringLiteral("T 64 K\nG K\nZ F\nE Z P F"));
        rig.Activate(loop);
    }
    void Console(void (Console::*command)()) { rig.Controller().ConsoleCommand(command); }
    WorkbenchRig rig;
    TfmEdit* loop = nullptr;
    TfmEdit* other = nullptr;
};

TEST(EditorTrace, AGutterBreakpointStopsTheRunWithItsLineShownAndTheStoreViewAgrees) {
    TraceRig t;
    ClickGutter(t.loop, 4);
    EXPECT_EQ(t.rig.Controller().Session().LineBreakpointLines(Id(t.loop)), std::vector<int>{4});
    EXPECT_EQ(MarksOf(t.loop).BreakpointLines(), std::vector<int>{4});

    test::StartAndRun(t.rig);
    const Edsac& m = t.rig.Controller().Machine();
    ASSERT_EQ(m.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(m.machine.LastHit().address, 66);
    EXPECT_EQ(MarksOf(t.loop).RunningLine(), 4);
    EXPECT_EQ(MarksOf(t.other).RunningLine(), -1) << "only the window whose tape gave the order";
    EXPECT_TRUE(t.loop->isVisible());

    // The store view: the line's breakpoint among its marks, and the lines.
    const QString caption = t.loop->Caption();
    EXPECT_EQ(StoreCell(t.rig, 66, StoreModel::kTapeLineColumn), caption + QStringLiteral(":5"));
    EXPECT_EQ(StoreCell(t.rig, 70, StoreModel::kTapeLineColumn), caption + QStringLiteral(":9"));
    EXPECT_EQ(StoreCell(t.rig, 100, StoreModel::kTapeLineColumn), QString());
    EXPECT_EQ(StoreCell(t.rig, 20, StoreModel::kTapeLineColumn), QString()) << "the initial orders' own cells";
    EXPECT_TRUE(t.rig.Controller().Session().StopPointMarks().Flags(66) & UserStopPoints::kLineBreakpoint);
    EXPECT_FALSE(t.rig.main->Store().Model().index(66, StoreModel::kMarkColumn).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(t.rig.main->Store().StopPointCount(), QStringLiteral("1 line breakpoint"));
    QListWidget* list = t.rig.main->Store().StopPoints().List();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Breakpoint on line 5 of " + caption.toStdString() + " (cell 66)");

    // A step moves the highlight; a word the program has not changed is
    // shown plain, one changed since loading with its hint.
    t.Console(&Console::SingleEP);
    EXPECT_EQ(MarksOf(t.loop).RunningLine(), 5);
    EXPECT_FALSE(MarksOf(t.loop).RunningLineChanged());
    StoreModel& model = t.rig.main->Store().Model();
    ASSERT_TRUE(model.setData(model.index(67, StoreModel::kOrderColumn), QStringLiteral("E 65 F"), Qt::EditRole));
    EXPECT_TRUE(MarksOf(t.loop).RunningLineChanged());
    EXPECT_TRUE(MarksOf(t.loop).RunningHint().contains(QStringLiteral("E 65 F")))
        << MarksOf(t.loop).RunningHint().toStdString();
    // Changed here by the user, not by the program: the hint does not say
    // who changed it.
    EXPECT_EQ(MarksOf(t.loop).RunningHint(),
              QStringLiteral("Changed since loading; the word at 67 now reads E 65 F (%1)")
                  .arg(QString::fromStdString(IntegerText(m.state.Store[67]))));

    // Running shows no line.
    t.Console(&Console::Reset);
    ASSERT_TRUE(m.state.Running);
    EXPECT_EQ(MarksOf(t.loop).RunningLine(), -1);
    t.Console(&Console::Stop);

    // Taken off in the store view: the line's dot goes too.
    model.ToggleBreakpoint(66);
    EXPECT_TRUE(MarksOf(t.loop).BreakpointLines().empty());
    EXPECT_TRUE(m.machine.LineBreakpoints().empty());
    EXPECT_FALSE(t.rig.Controller().Session().StopPointMarks().Flags(66) & UserStopPoints::kLineBreakpoint);
    EXPECT_FALSE(t.rig.Controller().Session().StopPointMarks().Has(66, UserStopPoints::kBreakpoint))
        << "and no address one put in";
}

// Counts the times a window is raised.
class Raises : public QObject {
public:
    explicit Raises(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) ++count;
        return false;
    }
};

// A history move shows the running line in its window; the window comes
// forward only when the line is not in sight there, so that the store
// view stepped from stays in front.
TEST(EditorTrace, AHistoryMoveBringsTheEditorForwardOnlyWhenItsLineIsOutOfSight) {
    struct Case {
        const char* name;
        std::function<void(TfmEdit*)> before;
        bool raised;
    };
    const Case cases[] = {
        {"the line in sight", [](TfmEdit*) {}, false},
        {"the window minimised", [](TfmEdit* w) { w->showMinimized(); }, true},
        {"the window hidden", [](TfmEdit* w) { w->hide(); }, true},
        {"the line scrolled away", [](TfmEdit* w) { w->EditMemo->verticalScrollBar()->setValue(0); }, true},
    };
    // The loop below many lines of comment, so that it can be out of sight.
    QString tape;
    const int comments = 80;
    for (int i = 0; i < comments; ++i) tape += QStringLiteral("[%1]\n").arg(i);
    tape += kLoop;
    const auto inSight = [](TfmEdit* w, int line) {
        ProgramEditor* editor = w->EditMemo;
        return w->isVisible() && !w->isMinimized() &&
               editor->viewport()->rect().contains(
                   editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(line))));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRig t;
        t.loop->EditMemo->LoadText(tape);
        t.rig.Settle();
        t.rig.Controller().Session().ToggleLineBreakpoint(Id(t.loop), comments + 4);
        test::StartAndRun(t.rig);
        t.rig.Settle();
        ASSERT_EQ(MarksOf(t.loop).RunningLine(), comments + 4);
        ASSERT_TRUE(inSight(t.loop, comments + 4));
        ASSERT_GT(t.loop->EditMemo->verticalScrollBar()->value(), 0) << "the line comes into sight by scrolling";
        c.before(t.loop);
        t.rig.Settle();
        Raises raises(t.loop);
        t.rig.Action(QStringLiteral("Step Back"))->trigger();
        t.rig.Settle();
        EXPECT_EQ(MarksOf(t.loop).RunningLine(), comments + 3) << "the mark moved";
        EXPECT_EQ(raises.count > 0, c.raised);
        EXPECT_TRUE(inSight(t.loop, comments + 3));
    }
}

TEST(EditorTrace, EditsCarryTheLinesBreakpointToTheControllerAndDeletingTheLineDropsIt) {
    TraceRig t;
    ClickGutter(t.loop, 4);
    ClickGutter(t.loop, 8);
    Edit(t.loop, 0, 0, QStringLiteral("[a comment]\n"));
    EXPECT_EQ(MarksOf(t.loop).BreakpointLines(), (std::vector<int>{5, 9}));
    EXPECT_EQ(t.rig.Controller().Session().LineBreakpointLines(Id(t.loop)), (std::vector<int>{5, 9}));
    Edit(t.loop, LineStart(t.loop, 5), LineStart(t.loop, 6), QString());
    EXPECT_EQ(MarksOf(t.loop).BreakpointLines(), std::vector<int>{8});
    EXPECT_EQ(t.rig.Controller().Session().LineBreakpointLines(Id(t.loop)), std::vector<int>{8});
    // Removed from the store view's list: the dot goes.
    StopPointList& list = t.rig.main->Store().StopPoints();
    ASSERT_EQ(list.List()->count(), 1);
    EXPECT_EQ(list.List()->item(0)->text(),
              QStringLiteral("Breakpoint on line 9 of ") + t.loop->Caption() + QStringLiteral(" (not loaded)"));
    list.List()->setCurrentRow(0);
    for (QPushButton* button : list.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Remove")) button->click();
    EXPECT_TRUE(t.rig.Controller().Machine().machine.LineBreakpoints().empty());
    EXPECT_TRUE(MarksOf(t.loop).BreakpointLines().empty());
}

TEST(EditorTrace, TheStoreViewsTapeLineOpensItsEditorAtTheLine) {
    TraceRig t;
    test::StartAndRun(t.rig);
    ASSERT_EQ(t.rig.Controller().Machine().machine.LastStop(), StopReason::StopOrder);
    t.rig.Activate(t.other);
    t.loop->EditMemo->moveCursor(QTextCursor::End);
    StoreView& view = t.rig.main->Store();
    view.show();
    t.rig.Settle();
    QTableView* table = view.Table();
    const QModelIndex index = view.Model().index(71, StoreModel::kTapeLineColumn);
    table->scrollTo(index);
    DoubleClick(table, index);
    t.rig.Settle();
    EXPECT_EQ(t.loop->EditMemo->textCursor().blockNumber(), 9);
    EXPECT_EQ(t.loop->EditMemo->textCursor().positionInBlock(), 0);
    EXPECT_EQ(t.rig.main->CurrentEditor(), t.loop);

    // A cell no tape gave opens nothing.
    t.rig.Activate(t.other);
    const QModelIndex none = view.Model().index(200, StoreModel::kTapeLineColumn);
    table->scrollTo(none);
    DoubleClick(table, none);
    t.rig.Settle();
    EXPECT_EQ(t.rig.main->CurrentEditor(), t.other);
}

// P3 from the library, put into the tape as the Library menu puts it: its
// lines are the tape's, and the stop in it shows the routine's line.
TEST(EditorTrace, AnInsertedRoutinesLineIsShownInTheTapeThatHoldsIt) {
    QFile file(QStringLiteral("Edsac Tapes/Subroutine Library/P3.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString routine = QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString tape =
        QStringLiteral("T 70 K\n") + routine.trimmed() + QStringLiteral("\nT 64 K\nG K\nA 0 @\nG 70 F\nZ F\nE Z P F");
    WorkbenchRig rig;
    TfmEdit* window = rig.New();
    window->EditMemo->LoadText(tape);
    const QStringList lines = tape.split(QLatin1Char('\n'));
    int line = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QStringLiteral("[ 2] O 5 @"))) line = i;
    ASSERT_GT(line, 0);
    ClickGutter(window, line);
    test::StartAndRun(rig);
    const Edsac& m = rig.Controller().Machine();
    ASSERT_EQ(m.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(m.machine.LastHit().address, 72);
    EXPECT_EQ(MarksOf(window).RunningLine(), line);
    EXPECT_EQ(StoreCell(rig, 72, StoreModel::kTapeLineColumn),
              window->Caption() + QLatin1Char(':') + QString::number(line + 1));
}

TEST(EditorTrace, WithProfileOnTheLoopsLinesAreTheHeaviest) {
    TraceRig t;
    QAction* profile = t.rig.Action(QStringLiteral("Profile"));
    ASSERT_TRUE(profile && profile->isCheckable());
    EXPECT_FALSE(profile->isChecked()) << "off by default";
    profile->trigger();
    EXPECT_TRUE(t.rig.settings.Values().Profile);
    test::StartAndRun(t.rig);
    ASSERT_EQ(t.rig.Controller().Machine().machine.LastStop(), StopReason::StopOrder);
    GutterMarks& marks = MarksOf(t.loop);
    EXPECT_EQ(marks.HeatLevel(4), GutterMarks::kHeatLevels);
    EXPECT_EQ(marks.HeatLevel(5), GutterMarks::kHeatLevels);
    EXPECT_EQ(marks.HeatLevel(2), 3) << "once against four: log 2 / log 5 of the way";
    EXPECT_EQ(marks.HeatLevel(8), 0) << "a number never obeyed";
    t.rig.main->Store().show();
    EXPECT_EQ(StoreCell(t.rig, 66, StoreModel::kCountColumn), QStringLiteral("4"));
    EXPECT_EQ(StoreCell(t.rig, 64, StoreModel::kCountColumn), QStringLiteral("1"));
    EXPECT_EQ(StoreCell(t.rig, 70, StoreModel::kCountColumn), QString());

    profile->trigger();
    EXPECT_FALSE(t.rig.settings.Values().Profile);
    EXPECT_EQ(t.rig.Controller().Machine().machine.ProfileInUse(), nullptr);
    EXPECT_EQ(marks.HeatLevel(4), 0) << "no profile, no marks";
}

}  // namespace
}  // namespace edsac
