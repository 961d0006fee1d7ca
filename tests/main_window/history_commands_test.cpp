// Time travel as the user meets it in the workbench: Step Back and Run Back
// in the Edsac menu and on tool buttons, offered only while the machine is
// stopped with history; every window (the output pane, the store view and
// its history bar, the status bar) showing the machine where they took it;
// "Who wrote this?" from the store view's row menu; and no shortcut of the
// program's claimed twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <vector>

#include "machine_run_rig.h"
#include "main_window_rig.h"
#include "store_view/history_bar.h"
#include "store_view/store_model.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// Prints Q five times, counting down in 77 (rewritten each time round by
// the order at 67, tape line 6), then stops.
const QString kCountdown = QStringLiteral(
    "T64K\nGK\nT16@\nA13@\nS14@\nT13@\nO15@\nA13@\nT18@\nA6@\nA17@\nT6@\nA13@\nE0@\nZF\nP2F\nPD\nQF\nPF\nP1F\nEZPF\n");

struct Rig {
    explicit Rig(const QString& tape = kCountdown) {
        editor = w.New();
        WorkbenchRig::Type(editor, tape);
        w.main->MachineMenu().OpenStore();
        w.Settle();
        // Neither class has a meta-object of its own: found by name.
        store = static_cast<StoreView*>(w.main->findChild<QWidget*>(QStringLiteral("fmStore")));
        bar = static_cast<HistoryBar*>(store->findChild<QWidget*>(QStringLiteral("HistoryBar")));
    }
    Edsac& M() { return w.Controller().Machine(); }
    QString Pane() const {
        return w.main->EdsacForm().findChild<QPlainTextEdit*>(QStringLiteral("memoEdsacOutput"))->toPlainText();
    }
    QString Paper() { return QString::fromStdString(M().teleprinter.OutputText()); }
    QToolButton* Button(const char* name) const { return w.main->findChild<QToolButton*>(QLatin1String(name)); }
    // The store view's row menu, as a user opens it, with its item picked.
    void ChooseFromRowMenu(int row, const QString& item) {
        bool found = false;
        QTimer::singleShot(0, [&found, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == item && a->isEnabled()) {
                    found = true;
                    a->trigger();
                }
            menu->close();
        });
        QTableView* table = store->Table();
        const QModelIndex index = store->Model().index(row, StoreModel::kOrderColumn);
        table->scrollTo(index);
        emit table->customContextMenuRequested(table->visualRect(index).center());
        w.Settle();
        EXPECT_TRUE(found) << item.toStdString() << " not offered";
    }
    WorkbenchRig w;
    TfmEdit* editor = nullptr;
    StoreView* store = nullptr;
    HistoryBar* bar = nullptr;
};

