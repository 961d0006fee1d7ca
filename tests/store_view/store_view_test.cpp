// The store view over a running machine: its rows against the store, cells
// typed into, and breakpoints and watches set from its margin and menu.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <array>
#include <set>
#include <vector>

#include "../main_window/machine_run_rig.h"
#include "core/word_text.h"
#include "fonts/tape_font.h"
#include "store_view/store_model.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

QString Cell(const StoreView& view, int row, int column) { return view.Model().index(row, column).data().toString(); }

// What every column of a row must read for the machine's store.
void ExpectRowsMatchTheStore(const StoreView& view, const MachineState& m, int initialOrders) {
    for (int a = 0; a < kStoreSize; ++a) {
        SCOPED_TRACE(a);
        const std::int32_t w = m.Store[static_cast<std::size_t>(a)];
        ASSERT_EQ(Cell(view, a, StoreModel::kAddressColumn), QString::number(a));
        ASSERT_EQ(Cell(view, a, StoreModel::kOrderColumn).toStdString(), OrderText(w, initialOrders));
        ASSERT_EQ(Cell(view, a, StoreModel::kIntegerColumn).toStdString(), IntegerText(w));
        ASSERT_EQ(Cell(view, a, StoreModel::kFractionColumn).toStdString(), FractionText(w, 0, 0, 0, 6));
        const std::string pair =
            a % 2 ? FractionText(w, m.Store[static_cast<std::size_t>(a - 1)], 0, 0, 11) : std::string();
        ASSERT_EQ(Cell(view, a, StoreModel::kLongColumn).toStdString(), pair);
    }
}

// The rows a dataChanged spy heard of.
std::set<int> RowsReported(const QSignalSpy& spy) {
    std::set<int> rows;
    for (const QList<QVariant>& signal : spy)
        for (int r = signal[0].toModelIndex().row(); r <= signal[1].toModelIndex().row(); ++r) rows.insert(r);
    return rows;
}

QRect CellRect(const StoreView& view, int row, int column) {
    QTableView* table = view.Table();
    const QModelIndex index = view.Model().index(row, column);
    table->scrollTo(index);
    return table->visualRect(index);
}

// Opens a row's context menu and picks its watch item, as a user would.
void ChooseWatchFromTheRowMenu(StoreView& view, int row) {
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLatin1String("Watch Cell"))) a->trigger();
        menu->close();
    });
    emit view.Table()->customContextMenuRequested(CellRect(view, row, StoreModel::kAddressColumn).center());
}

// The editor a double-click opened; closed editors linger hidden until
// they are deleted.
QLineEdit* OpenEditor(const QTableView& table) {
    for (QLineEdit* editor : table.findChildren<QLineEdit*>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

// As the window system delivers a double-click: a press and release, then
// the second press as the double-click, and its release.
void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// A loop that never ends: 64..67 add one to cell 70 for ever.
void WriteCountingLoop(MachineState& m) {
    m.Store[64] = MakeOrder(FunctionCode::A, 70, false);
    m.Store[65] = MakeOrder(FunctionCode::A, 71, false);
    m.Store[66] = MakeOrder(FunctionCode::T, 70, false);
    m.Store[67] = MakeOrder(FunctionCode::E, 64, false);
    m.Store[70] = 0;
    m.Store[71] = 1;  // P 0 D, the one added
    m.Accumulator = {0, 0, 0, 0};
    m.SequenceControlTank = 64;
    m.Resumable = true;
}

// The addresses whose words differ.
std::vector<int> Differences(const std::array<std::int32_t, kStoreSize>& a,
                             const std::array<std::int32_t, kStoreSize>& b) {
    std::vector<int> addresses;
    for (int i = 0; i < kStoreSize; ++i)
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)]) addresses.push_back(i);
    return addresses;
}

