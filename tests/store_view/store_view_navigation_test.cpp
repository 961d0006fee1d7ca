// The store view as a debugger: the next order kept in sight, marks that
// are the machine's and not the last refresh's, going to an address,
// running to a row, breakpoints turned off and on, and typing that never
// edits a word by accident.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "../main_window/machine_run_rig.h"
#include "store_view/stop_point_list.h"
#include "store_view/store_model.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// 64..67 add one to cell 70 for ever; 68 is a Z, reached by no path.
void WriteCountingLoop(MachineState& m) {
    m.Store[64] = MakeOrder(FunctionCode::A, 70, false);
    m.Store[65] = MakeOrder(FunctionCode::A, 71, false);
    m.Store[66] = MakeOrder(FunctionCode::T, 70, false);
    m.Store[67] = MakeOrder(FunctionCode::E, 64, false);
    m.Store[68] = MakeOrder(FunctionCode::Z, 0, false);
    m.Store[70] = 0;
    m.Store[71] = 1;
    m.Accumulator = {0, 0, 0, 0};
    m.SequenceControlTank = 64;
    m.Resumable = true;
}

// A workbench with the store view open over the counting loop.
struct StoreRig {
    WorkbenchRig rig;
    StoreView& view;
    DesktopController& controller;
    Edsac& machine;

    explicit StoreRig(bool open = true)
        : view(rig.main->Store()), controller(rig.Controller()), machine(rig.Controller().Machine()) {
        controller.RunTimer()->stop();  // the test ticks the machine itself
        WriteCountingLoop(machine.state);
        controller.Session().StoreEdited();
        if (open) Open();
    }
    void Open() {
        rig.main->MachineMenu().OpenStore();
        rig.Settle();
    }
    void RunUntilStopped(int ticks = 100) {
        for (int t = 0; t < ticks && machine.state.Running; ++t) controller.RunLoopTick();
        rig.Settle();
    }
    void GoOn() {
        controller.ConsoleCommand(&Console::Reset);
        RunUntilStopped();
    }
    QTableView* Table() const { return view.Table(); }
    bool InSight(int row) const {
        const QRect r = Table()->visualRect(view.Model().index(row, StoreModel::kAddressColumn));
        return r.isValid() && Table()->viewport()->rect().contains(r);
    }
    void ScrollTo(int row) const {
        Table()->scrollTo(view.Model().index(row, StoreModel::kAddressColumn), QAbstractItemView::PositionAtTop);
    }
    QVariant Background(int row) const {
        return view.Model().index(row, StoreModel::kOrderColumn).data(Qt::BackgroundRole);
    }
    // Opens the row's context menu and picks the item whose text starts so.
    void ChooseFromRowMenu(int row, const QString& item) {
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (!found && a->isEnabled() && a->text().startsWith(item)) {
                    found = true;
                    a->trigger();
                }
            menu->close();
        });
        Table()->scrollTo(view.Model().index(row, StoreModel::kAddressColumn));
        const QRect r = Table()->visualRect(view.Model().index(row, StoreModel::kAddressColumn));
        emit Table()->customContextMenuRequested(r.center());
        rig.Settle();
        EXPECT_TRUE(found) << "no enabled item " << item.toStdString() << " in the menu of row " << row;
    }
};

// Each way the machine comes to rest brings the next order into sight from
// wherever the rows were, and marks it; with Follow off the rows stay.
TEST(StoreViewFollows, TheNextOrderComesIntoSightAtEveryStepAndStop) {
    struct Case {
        const char* name;
        std::function<void(StoreRig&)> act;
        int nextOrder;
    };
    const Case cases[] = {
        {"Single E.P.", [](StoreRig& r) { r.controller.ConsoleCommand(&Console::SingleEP); }, 65},
        {"Stop",
         [](StoreRig& r) {
             r.controller.ConsoleCommand(&Console::Reset);
             r.controller.RunLoopTick();
             r.controller.ConsoleCommand(&Console::Stop);
         },
         -1},
        {"a Z stop",
         [](StoreRig& r) {
             r.machine.state.Store[67] = MakeOrder(FunctionCode::Z, 0, false);
             r.GoOn();
         },
         68},
    };
    for (const bool follow : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (follow ? ", following" : ", not following"));
            StoreRig r;
            r.view.SetFollowing(follow);
            r.ScrollTo(600);
            ASSERT_FALSE(r.InSight(64));
            c.act(r);
            ASSERT_FALSE(r.machine.state.Running);
            const int next = r.machine.state.SequenceControlTank;
            if (c.nextOrder >= 0) {
                EXPECT_EQ(next, c.nextOrder);
            }
            EXPECT_EQ(r.view.Model().NextOrderRow(), next);
            EXPECT_EQ(r.Background(next), QVariant(StoreModel::NextOrderColour())) << "marked";
            EXPECT_EQ(r.InSight(next), follow);
            EXPECT_EQ(r.InSight(600), !follow);
        }
    }

    // Opening the view: the next order is in sight from the first showing.
    StoreRig r(false);
    r.machine.state.SequenceControlTank = 700;
    r.Open();
    EXPECT_TRUE(r.InSight(700));
    EXPECT_EQ(r.Background(700), QVariant(StoreModel::NextOrderColour()));
}