TEST(HistoryCommands, StepBackAndRunBackAreOfferedOnlyWhenStoppedWithHistoryAndMoveEveryWindowBack) {
    Rig rig;
    ASSERT_NE(rig.store, nullptr);
    ASSERT_NE(rig.bar, nullptr);
    const auto offered = [&rig] {
        const bool step = rig.w.Enabled("Step Back");
        EXPECT_EQ(rig.w.Enabled("Run Back"), step);
        EXPECT_EQ(rig.Button("sbStepBack")->isEnabled(), step);
        EXPECT_EQ(rig.Button("sbRunBack")->isEnabled(), step);
        return step;
    };
    EXPECT_FALSE(offered()) << "nothing run yet";
    EXPECT_FALSE(rig.bar->Slider()->isEnabled());

    DesktopController& c = rig.w.Controller();
    c.ConsoleCommand(&Console::Start);
    for (int i = 0; i < 1000 && rig.M().console.Loading(); ++i) c.LoaderTick();
    c.RunLoopTick();
    rig.w.Settle();
    ASSERT_TRUE(rig.M().state.Running);
    EXPECT_FALSE(offered()) << "running";
    for (int tick = 0; tick < 1000 && rig.M().state.Running; ++tick) c.RunLoopTick();
    rig.w.Settle();
    ASSERT_EQ(rig.Paper(), QStringLiteral("QQQQQ"));
    const std::uint64_t end = rig.M().console.OrdersObeyed();
    EXPECT_TRUE(offered());
    EXPECT_TRUE(rig.bar->Slider()->isEnabled());
    EXPECT_EQ(rig.bar->StartText(), QStringLiteral("History from order 0"));
    EXPECT_TRUE(rig.bar->PositionText().startsWith(QStringLiteral("Order %1 of %1   ").arg(HistoryBar::Orders(end))))
        << rig.bar->PositionText().toStdString();

    // Back through the last time round, by the menu and by the button,
    // until the last Q printed is taken off the paper.
    int steps = 0;
    while (rig.Paper() == QStringLiteral("QQQQQ") && steps < 20) {
        if (steps % 2)
            rig.w.Action(QStringLiteral("Step Back"))->trigger();
        else
            rig.Button("sbStepBack")->click();
        rig.w.Settle();
        ++steps;
        EXPECT_EQ(rig.M().console.OrdersObeyed(), end - static_cast<std::uint64_t>(steps));
    }
    EXPECT_EQ(rig.Paper(), QStringLiteral("QQQQ"));
    EXPECT_EQ(rig.Pane(), rig.Paper()) << "the output pane is cut back with the paper";
    EXPECT_EQ(rig.M().state.OrderAddress, 67);
    // The O order that printed it is the next.
    EXPECT_EQ(rig.M().state.SequenceControlTank, 68);
    EXPECT_EQ(rig.store->RegisterText(0), QStringLiteral("68"));
    EXPECT_EQ(rig.store->Model().data(rig.store->Model().index(77, StoreModel::kIntegerColumn), Qt::DisplayRole),
              QStringLiteral("-1"));
    EXPECT_TRUE(rig.bar->PositionText().startsWith(
        QStringLiteral("Order %1 of %2   ").arg(HistoryBar::Orders(end - steps), HistoryBar::Orders(end))));
    const QString told = rig.w.main->HintText();
    EXPECT_TRUE(told.startsWith(QStringLiteral("At order %1 of %2; next order at 68: O 79 F")
                                    .arg(HistoryBar::Orders(end - steps), HistoryBar::Orders(end))))
        << told.toStdString();
    EXPECT_EQ(rig.store->Message(), told);

    // Run Back with a breakpoint on the loop's top: the time round before.
    c.Session().SetStopPoint(65, UserStopPoints::kBreakpoint, true);
    rig.Button("sbRunBack")->click();
    rig.w.Settle();
    EXPECT_EQ(rig.M().state.SequenceControlTank, 65);
    EXPECT_EQ(rig.Paper(), QStringLiteral("QQQQ"));
    EXPECT_EQ(rig.Pane(), rig.Paper());
    EXPECT_EQ(rig.store->Model().StopRow(), 65);
    EXPECT_TRUE(rig.w.main->HintText().startsWith(QStringLiteral("Run Back to order ")));
    rig.w.Action(QStringLiteral("Run Back"))->trigger();
    rig.w.Settle();
    EXPECT_EQ(rig.Paper(), QStringLiteral("QQQ"));
    EXPECT_EQ(rig.Pane(), rig.Paper());

    // The slider takes the machine to the start, and back to the end.
    rig.bar->Slider()->setValue(0);
    rig.w.Settle();
    EXPECT_EQ(rig.M().console.OrdersObeyed(), 0u);
    EXPECT_EQ(rig.Pane(), QString());
    EXPECT_FALSE(offered()) << "nothing before the start";
    rig.bar->Slider()->setValue(rig.bar->Slider()->maximum());
    rig.w.Settle();
    EXPECT_EQ(rig.M().console.OrdersObeyed(), end);
    EXPECT_EQ(rig.Pane(), QStringLiteral("QQQQQ"));
}