TEST(StoreView, FollowsARunRowForRowAndReportsOnlyTheRowsThatChanged) {
    WorkbenchRig rig;
    test::OpenSampleTape(rig, "Squares.txt");
    rig.Action(QStringLiteral("Store"))->trigger();
    rig.Settle();
    StoreView& view = rig.main->Store();
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Store"));
    Edsac& machine = rig.Controller().Machine();

    test::StartAndRun(rig);
    ASSERT_FALSE(machine.state.Running);
    ASSERT_EQ(machine.machine.LastStop(), StopReason::StopOrder);
    ExpectRowsMatchTheStore(view, machine.state, 2);
    EXPECT_EQ(view.Model().NextOrderRow(), machine.state.SequenceControlTank);
    EXPECT_EQ(view.RegisterText(0), QString::number(machine.state.SequenceControlTank));
    EXPECT_EQ(view.RegisterText(1), QString::number(machine.state.OrderAddress));
    EXPECT_EQ(view.RegisterText(2).toStdString(), OrderText(machine.state.OrderTank, 2));
    EXPECT_TRUE(view.RegisterText(3).startsWith(QString::fromStdString(IntegerText(machine.state.Accumulator[0]))));

    // The initial orders' letters read the orders under Initial Orders 1.
    rig.Action(QStringLiteral("Initial Orders 1"))->trigger();
    view.Follow();
    ExpectRowsMatchTheStore(view, machine.state, 1);
    rig.Action(QStringLiteral("Initial Orders 2"))->trigger();
    view.Follow();

    // One order that writes one even cell: that row, the odd row above it
    // whose long word reads it, and the old and new rows of the next order.
    // A first step, which writes no cell, takes the run's highlights away.
    MachineState& m = machine.state;
    m.Store[899] = MakeOrder(FunctionCode::A, 702, false);
    m.Store[900] = MakeOrder(FunctionCode::T, 700, false);
    m.Accumulator = {0x4000, 0, 0, 0};
    m.SequenceControlTank = 899;
    m.Resumable = true;
    rig.Controller().Session().StoreEdited();  // as a user's edit would
    rig.Controller().ConsoleCommand(&Console::SingleEP);
    ASSERT_FALSE(view.Model().ChangedRow(899));
    QSignalSpy spy(&view.Model(), &QAbstractItemModel::dataChanged);
    rig.Controller().ConsoleCommand(&Console::SingleEP);
    EXPECT_EQ(m.Store[700], 0x4000);
    EXPECT_EQ(RowsReported(spy), (std::set<int>{700, 701, 900, 901}));
    EXPECT_EQ(Cell(view, 700, StoreModel::kFractionColumn), QStringLiteral("0.250000"));
    EXPECT_EQ(view.Model().index(901, 1).data(Qt::BackgroundRole).isValid(), true) << "the next order's row";
    EXPECT_FALSE(view.Model().index(900, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(view.Model().index(700, 1).data(Qt::BackgroundRole), QVariant(StoreModel::ChangedColour()))
        << "the cell the step wrote";
}

TEST(StoreView, TypedCellsChangeTheStoreOnlyWhileTheMachineIsStopped) {
    WorkbenchRig rig;
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    StoreView& view = rig.main->Store();
    StoreModel& model = view.Model();
    MachineState& m = rig.Controller().Machine().state;
    m.Store[40] = kSandwichDigit;  // a long word's low half keeps its sandwich digit

    // The whole way a user takes: the cell's editor, typed into, Return.
    QTableView* table = view.Table();
    const QModelIndex order = model.index(41, StoreModel::kOrderColumn);
    table->scrollTo(order);
    table->setCurrentIndex(order);
    table->edit(order);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("T 100 D"));
    QTest::keyClick(editor, Qt::Key_Return);
    rig.Settle();
    EXPECT_EQ(m.Store[41], MakeOrder(FunctionCode::T, 100, true));
    EXPECT_EQ(Cell(view, 41, StoreModel::kOrderColumn), QStringLiteral("T 100 D"));

    struct Case {
        const char* text;
        int column;
        bool taken;
        std::int32_t word;  // the cell afterwards
        const char* messageHas;
    };
    const Case cases[] = {
        {"A5F", StoreModel::kIntegerColumn, true, kSandwichDigit | MakeOrder(FunctionCode::A, 5, false), ""},
        {"-3", StoreModel::kOrderColumn, true, kSandwichDigit | 0x1fffd, ""},
        {"65535", StoreModel::kIntegerColumn, true, kSandwichDigit | 0xffff, ""},
        {"-0.5", StoreModel::kFractionColumn, true, kSandwichDigit | 0x18000, ""},
        {"0.25", StoreModel::kFractionColumn, true, kSandwichDigit | 0x4000, ""},
        {"A 5 X", StoreModel::kOrderColumn, false, kSandwichDigit | 0x4000, "length letter F or D"},
        {"70000", StoreModel::kIntegerColumn, false, kSandwichDigit | 0x4000, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(model.setData(model.index(40, c.column), QString::fromLatin1(c.text), Qt::EditRole), c.taken);
        EXPECT_EQ(m.Store[40], c.word);
        EXPECT_TRUE(view.Message().contains(QString::fromLatin1(c.messageHas))) << view.Message().toStdString();
        if (c.taken) {
            EXPECT_TRUE(view.Message().isEmpty());
        }
    }
    EXPECT_EQ(Cell(view, 40, StoreModel::kIntegerColumn), QStringLiteral("16384"));
    EXPECT_EQ(Cell(view, 41, StoreModel::kLongColumn).toStdString(), FractionText(m.Store[41], m.Store[40], 0, 0, 11));

    // Running or loading, nothing is written.
    for (bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "running");
        if (loading) {
            m.Running = false;
            rig.New();
            rig.Controller().ConsoleCommand(&Console::Start);
            ASSERT_TRUE(rig.Controller().Machine().console.Loading());
        } else {
            m.Running = true;
        }
        const std::int32_t before = m.Store[900];
        EXPECT_FALSE(model.setData(model.index(900, StoreModel::kIntegerColumn), QStringLiteral("7"), Qt::EditRole));
        EXPECT_EQ(m.Store[900], before);
        EXPECT_TRUE(view.Message().contains(QStringLiteral("only while the machine is stopped")));
    }
}

// A refused entry of any length is quoted by its start, and no message,
// however long a word it holds, widens the window.
TEST(StoreView, ALongEntryNeitherFillsTheMessageNorWidensTheWindow) {
    WorkbenchRig rig;
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    StoreView& view = rig.main->Store();
    ASSERT_TRUE(view.isVisible());
    const QSize before = view.size();
    StoreModel& model = view.Model();

    const QString entry = QStringLiteral("7x") + QString(99998, QLatin1Char('7'));
    EXPECT_FALSE(model.setData(model.index(40, StoreModel::kIntegerColumn), entry, Qt::EditRole));
    rig.Settle();
    EXPECT_EQ(view.Message(), QStringLiteral("Cannot read \"7x777777777777777777\u2026\" as a number"));
    EXPECT_EQ(view.size(), before);

    view.ShowMessage(QString(5000, QLatin1Char('W')));
    rig.Settle();
    EXPECT_EQ(view.size(), before);
    EXPECT_LE(view.minimumSizeHint().width(), before.width());
}

TEST(StoreView, AMarginClickSetsABreakpointTheRunStopsAtAndTheMenuAWatch) {
    WorkbenchRig rig;
    test::OpenSampleTape(rig, "Squares.txt");
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    StoreView& view = rig.main->Store();
    Edsac& machine = rig.Controller().Machine();

    // Where does the program's loop run? A first run tells: the order it
    // stops on is within it, and the breakpoint goes a little before.
    test::StartAndRun(rig);
    ASSERT_EQ(machine.machine.LastStop(), StopReason::StopOrder);
    const int stopOrder = machine.state.OrderAddress;

    QTableView* table = view.Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      CellRect(view, stopOrder, StoreModel::kMarkColumn).center());
    EXPECT_TRUE(machine.machine.Points().Breakpoint(stopOrder));
    EXPECT_FALSE(view.Model().index(stopOrder, StoreModel::kMarkColumn).data(Qt::DecorationRole).isNull());
    // A click elsewhere in the row sets nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      CellRect(view, stopOrder + 1, StoreModel::kOrderColumn).center());
    EXPECT_FALSE(machine.machine.Points().Breakpoint(stopOrder + 1));

    test::StartAndRun(rig);
    EXPECT_EQ(machine.machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(machine.state.SequenceControlTank, stopOrder);
    // The stop told with the order there and the loop's last jump.
    const QString message = QStringLiteral("Breakpoint at %1: Z 0 F; jumped from 89 (E 132 F)").arg(stopOrder);
    EXPECT_EQ(rig.main->HintText(), message);
    EXPECT_EQ(view.Message(), message);
    EXPECT_EQ(view.Model().StopRow(), stopOrder);
    EXPECT_TRUE(rig.dialogs.shown.empty()) << "no box for a breakpoint";
    // Reset goes on from the breakpoint to the Z order.
    rig.Controller().ConsoleCommand(&Console::Reset);
    EXPECT_EQ(view.Model().StopRow(), -1);
    EXPECT_TRUE(view.Message().isEmpty()) << "the stop is over";
    EXPECT_TRUE(rig.main->HintText().isEmpty());
    for (int tick = 0; tick < 1000 && machine.state.Running; ++tick) rig.Controller().RunLoopTick();
    EXPECT_EQ(machine.machine.LastStop(), StopReason::StopOrder);

    // The second click clears it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      CellRect(view, stopOrder, StoreModel::kMarkColumn).center());
    EXPECT_FALSE(machine.machine.Points().Any());

    // The row's menu sets a watch: a cell the program writes.
    const int cell = 700;
    machine.state.Store[900] = MakeOrder(FunctionCode::U, cell, false);
    machine.state.Store[901] = MakeOrder(FunctionCode::Z, 0, false);
    machine.state.SequenceControlTank = 900;
    ChooseWatchFromTheRowMenu(view, cell);
    rig.Settle();
    ASSERT_TRUE(machine.machine.Points().Watch(cell));
    EXPECT_FALSE(machine.machine.Points().Breakpoint(cell));
    EXPECT_FALSE(view.Model().index(cell, StoreModel::kMarkColumn).data(Qt::DecorationRole).isNull());
    rig.Controller().ConsoleCommand(&Console::Reset);
    for (int tick = 0; tick < 10 && machine.state.Running; ++tick) rig.Controller().RunLoopTick();
    EXPECT_EQ(machine.machine.LastStop(), StopReason::Watch);
    EXPECT_EQ(rig.main->HintText(),
              QStringLiteral("Cell 700 written by the order at 900: U 700 F; jumped from 89 (E 132 F)"));
    EXPECT_EQ(view.Model().StopRow(), cell);
    EXPECT_TRUE(rig.dialogs.shown.empty());
}

// Its first showing puts the whole window on the screen; a later one
// leaves it where the user put it.
TEST(StoreView, ShowsFirstWhollyOnTheScreenAndThenWhereTheUserLeftIt) {
    WorkbenchRig rig;
    StoreView& view = rig.main->Store();
    ASSERT_FALSE(view.isVisible());
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    ASSERT_TRUE(view.isVisible());
    const QRect area = view.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(view.frameGeometry()))
        << view.frameGeometry().top() << " " << view.frameGeometry().bottom();
    EXPECT_EQ(view.frameGeometry().right(), area.right()) << "against the right edge";

    // A place the window can take whatever its fonts: a little larger than
    // the least its contents need.
    const QSize least = view.minimumSizeHint().expandedTo(view.minimumSize());
    const QRect moved(40, 50, least.width() + 24, least.height() + 16);
    ASSERT_TRUE(area.contains(moved));
    view.setGeometry(moved);
    ASSERT_EQ(view.geometry(), moved);
    view.hide();
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    EXPECT_EQ(view.geometry(), moved);
}

