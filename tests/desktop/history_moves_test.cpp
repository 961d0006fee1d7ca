// Time travel through the desktop controller, with no window: Step Back,
// Run Back and a jump land on exactly the machine and paper that a fresh
// run stopped at that order has; "Who wrote this?" finds the order that
// last wrote a cell a loop keeps rewriting, and the write before it when
// asked again; a change made back in time drops the future and says so;
// the moves are offered only while the machine is stopped with history.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../session/countdown_tape.h"
#include "../support/text_program.h"
#include "desktop/desktop_controller.h"
#include "options/user_options.h"

namespace edsac {
namespace {

using test::TextProgram;

// The countdown of the session's tests; besides its counter, the order at
// 73 rewrites the order at 70 each time round.
using test::kCountdown;
using test::kCounter;
using test::kCounterWriter;
using test::kLoopTop;
constexpr int kSelfModified = 70;
constexpr int kSelfModifier = 73;

struct Rig {
    Rig() : settings(PreferenceDefaults()), controller(settings), program(kCountdown) {
        controller.RunTimer()->stop();
        controller.PowerOn();
        // Snapshots a few dozen orders apart: every move restores one and
        // replays from it, as in a long run.
        controller.Session().Past().SetSnapshotInterval(37);
        controller.SetProgramSource(&program);
        controller.SetProgram(QStringLiteral("countdown"));
    }
    Edsac& M() { return controller.Machine(); }
    DebugSession& H() { return controller.Session(); }
    void Start() {
        controller.ConsoleCommand(&Console::Start);
        for (int i = 0; i < 1000 && M().console.Loading(); ++i) controller.LoaderTick();
    }
    void RunUntilStopped() {
        for (int tick = 0; tick < 1000 && M().state.Running; ++tick) controller.RunLoopTick();
        controller.RunTimer()->stop();
    }
    // Loaded and run to its Z.
    void Run() {
        Start();
        RunUntilStopped();
    }
    UserOptions settings;
    DesktopController controller;
    TextProgram program;
};

// What a fresh machine has after exactly `orders` orders: the same tape
// started and stepped by Single E.P. from where the run loop's order limit
// left it, so that it stands at rest as a move leaves the machine.
struct Seen {
    MachineState state;
    std::string paper;
    std::int32_t tapePosition = 0;
};

Seen Look(Edsac& m) { return {m.state, m.teleprinter.OutputText(), m.tape.TapePosition()}; }

Seen FreshAt(std::uint64_t orders) {
    Rig fresh;
    fresh.M().console.SetOrderLimit(orders);
    fresh.Start();
    for (int tick = 0; tick < 1000 && !fresh.M().console.OrderLimitReached() && fresh.M().state.Running; ++tick)
        fresh.controller.RunLoopTick();
    EXPECT_EQ(fresh.M().console.OrdersObeyed(), orders);
    return Look(fresh.M());
}

// The machine as the program left it, but for the flags that say how it
// stands stopped.
void ExpectSameMachine(const Seen& back, const Seen& fresh) {
    EXPECT_EQ(back.state.Store, fresh.state.Store);
    EXPECT_EQ(back.state.SequenceControlTank, fresh.state.SequenceControlTank);
    EXPECT_EQ(back.state.OrderAddress, fresh.state.OrderAddress);
    EXPECT_EQ(back.state.OrderTank, fresh.state.OrderTank);
    EXPECT_EQ(back.state.Accumulator, fresh.state.Accumulator);
    EXPECT_EQ(back.state.Multiplier, fresh.state.Multiplier);
    EXPECT_EQ(back.state.Multiplicand, fresh.state.Multiplicand);
    EXPECT_EQ(back.state.SimTime, fresh.state.SimTime);
    EXPECT_EQ(back.state.LastJumpFrom, fresh.state.LastJumpFrom);
    EXPECT_EQ(back.paper, fresh.paper);
    EXPECT_EQ(back.tapePosition, fresh.tapePosition);
}

// What the windows hear after a move: what a stop tells them.
struct Heard {
    explicit Heard(DesktopController& c)
        : paper(&c, &DesktopController::paperChanged), rest(&c, &DesktopController::cameToRest),
          machine(&c, &DesktopController::machineChanged), told(&c, &DesktopController::stopAnnounced) {}
    QSignalSpy paper, rest, machine, told;
    QString Told() const { return told.isEmpty() ? QString() : told.last().at(0).toString(); }
};

TEST(HistoryControl, StepBackAndAJumpLandOnTheMachineAndPaperOfAFreshRunStoppedThere) {
    Rig rig;
    rig.Run();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
    const std::uint64_t end = rig.M().console.OrdersObeyed();
    ASSERT_EQ(rig.H().Last(), end);
    EXPECT_EQ(rig.M().teleprinter.OutputText(), "QQQQQ");

    // Back one order from the stop, then step by step, then a jump into
    // the middle of the run, and one into the initial orders' loading.
    Heard heard(rig.controller);
    ASSERT_TRUE(rig.H().StepBack());
    EXPECT_EQ(rig.H().Position(), end - 1);
    ExpectSameMachine(Look(rig.M()), FreshAt(end - 1));
    EXPECT_FALSE(rig.M().state.Running);
    EXPECT_EQ(heard.rest.count(), 1);
    EXPECT_GE(heard.paper.count(), 1);
    EXPECT_GE(heard.machine.count(), 1);
    EXPECT_EQ(heard.Told().toStdString(),
              "At order " + std::to_string(end - 1) + " of " + std::to_string(end) + "; next order at 76: Z 0 F");
    // The editor's running line follows the move, as after a stop.
    EXPECT_EQ(rig.controller.Session().RunningLineNow().address, 76);
    EXPECT_TRUE(rig.controller.Session().RunningLineNow().Valid());
    // The order before it (E at 75) is marked as what changed: the next
    // order, the last order and the order tank.
    EXPECT_TRUE(rig.controller.Session().Changes().Register(RegisterId::kNextOrder));
    EXPECT_FALSE(rig.controller.Session().Changes().cells.any());

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.H().StepBack());
    ExpectSameMachine(Look(rig.M()), FreshAt(end - 5));
    // Single E.P. back in time steps through the run as it was and keeps
    // the orders after it.
    rig.controller.ConsoleCommand(&Console::SingleEP);
    ExpectSameMachine(Look(rig.M()), FreshAt(end - 4));
    EXPECT_EQ(rig.H().Last(), end);
    ASSERT_TRUE(rig.H().StepBack());