// A step highlights what it changed, cells and registers, and the next step
// takes the highlight to what that one changed.
TEST(StoreViewFollows, AStepHighlightsTheCellsAndRegistersItChanged) {
    StoreRig r;
    const auto accumulator = static_cast<int>(RegisterId::kAccumulator);
    const auto nextOrder = static_cast<int>(RegisterId::kNextOrder);
    const auto multiplier = static_cast<int>(RegisterId::kMultiplier);
    r.controller.ConsoleCommand(&Console::SingleEP);  // 64: A 70 F, 0 added
    r.controller.ConsoleCommand(&Console::SingleEP);  // 65: A 71 F
    EXPECT_TRUE(r.view.RegisterChanged(accumulator));
    EXPECT_TRUE(r.view.RegisterChanged(nextOrder));
    EXPECT_FALSE(r.view.RegisterChanged(multiplier));
    EXPECT_FALSE(r.view.Model().ChangedRow(70));
    r.controller.ConsoleCommand(&Console::SingleEP);  // 66: T 70 F, the accumulator cleared
    EXPECT_TRUE(r.view.Model().ChangedRow(70));
    EXPECT_EQ(r.Background(70), QVariant(StoreModel::ChangedColour()));
    EXPECT_TRUE(r.view.RegisterChanged(accumulator));
    r.controller.ConsoleCommand(&Console::SingleEP);  // 67: E 64 F, taken: only the next order moves
    EXPECT_FALSE(r.view.Model().ChangedRow(70)) << "the highlight lasts until the next step";
    EXPECT_FALSE(r.view.RegisterChanged(accumulator));
}

// The initial orders that Start places are not the run's changes: after a
// run from Start the highlight shows only the cells the orders wrote.
TEST(StoreViewFollows, ARunFromStartHighlightsWhatItsOrdersWroteNotTheInitialOrders) {
    StoreRig r;
    test::OpenSampleTape(r.rig, "Squares.txt");
    r.controller.ConsoleCommand(&Console::Start);
    for (int i = 0; i < 1000 && r.machine.console.Loading(); ++i) r.controller.LoaderTick();
    ASSERT_FALSE(r.machine.console.Loading());
    const auto placed = r.machine.state.Store;
    r.RunUntilStopped(200000);
    ASSERT_FALSE(r.machine.state.Running);
    int written = 0, untouched = 0;
    for (int a = 0; a < kStoreSize; ++a) {
        SCOPED_TRACE(a);
        const bool changed = r.machine.state.Store[static_cast<std::size_t>(a)] != placed[static_cast<std::size_t>(a)];
        EXPECT_EQ(r.view.Model().ChangedRow(a), changed);
        (changed ? written : untouched) += 1;
    }
    EXPECT_GT(written, 0) << "the tape's words and the program's results";
    EXPECT_GT(untouched, 0);
}