// Words line up in columns: the table and the registers are set in a
// monospaced face, as the editors are, whatever the desktop's fixed font.
TEST(StoreView, ShowsWordsAndRegistersInAMonospacedFace) {
    WorkbenchRig rig;
    StoreView& view = rig.main->Store();
    EXPECT_TRUE(IsMonospaced(view.Table()->font())) << QFontInfo(view.Table()->font()).family().toStdString();
    for (const char* name : {"laSequenceControl", "laLastOrder", "laOrderTank", "laAccumulator", "laMultiplier",
                             "laMultiplicand", "laTime"}) {
        const auto* value = view.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_TRUE(IsMonospaced(value->font())) << name;
    }
}

// A stop whose row is in sight leaves every row where it was, so a
// double-click aimed at a row while the machine ran edits that row and no
// other; a stop out of sight brings its row to the middle.
TEST(StoreView, AStopInSightLeavesTheRowsWhereTheUserAimedAtThem) {
    WorkbenchRig rig;
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    StoreView& view = rig.main->Store();
    StoreModel& model = view.Model();
    QTableView* table = view.Table();
    QWidget* viewport = table->viewport();
    DesktopController& controller = rig.Controller();
    Edsac& machine = controller.Machine();
    WriteCountingLoop(machine.state);
    view.Follow();
    const int stop = 66;
    auto runToTheBreakpoint = [&] {
        if (!machine.state.Running) controller.ConsoleCommand(&Console::Reset);
        for (int tick = 0; tick < 100 && machine.state.Running; ++tick) controller.RunLoopTick();
        rig.Settle();
        ASSERT_EQ(machine.machine.LastStop(), StopReason::Breakpoint);
        ASSERT_EQ(view.Model().StopRow(), stop);
    };
    auto rowRect = [&](int row, int column) { return table->visualRect(model.index(row, column)); };

    // The stop row a little below the top, where the middle is not.
    table->scrollTo(model.index(stop - 2, StoreModel::kAddressColumn), QAbstractItemView::PositionAtTop);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowRect(stop, StoreModel::kMarkColumn).center());
    ASSERT_TRUE(machine.machine.Points().Breakpoint(stop));

    // Out of sight: the row comes to the middle.
    table->scrollTo(model.index(600, StoreModel::kAddressColumn), QAbstractItemView::PositionAtTop);
    ASSERT_NO_FATAL_FAILURE(runToTheBreakpoint());
    const QRect middle = rowRect(stop, StoreModel::kAddressColumn);
    const int height = viewport->height();
    EXPECT_GE(middle.top(), height / 3) << "in the middle third";
    EXPECT_LE(middle.bottom(), height * 2 / 3) << "in the middle third";

    // In sight: where the user saw the rows while the machine ran is
    // where they are after the stop.
    table->scrollTo(model.index(stop - 2, StoreModel::kAddressColumn), QAbstractItemView::PositionAtTop);
    controller.ConsoleCommand(&Console::Reset);
    ASSERT_TRUE(machine.state.Running);
    struct Aim {
        int row;
        const char* typed;
    };
    const Aim aims[] = {{70, "5"}, {69, "-3"}, {67, "12"}, {72, "100"}, {65, "7"}};
    std::vector<QPoint> seen;
    for (const Aim& aim : aims) {
        seen.push_back(rowRect(aim.row, StoreModel::kIntegerColumn).center());
        ASSERT_TRUE(viewport->rect().contains(seen.back())) << aim.row;
    }
    const int stopRowTop = rowRect(stop, StoreModel::kAddressColumn).top();
    ASSERT_NO_FATAL_FAILURE(runToTheBreakpoint());
    EXPECT_EQ(rowRect(stop, StoreModel::kAddressColumn).top(), stopRowTop);

    for (std::size_t i = 0; i < std::size(aims); ++i) {
        const Aim& aim = aims[i];
        SCOPED_TRACE(aim.row);
        const std::array<std::int32_t, kStoreSize> before = machine.state.Store;
        DoubleClick(viewport, seen[i]);
        QLineEdit* editor = OpenEditor(*table);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(table->currentIndex().row(), aim.row);
        EXPECT_EQ(editor->text(), Cell(view, aim.row, StoreModel::kIntegerColumn));
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(aim.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        rig.Settle();
        EXPECT_EQ(Differences(before, machine.state.Store), std::vector<int>{aim.row});
        EXPECT_EQ(Cell(view, aim.row, StoreModel::kIntegerColumn), QString::fromLatin1(aim.typed));
    }
}