    const std::uint64_t middle = end - 20;
    ASSERT_TRUE(rig.H().GoTo(middle));
    ExpectSameMachine(Look(rig.M()), FreshAt(middle));
    EXPECT_LT(rig.M().teleprinter.OutputText().size(), 5u) << "the paper is cut back";
    EXPECT_EQ(rig.controller.Session().RunningLineNow().address, rig.M().state.SequenceControlTank & (kStoreSize - 1));

    ASSERT_TRUE(rig.H().GoTo(rig.H().First() + 10));
    ExpectSameMachine(Look(rig.M()), FreshAt(rig.H().First() + 10));
    EXPECT_EQ(rig.M().teleprinter.OutputText(), "");

    // And forward again to the stop: the run's end, as it was.
    const Seen atEnd = FreshAt(end);
    ASSERT_TRUE(rig.H().GoTo(end));
    ExpectSameMachine(Look(rig.M()), atEnd);
    EXPECT_TRUE(heard.Told().startsWith(QStringLiteral("At order %1 of %1: Stopped at 76: Z 0 F").arg(end)))
        << heard.Told().toStdString();
    EXPECT_EQ(rig.H().Last(), end) << "moving back and forth keeps the future";
}

TEST(HistoryControl, RunBackGoesToEachEarlierBreakpointStopThenToTheStart) {
    Rig rig;
    rig.Run();
    const std::uint64_t end = rig.M().console.OrdersObeyed();
    // Set after the run: Run Back finds where it would have stopped.
    rig.controller.Session().SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);