// The tape counts the bytes of a UTF-8 comment, the editor its characters:
// the writer's order is selected, not the bytes' count of characters.
TEST(HistoryCommands, WhoWroteThisSelectsTheWritersOrderAfterANonAsciiComment) {
    struct Case {
        const char* comment;
    };
    const Case cases[] = {{"[é]"}, {"[θ count]"}, {"[€ 𝜃]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        QString tape = kCountdown;
        const QString writer = QStringLiteral("\nT13@\n");
        tape.replace(tape.indexOf(writer), writer.size(),
                     QStringLiteral("\n") + QString::fromUtf8(c.comment) + QStringLiteral("T13@\n"));
        Rig rig(tape);
        test::StartAndRun(rig.w);
        rig.w.Settle();
        ASSERT_EQ(rig.Paper(), QStringLiteral("QQQQQ"));
        rig.ChooseFromRowMenu(77, QStringLiteral("Who wrote this?"));
        const QTextCursor selected = rig.editor->EditMemo->textCursor();
        EXPECT_EQ(selected.block().blockNumber(), 5);
        EXPECT_EQ(selected.selectedText(), QStringLiteral("T13@"));
    }
}

TEST(HistoryCommands, WhoWroteThisFromTheRowMenuGoesToTheWriterAndSelectsItsTapeLine) {
    Rig rig;
    test::StartAndRun(rig.w);
    rig.w.Settle();
    ASSERT_EQ(rig.Paper(), QStringLiteral("QQQQQ"));
    const std::uint64_t end = rig.M().console.OrdersObeyed();

    std::uint64_t previous = end;
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        rig.ChooseFromRowMenu(77, QStringLiteral("Who wrote this?"));
        const std::uint64_t at = rig.M().console.OrdersObeyed();
        EXPECT_LT(at, previous);
        previous = at;
        EXPECT_EQ(rig.M().state.OrderAddress, 67);
        const QString told = rig.w.main->HintText();
        EXPECT_TRUE(told.startsWith(
            QStringLiteral("Cell 77 was written at order %1 by the order at 67: T 77 F").arg(HistoryBar::Orders(at))))
            << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("(tape line 6)"))) << told.toStdString();
        EXPECT_EQ(rig.store->Message(), told);
        EXPECT_TRUE(rig.store->Model().ChangedRow(77)) << "the cell the writer changed is marked";
        // The editor shows the writer's line selected.
        const QTextCursor selected = rig.editor->EditMemo->textCursor();
        EXPECT_EQ(selected.block().blockNumber(), 5);
        EXPECT_EQ(selected.selectedText(), QStringLiteral("T13@"));
    }
    EXPECT_EQ(rig.Pane(), rig.Paper());

    // A change back in time: the status bar says the future went.
    rig.w.Controller().Dial(1);
    rig.w.Settle();
    const QString dropped = QStringLiteral("History after order %1 discarded").arg(HistoryBar::Orders(previous));
    EXPECT_EQ(rig.w.main->HintText(), dropped);
    const auto* notice = rig.w.main->findChild<QLabel*>(QStringLiteral("laNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isHidden()) << "the notice is the status bar's message: told once, not twice side by side";
    // The run it set going stops: the stop is told, and the notice is still
    // there to read beside it, in the status bar and in the store view.
    for (int tick = 0; tick < 1000 && rig.M().state.Running; ++tick) rig.w.Controller().RunLoopTick();
    rig.w.Settle();
    const QString stop = rig.w.Controller().StopMessage();
    ASSERT_TRUE(stop.startsWith(QStringLiteral("Stopped at 76: Z 0 F"))) << stop.toStdString();
    EXPECT_EQ(rig.w.main->HintText(), stop);
    EXPECT_EQ(notice->text(), dropped);
    EXPECT_FALSE(notice->isHidden()) << "beside the stop";
    EXPECT_EQ(rig.store->Message(), stop + QLatin1Char('\n') + dropped);
    // The next command's notice replaces it; one with none clears it.
    rig.Button("sbStepBack")->click();
    rig.w.Settle();
    EXPECT_TRUE(notice->text().isEmpty());
}

// The answer keeps the cell asked about in sight: beside the program's
// next order, after the writer, when the program wrote it, and also when the initial orders wrote it as
// they loaded the tape, their rows being far away at the top of the store.
TEST(HistoryCommands, WhoWroteThisKeepsTheCellAskedAboutInSight) {
    struct Case {
        const char* name;
        int cell;
        int next;  // the program's next order, after its writer; -1 for none
        const char* line;
    };
    const Case cases[] = {
        {"written by the program", 77, 68, "(tape line 6)"},
        {"written while the tape was loading", 79, -1, "(loading tape line 18)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        test::StartAndRun(rig.w);
        rig.w.Settle();
        QTableView* table = rig.store->Table();
        const auto inSight = [&](int row) {
            const QRect rect = table->visualRect(rig.store->Model().index(row, StoreModel::kAddressColumn));
            return table->viewport()->rect().contains(rect);
        };
        table->scrollTo(rig.store->Model().index(c.cell, StoreModel::kAddressColumn),
                        QAbstractItemView::PositionAtCenter);
        ASSERT_TRUE(inSight(c.cell));
        ASSERT_FALSE(inSight(0)) << "the window shows the top of the store with the cell";
        rig.ChooseFromRowMenu(c.cell, QStringLiteral("Who wrote this?"));
        EXPECT_TRUE(rig.w.main->HintText().endsWith(QLatin1String(c.line))) << rig.w.main->HintText().toStdString();
        EXPECT_TRUE(inSight(c.cell));
        if (c.next >= 0) {
            EXPECT_EQ(rig.M().state.SequenceControlTank, c.next);
            EXPECT_TRUE(inSight(c.next)) << "followed, as at every stop";
        }
    }
}

// Every key that a command or shortcut of the program claims is claimed
// once where it acts: the menus', the tool buttons' (which share their
// commands' keys and do not claim them again) and the windows' own
// shortcuts. A key may act in two windows of its own (an editor's Go to
// Address and the store view's), never twice in one nor beside one that
// acts everywhere.
TEST(HistoryCommands, NoShortcutIsClaimedTwice) {
    Rig rig;
    struct Claim {
        QString who;
        const QWidget* window;  // null: the whole application
    };
    std::map<QString, std::vector<Claim>> owners;
    const auto windowOf = [](QObject* parent, Qt::ShortcutContext context) -> const QWidget* {
        auto* widget = qobject_cast<QWidget*>(parent);
        return context == Qt::ApplicationShortcut || !widget ? nullptr : widget->window();
    };
    for (QAction* a : rig.w.main->findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts())
            owners[key.toString()].push_back({a->text(), windowOf(a->parent(), a->shortcutContext())});
    for (QShortcut* s : rig.w.main->findChildren<QShortcut*>())
        for (const QKeySequence& key : s->keys())
            owners[key.toString()].push_back({s->objectName(), windowOf(s->parent(), s->context())});
    for (const auto& [key, claims] : owners)
        for (std::size_t i = 0; i < claims.size(); ++i)
            for (std::size_t j = i + 1; j < claims.size(); ++j)
                EXPECT_TRUE(claims[i].window && claims[j].window && claims[i].window != claims[j].window)
                    << key.toStdString() << ": " << claims[i].who.toStdString() << ", " << claims[j].who.toStdString();
    EXPECT_EQ(owners.count(QStringLiteral("Ctrl+Shift+B")), 1u);
    EXPECT_EQ(owners.count(QStringLiteral("Ctrl+Shift+K")), 1u);
    EXPECT_EQ(owners[QStringLiteral("Ctrl+G")].size(), 2u) << "the store view's and one editor window's";
}

// A Step Back tells many notices (the history, the clock, the paper, the
// stop); the menus, which walk every command's state, follow them once,
// by the menu and by the button alike, and show the state it left.
TEST(HistoryCommands, AStepBackRefreshesTheMenusOnce) {
    Rig rig;
    DesktopController& c = rig.w.Controller();
    c.ConsoleCommand(&Console::Start);
    for (int i = 0; i < 1000 && rig.M().console.Loading(); ++i) c.LoaderTick();
    for (int tick = 0; tick < 1000 && (rig.M().state.Running || tick == 0); ++tick) c.RunLoopTick();
    rig.w.Settle();
    ASSERT_EQ(rig.Paper(), QStringLiteral("QQQQQ"));

    struct Way {
        const char* name;
        std::function<void()> stepBack;
    };
    const Way ways[] = {
        {"menu", [&rig] { rig.w.Action(QStringLiteral("Step Back"))->trigger(); }},
        {"button", [&rig] { rig.Button("sbStepBack")->click(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::uint64_t before = rig.M().console.OrdersObeyed();
        // Counted around the command alone: the run loop's timer, which
        // refreshes the clock, must not fire in between.
        const int refreshes = rig.w.main->MenuRefreshes();
        way.stepBack();
        const int made = rig.w.main->MenuRefreshes() - refreshes;
        rig.w.Settle();
        ASSERT_EQ(rig.M().console.OrdersObeyed(), before - 1);
        EXPECT_EQ(made, 1);
        EXPECT_TRUE(rig.w.Enabled("Step Back"));
        EXPECT_TRUE(rig.Button("sbStepBack")->isEnabled());
    }
}

}  // namespace
}  // namespace edsac