// A row with both a breakpoint and a watch: taking one off from the view
// leaves the other, in the margin and in the run. In the counting loop 66
// is an order and 70 the cell it writes.
TEST(StoreView, TakingOneMarkOffARowKeepsTheOther) {
    struct Case {
        const char* name;
        int row;
        bool breakpointOff;  // from the margin; else the watch, from the menu
        StopReason stop;
        const char* message;
    };
    const Case cases[] = {
        {"the breakpoint off a watched cell", 70, true, StopReason::Watch,
         "Cell 70 written by the order at 66: T 70 F"},
        {"the watch off a breakpoint's cell", 66, false, StopReason::Breakpoint, "Breakpoint at 66: T 70 F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchRig rig;
        rig.main->MachineMenu().OpenStore();
        rig.Settle();
        StoreView& view = rig.main->Store();
        QTableView* table = view.Table();
        DesktopController& controller = rig.Controller();
        Edsac& machine = controller.Machine();
        const StopPoints& points = machine.machine.Points();
        WriteCountingLoop(machine.state);
        view.Follow();
        auto clickMargin = [&] {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              CellRect(view, c.row, StoreModel::kMarkColumn).center());
        };
        auto toggleWatchFromTheMenu = [&] {
            ChooseWatchFromTheRowMenu(view, c.row);
            rig.Settle();
        };
        auto mark = [&](int row) {
            return qvariant_cast<QIcon>(view.Model().index(row, StoreModel::kMarkColumn).data(Qt::DecorationRole))
                .cacheKey();
        };
        // Rows marked with one kind alone, to compare the margin with.
        const int breakpointOnly = 900, watchOnly = 901;
        view.Model().ToggleBreakpoint(breakpointOnly);
        view.Model().ToggleWatch(watchOnly);

        clickMargin();
        toggleWatchFromTheMenu();
        ASSERT_TRUE(points.Breakpoint(c.row) && points.Watch(c.row));
        if (c.breakpointOff)
            clickMargin();
        else
            toggleWatchFromTheMenu();
        EXPECT_EQ(points.Breakpoint(c.row), !c.breakpointOff);
        EXPECT_EQ(points.Watch(c.row), c.breakpointOff);
        EXPECT_EQ(mark(c.row), mark(c.breakpointOff ? watchOnly : breakpointOnly)) << "the margin shows the one kept";

        controller.ConsoleCommand(&Console::Reset);
        for (int tick = 0; tick < 100 && machine.state.Running; ++tick) controller.RunLoopTick();
        EXPECT_EQ(machine.machine.LastStop(), c.stop);
        EXPECT_EQ(view.Message(), QString::fromLatin1(c.message));
    }
}