    // A fresh run with the breakpoint stops at each time round in turn:
    // the order counts of those stops, the last one first.
    std::vector<std::uint64_t> stops;
    {
        Rig fresh;
        fresh.controller.Session().SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);
        fresh.Start();
        fresh.RunUntilStopped();
        while (fresh.M().machine.LastStop() == StopReason::Breakpoint) {
            stops.insert(stops.begin(), fresh.M().console.OrdersObeyed());
            fresh.controller.ConsoleCommand(&Console::Reset);
            fresh.RunUntilStopped();
        }
    }
    ASSERT_EQ(stops.size(), 5u);

    Heard heard(rig.controller);
    for (const std::uint64_t stop : stops) {
        SCOPED_TRACE(stop);
        ASSERT_TRUE(rig.H().RunBack());
        EXPECT_EQ(rig.H().Position(), stop);
        ExpectSameMachine(Look(rig.M()), FreshAt(stop));
        EXPECT_EQ(rig.M().state.SequenceControlTank, kLoopTop);
        EXPECT_EQ(rig.controller.Session().StopRow(), kLoopTop);
        EXPECT_TRUE(heard.Told().startsWith(QStringLiteral("Run Back to order %1: Breakpoint at 65: A 77 F").arg(stop)))
            << heard.Told().toStdString();
    }
    // No stop before the first: the start of the history.
    ASSERT_TRUE(rig.H().RunBack());
    EXPECT_EQ(rig.H().Position(), rig.H().First());
    EXPECT_TRUE(heard.Told().startsWith(QStringLiteral("Run Back: at order 0, the start of the history")))
        << heard.Told().toStdString();
    EXPECT_FALSE(rig.H().CanGoBack());
    EXPECT_FALSE(rig.H().RunBack());

    // Going on from a breakpoint reached back in time obeys its order.
    ASSERT_TRUE(rig.H().GoTo(end));
    ASSERT_TRUE(rig.H().RunBack());
    rig.controller.Session().SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, false);
    rig.controller.ConsoleCommand(&Console::Reset);
    rig.RunUntilStopped();
    EXPECT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
    EXPECT_EQ(rig.M().teleprinter.OutputText(), "QQQQQ");
}