// The stop's row, its message and the step's highlights go with whatever
// moves the machine on, whether or not the view is open to see it; the
// view opened afterwards shows none of them.
TEST(StoreViewFollows, MarksAndMessagesAreClearedWithTheViewHidden) {
    struct Case {
        const char* name;
        std::function<void(StoreRig&)> act;
        const char* messageAfter;  // the start of the message the act leaves; "" for none
    };
    const Case cases[] = {
        // A step is a stop of its own, told in its own words.
        {"Single E.P.", [](StoreRig& r) { r.controller.ConsoleCommand(&Console::SingleEP); },
         "Single E.P.; next order at"},
        {"Reset", [](StoreRig& r) { r.controller.ConsoleCommand(&Console::Reset); }, ""},
        {"Clear", [](StoreRig& r) { r.controller.ConsoleCommand(&Console::Clear); }, ""},
        {"a new program",
         [](StoreRig& r) {
             test::OpenSampleTape(r.rig, "Squares.txt");
             r.controller.ConsoleCommand(&Console::Start);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRig r;
        // Once round the loop: the run writes the counter at 70.
        r.controller.Session().SetStopPoint(64, UserStopPoints::kBreakpoint, true);
        r.GoOn();
        r.GoOn();
        ASSERT_EQ(r.machine.machine.LastStop(), StopReason::Breakpoint);
        ASSERT_EQ(r.view.Model().StopRow(), 64);
        ASSERT_TRUE(r.view.Model().ChangedRow(70));
        ASSERT_FALSE(r.view.Message().isEmpty());
        r.controller.Session().ClearStopPoints();
        r.view.hide();
        r.rig.Settle();

        c.act(r);
        EXPECT_EQ(r.controller.Session().StopRow(), -1);
        const QString expected = QString::fromLatin1(c.messageAfter);
        EXPECT_TRUE(expected.isEmpty() ? r.controller.StopMessage().isEmpty()
                                       : r.controller.StopMessage().startsWith(expected))
            << r.controller.StopMessage().toStdString();
        EXPECT_FALSE(r.controller.Session().Changes().Cell(70)) << "the run's change to the counter";

        r.Open();
        EXPECT_EQ(r.view.Model().StopRow(), -1);
        EXPECT_NE(r.Background(64), QVariant(StoreModel::StopColour())) << "no row stays pink";
        EXPECT_FALSE(r.view.Model().ChangedRow(70));
        EXPECT_EQ(r.view.Message(), r.controller.StopMessage()) << "the breakpoint's message is gone";
    }
}

// A refusal belongs to the moment it was given: once the machine stops,
// the view no longer says the store cannot be changed.
TEST(StoreViewFollows, TheRefusalToEditGoesWhenTheMachineStops) {
    StoreRig r;
    r.controller.ConsoleCommand(&Console::Reset);
    ASSERT_TRUE(r.machine.state.Running);
    StoreModel& model = r.view.Model();
    EXPECT_FALSE(model.setData(model.index(40, StoreModel::kIntegerColumn), QStringLiteral("7"), Qt::EditRole));
    EXPECT_TRUE(r.view.Message().contains(QStringLiteral("only while the machine is stopped")));
    r.controller.ConsoleCommand(&Console::Stop);
    // The stop's own sentence takes the refusal's place.
    EXPECT_FALSE(r.view.Message().contains(QStringLiteral("only while the machine is stopped")));
    EXPECT_TRUE(r.view.Message().startsWith(QStringLiteral("Stop pressed; next order at")))
        << r.view.Message().toStdString();
}

// Ctrl+G and the box take the exact address typed, never the first row
// whose address starts with it; a digit typed over the rows starts an
// address in the box rather than searching the Address column.
TEST(StoreViewNavigation, GoToAddressTakesTheExactAddress) {
    StoreRig r;
    r.view.activateWindow();
    r.rig.Settle();
    QTableView* table = r.Table();
    QLineEdit* box = r.view.AddressBox();
    ASSERT_NE(box, nullptr);
    const QModelIndex start = r.view.Model().index(102, StoreModel::kOrderColumn);
    struct Case {
        const char* typed;
        int row;  // -1: refused, the current row stays
    };
    const Case cases[] = {{"64", 64},   {"6", 6},   {"640", 640}, {" 1023 ", 1023}, {"0", 0},
                          {"1024", -1}, {"-1", -1}, {"6x", -1},   {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        table->setCurrentIndex(start);
        table->setFocus();
        r.rig.Settle();
        QTest::keyClick(table, Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(box->hasFocus()) << "Ctrl+G goes to the box";
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        r.rig.Settle();
        if (c.row < 0) {
            EXPECT_EQ(table->currentIndex().row(), 102);
            EXPECT_TRUE(r.view.Message().contains(QStringLiteral("no address"))) << r.view.Message().toStdString();
            continue;
        }
        EXPECT_EQ(table->currentIndex().row(), c.row);
        EXPECT_TRUE(r.InSight(c.row));
        EXPECT_TRUE(table->hasFocus()) << "back to the rows";
    }

    // Typed over the rows: the digits go to the box, Return goes there.
    table->setCurrentIndex(start);
    table->setFocus();
    const std::array<std::int32_t, kStoreSize> before = r.machine.state.Store;
    QTest::keyClick(table, Qt::Key_6);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_4);  // the keys after the first go where the focus is
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    r.rig.Settle();
    EXPECT_EQ(table->currentIndex().row(), 64);
    EXPECT_EQ(r.machine.state.Store, before) << "no word written";
}

// Typing never opens a cell's editor; Return and the double-click do, and
// neither does while the machine runs, when an open editor is closed.
TEST(StoreViewNavigation, TypingNeverEditsAndNoEditorOpensWhileRunning) {
    StoreRig r;
    QTableView* table = r.Table();
    auto editorOpen = [&] {
        for (QLineEdit* e : table->findChildren<QLineEdit*>())
            if (e->isVisible()) return true;
        return false;
    };
    const QModelIndex cell = r.view.Model().index(40, StoreModel::kIntegerColumn);
    const std::array<std::int32_t, kStoreSize> before = r.machine.state.Store;
    table->scrollTo(cell);
    table->setCurrentIndex(cell);
    table->setFocus();
    for (const char* typed : {"A", "x", "-", " "}) {
        SCOPED_TRACE(typed);
        QTest::keyClicks(table, QString::fromLatin1(typed));
        r.rig.Settle();
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(r.machine.state.Store, before);
        EXPECT_EQ(table->currentIndex(), cell) << "no row searched for";
    }
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(editorOpen()) << "Return edits";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    r.rig.Settle();
    ASSERT_FALSE(editorOpen());

    // Running: neither Return nor the double-click opens one.
    r.controller.ConsoleCommand(&Console::Reset);
    ASSERT_TRUE(r.machine.state.Running);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_FALSE(editorOpen());
    EXPECT_TRUE(r.view.Message().contains(QStringLiteral("only while the machine is stopped")));
    const QPoint at = table->visualRect(cell).center();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    r.rig.Settle();
    EXPECT_FALSE(editorOpen());
    r.controller.ConsoleCommand(&Console::Stop);

    // An editor open when the machine starts closes, and writes nothing.
    table->edit(cell);
    ASSERT_TRUE(editorOpen());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
    r.controller.ConsoleCommand(&Console::Reset);
    r.rig.Settle();
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(r.machine.state.Store[40], before[40]);
}

// Run to Here stops once before the row's order and leaves no breakpoint
// behind; the user's own breakpoints stay as they were, and one met first
// stops the run there.
TEST(StoreViewNavigation, RunToHereStopsOnceWithoutTouchingTheUsersBreakpoints) {
    StoreRig r;
    const UserStopPoints& marks = r.controller.Session().StopPointMarks();
    r.controller.Session().SetStopPoint(900, UserStopPoints::kBreakpoint, true);
    r.controller.ConsoleCommand(&Console::SingleEP);  // at rest at 65
    r.ChooseFromRowMenu(67, QStringLiteral("Run to Here"));
    r.RunUntilStopped();
    EXPECT_EQ(r.machine.state.SequenceControlTank, 67);
    EXPECT_EQ(r.machine.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_TRUE(r.controller.StopMessage().startsWith(QStringLiteral("Run to Here: stopped at 67: ")))
        << r.controller.StopMessage().toStdString();
    EXPECT_FALSE(r.machine.machine.Points().Breakpoint(67)) << "the one-shot stop is gone";
    EXPECT_FALSE(marks.Has(67, UserStopPoints::kBreakpoint));
    EXPECT_TRUE(r.InSight(67));
    ASSERT_EQ(marks.List().size(), 1u);
    EXPECT_EQ(marks.List()[0].address, 900);

    // Once: going on runs round the loop until something else stops it.
    r.controller.ConsoleCommand(&Console::Reset);
    for (int t = 0; t < 5; ++t) r.controller.RunLoopTick();
    EXPECT_TRUE(r.machine.state.Running);
    r.controller.ConsoleCommand(&Console::Stop);

    // A user's breakpoint on the way stops first; the one-shot goes too.
    r.controller.Session().SetStopPoint(64, UserStopPoints::kBreakpoint, true);
    r.controller.Session().RunToHere(68);  // never reached
    r.RunUntilStopped();
    EXPECT_EQ(r.machine.state.SequenceControlTank, 64);
    EXPECT_TRUE(r.controller.StopMessage().startsWith(QStringLiteral("Breakpoint at 64: ")))
        << "the user's breakpoint stopped it: " << r.controller.StopMessage().toStdString();
    EXPECT_FALSE(r.machine.machine.Points().Breakpoint(68));
    // Run to Here at a user's breakpoint keeps it.
    r.controller.Session().RunToHere(64);
    r.RunUntilStopped();
    EXPECT_EQ(r.machine.state.SequenceControlTank, 64);
    EXPECT_TRUE(r.controller.StopMessage().startsWith(QStringLiteral("Breakpoint at 64: ")))
        << "a user's breakpoint is told as one";
    EXPECT_TRUE(r.machine.machine.Points().Breakpoint(64));
    EXPECT_TRUE(marks.Enabled(64, UserStopPoints::kBreakpoint));
}

// A breakpoint turned off stays in the margin and the list and stops
// nothing; turned on again from the list it stops the run as before. The
// status line counts them.
TEST(StoreViewNavigation, ABreakpointTurnedOffIsKeptAndTurnsOnAgain) {
    StoreRig r;
    const UserStopPoints& marks = r.controller.Session().StopPointMarks();
    auto* count = r.view.findChild<QLabel*>(QStringLiteral("laStopPointCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("No breakpoints or watches"));
    auto icon = [&](int row) {
        return qvariant_cast<QIcon>(r.view.Model().index(row, StoreModel::kMarkColumn).data(Qt::DecorationRole))
            .cacheKey();
    };
    r.ChooseFromRowMenu(66, QStringLiteral("Breakpoint at"));
    r.ChooseFromRowMenu(64, QStringLiteral("Breakpoint at"));
    r.ChooseFromRowMenu(70, QStringLiteral("Watch Cell"));
    const qint64 inForce = icon(66);
    EXPECT_EQ(count->text(), QStringLiteral("2 breakpoints, 1 watch"));

    r.ChooseFromRowMenu(66, QStringLiteral("Turn Breakpoint Off"));
    r.ChooseFromRowMenu(64, QStringLiteral("Turn Breakpoint Off"));
    EXPECT_TRUE(marks.Has(66, UserStopPoints::kBreakpoint));
    EXPECT_FALSE(marks.Enabled(66, UserStopPoints::kBreakpoint));
    EXPECT_FALSE(r.machine.machine.Points().Breakpoint(66));
    EXPECT_NE(icon(66), 0);
    EXPECT_NE(icon(66), inForce) << "drawn apart from one in force";
    EXPECT_EQ(count->text(), QStringLiteral("2 breakpoints (2 off), 1 watch"));
    r.GoOn();
    EXPECT_EQ(r.machine.machine.LastStop(), StopReason::Watch) << "the breakpoints off stop nothing";

    // The list shows both kinds with their state; ticking turns one on.
    StopPointList& list = r.view.StopPoints();
    list.Open();
    r.rig.Settle();
    QListWidget* items = list.List();
    ASSERT_EQ(items->count(), 3);
    EXPECT_EQ(items->item(0)->text(), QStringLiteral("Breakpoint at 64"));
    EXPECT_EQ(items->item(1)->text(), QStringLiteral("Breakpoint at 66"));
    EXPECT_EQ(items->item(2)->text(), QStringLiteral("Watch Cell 70"));
    EXPECT_EQ(items->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(items->item(2)->checkState(), Qt::Checked);
    items->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(marks.Enabled(66, UserStopPoints::kBreakpoint));
    EXPECT_EQ(icon(66), inForce);
    EXPECT_EQ(count->text(), QStringLiteral("2 breakpoints (1 off), 1 watch"));
    r.GoOn();
    EXPECT_EQ(r.machine.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(r.machine.state.SequenceControlTank, 66);

    // A margin click takes a mark away, off or on; the list follows.
    QTest::mouseClick(r.Table()->viewport(), Qt::LeftButton, {},
                      r.Table()->visualRect(r.view.Model().index(64, StoreModel::kMarkColumn)).center());
    EXPECT_FALSE(marks.Has(64, UserStopPoints::kBreakpoint));
    EXPECT_EQ(items->count(), 2);
    EXPECT_EQ(count->text(), QStringLiteral("1 breakpoint, 1 watch"));
}

// A message box raised mid-tick finds the view already showing the machine
// as it stands: the cell the order before the box wrote.
TEST(StoreViewFollows, TheViewIsUpToDateBeforeAMessageBox) {
    StoreRig r;
    MachineState& m = r.machine.state;
    m.Store[900] = MakeOrder(FunctionCode::T, 700, false);
    m.Store[901] = MakeOrder(FunctionCode::I, 702, false);  // the tape is empty
    m.Accumulator = {5, 0, 0, 0};
    m.SequenceControlTank = 900;
    r.controller.Session().StoreEdited();
    QString shown;
    QObject::connect(&r.controller, &DesktopController::errorRaised, &r.view,
                     [&] { shown = r.view.Model().index(700, StoreModel::kIntegerColumn).data().toString(); });
    r.GoOn();
    ASSERT_FALSE(r.rig.dialogs.shown.empty()) << "the end of the tape is told in a box";
    EXPECT_EQ(shown, QStringLiteral("5"));
}

}  // namespace
}  // namespace edsac