// Every state of a row's marks reads apart in the margin, and a mark turned
// off keeps its form, hollow and grey: the watch's ring as the breakpoint's
// dot.
TEST(StoreView, TheMarginShowsEachMarkInForceOrTurnedOff) {
    WorkbenchRig rig;
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    StoreView& view = rig.main->Store();
    DesktopController& controller = rig.Controller();
    struct Case {
        const char* name;
        int row;
        UserStopPoints::Kind kind;
        bool set;
        bool enabled;
    };
    const Case cases[] = {
        {"none", 100, UserStopPoints::kWatch, false, true},
        {"a watch", 101, UserStopPoints::kWatch, true, true},
        {"a watch turned off", 102, UserStopPoints::kWatch, true, false},
        {"a breakpoint", 103, UserStopPoints::kBreakpoint, true, true},
        {"a breakpoint turned off", 104, UserStopPoints::kBreakpoint, true, false},
    };
    std::vector<QImage> margins;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.set) controller.Session().SetStopPoint(c.row, c.kind, true);
        if (!c.enabled) controller.Session().SetStopPointEnabled(c.row, c.kind, false);
        rig.Settle();
        const QIcon icon =
            qvariant_cast<QIcon>(view.Model().index(c.row, StoreModel::kMarkColumn).data(Qt::DecorationRole));
        EXPECT_EQ(icon.isNull(), !c.set);
        margins.push_back(icon.isNull() ? QImage() : icon.pixmap(12, 12).toImage());
        for (std::size_t before = 0; before + 1 < margins.size(); ++before)
            EXPECT_NE(margins.back(), margins[before]) << "reads as " << cases[before].name;
        if (c.set && !c.enabled) {
            // Drawn, and grey wherever it is drawn.
            const QImage& image = margins.back();
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (pixel.alpha() == 0) continue;
                    ++drawn;
                    EXPECT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue()) << x << "," << y;
                }
            EXPECT_GT(drawn, 0);
        }
    }
}