TEST(HistoryControl, WhoWroteThisGoesToTheLastWriteAndAskedAgainToTheOneBefore) {
    struct Case {
        int cell, writer;
        const char* tapeLine;  // of the writer, from 1
    };
    const Case cases[] = {
        {kCounter, kCounterWriter, "tape line 6"},
        {kSelfModified, kSelfModifier, "tape line 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Rig rig;
        rig.Run();
        const std::int32_t last = rig.M().state.Store[c.cell];
        std::vector<std::uint64_t> writes;
        std::vector<std::int32_t> words;
        Heard heard(rig.controller);
        std::vector<TapeSpan> lines;
        QObject::connect(&rig.controller, &DesktopController::writerLine,
                         [&lines](const TapeSpan& s) { lines.push_back(s); });
        for (int time = 0; time < 5; ++time) {
            ASSERT_TRUE(rig.H().WhoWrote(c.cell)) << time;
            // Just after the writer: it is the last order obeyed, and the
            // cell holds what it wrote.
            EXPECT_EQ(rig.M().state.OrderAddress, c.writer);
            EXPECT_TRUE(rig.controller.Session().Changes().Cell(c.cell));
            writes.push_back(rig.H().Position());
            words.push_back(rig.M().state.Store[c.cell]);
            ExpectSameMachine(Look(rig.M()), FreshAt(writes.back()));
            EXPECT_TRUE(heard.Told().startsWith(QStringLiteral("Cell %1 was written at order %2 by the order at %3: ")
                                                    .arg(c.cell)
                                                    .arg(writes.back())
                                                    .arg(c.writer)))
                << heard.Told().toStdString();
            EXPECT_TRUE(heard.Told().endsWith(QStringLiteral("(%1)").arg(QLatin1String(c.tapeLine))))
                << heard.Told().toStdString();
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(time + 1));
            EXPECT_EQ(lines.back().line + 1, QString::fromLatin1(c.tapeLine).section(QLatin1Char(' '), 2).toInt());
        }
        EXPECT_EQ(words.front(), last) << "the last write made the word the run ended with";
        for (std::size_t i = 1; i < writes.size(); ++i) {
            EXPECT_LT(writes[i], writes[i - 1]);
            EXPECT_NE(words[i], words[i - 1]);
        }
        // Before the five writes of the loop there is only the load, which
        // the initial orders made: it too is found, then nothing more.
        ASSERT_TRUE(rig.H().WhoWrote(c.cell));
        EXPECT_LT(rig.M().state.OrderAddress, 41) << "an order of the initial orders placed it";
        EXPECT_TRUE(heard.Told().endsWith(QStringLiteral("(loading tape line %1)").arg(c.cell - 64 + 3)))
            << heard.Told().toStdString();
        const std::uint64_t loaded = rig.H().Position();
        QSignalSpy told(&rig.controller, &DesktopController::told);
        EXPECT_FALSE(rig.H().WhoWrote(c.cell));
        EXPECT_EQ(rig.H().Position(), loaded) << "nothing found moves nothing";
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.last().at(0).toString(),
                  QStringLiteral("No earlier order in the history wrote cell %1").arg(c.cell));
    }
}

TEST(HistoryControl, AChangeMadeBackInTimeDropsTheFutureAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> change;
    };
    const Case cases[] = {
        {"a cell edited",
         [](Rig& rig) {
             rig.M().state.Store[kCounter] = 0;
             rig.controller.Session().StoreEdited();
         }},
        {"Reset", [](Rig& rig) { rig.controller.ConsoleCommand(&Console::Reset); }},
        {"a dial", [](Rig& rig) { rig.controller.Dial(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.Run();
        const std::uint64_t end = rig.H().Last();
        ASSERT_TRUE(rig.H().GoTo(end - 30));
        QSignalSpy told(&rig.controller, &DesktopController::told);
        c.change(rig);
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told.last().at(0).toString(), QStringLiteral("History after order %1 discarded").arg(end - 30));
        EXPECT_EQ(rig.H().Last(), end - 30);
    }
    // At the present a change drops nothing and tells nothing.
    Rig rig;
    rig.Run();
    QSignalSpy told(&rig.controller, &DesktopController::told);
    rig.M().state.Store[kCounter] = 0;
    rig.controller.Session().StoreEdited();
    EXPECT_EQ(told.count(), 0);
}

TEST(HistoryControl, MovesAreOfferedOnlyWhileTheMachineIsStoppedWithHistory) {
    Rig rig;
    EXPECT_TRUE(rig.H().HistoryOn()) << "kept from power-on";
    EXPECT_FALSE(rig.H().CanGoBack()) << "nothing run yet";
    EXPECT_FALSE(rig.H().StepBack());
    rig.Start();
    ASSERT_TRUE(rig.M().state.Running);
    rig.controller.RunLoopTick();
    ASSERT_TRUE(rig.M().state.Running);
    ASSERT_GT(rig.H().Position(), rig.H().First());
    EXPECT_FALSE(rig.H().CanGoBack()) << "running";
    EXPECT_FALSE(rig.H().StepBack());
    EXPECT_FALSE(rig.H().WhoWrote(kCounter));
    rig.RunUntilStopped();
    EXPECT_TRUE(rig.H().CanGoBack());
    EXPECT_TRUE(rig.H().CanMove());
}

}  // namespace
}  // namespace edsac

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