// A tape line's breakpoint marks the cells its line gave, with the line's
// bar, in force or turned off, and a click there takes it off the line.
TEST(StoreView, ALinesBreakpointIsMarkedAtItsCellInForceOrTurnedOff) {
    WorkbenchRig rig;
    TfmEdit* editor = rig.New();
    WorkbenchRig::Type(editor, QStringLiteral("T64K\nGK\nT16@\nA13@\nZF\nEZPF\n"));
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    test::StartAndRun(rig);
    StoreView& view = rig.main->Store();
    DebugSession& session = rig.Controller().Session();
    const auto program = reinterpret_cast<ProgramId>(editor);
    const auto margin = [&] {
        rig.Settle();
        const QIcon icon =
            qvariant_cast<QIcon>(view.Model().index(65, StoreModel::kMarkColumn).data(Qt::DecorationRole));
        return icon.isNull() ? QImage() : icon.pixmap(12, 12).toImage();
    };
    const QImage none = margin();
    ASSERT_EQ(session.SetLineBreakpoint(program, 3, true), std::optional<int>(3));
    const QImage inForce = margin();
    session.SetLineBreakpointEnabled(program, 3, false);
    const QImage off = margin();
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(inForce.isNull());
    EXPECT_FALSE(off.isNull()) << "turned off, still marked";
    EXPECT_NE(inForce, off);
    const QString hint = view.Model().index(65, StoreModel::kMarkColumn).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(hint.contains(QStringLiteral("turned off"))) << hint.toStdString();
    view.Model().ToggleBreakpoint(65);
    EXPECT_TRUE(session.LineBreakpointsOf(program).empty()) << "the click takes it off the line";
    EXPECT_TRUE(margin().isNull());
}

}  // namespace
}  // namespace edsac
