// Where the debugger's features meet, through the session: each seam is
// driven as a user would drive it, and the machine it leaves (store,
// registers, clock, paper) is the one a fresh run of the same tape,
// stopped at the same order, has.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support/machine_state_differences.h"
#include "countdown_tape.h"
#include "session_rig.h"

namespace edsac {
namespace {

using namespace test;

constexpr ProgramId kTape = 1;

// The machine at a point: what a fresh run must agree with.
struct Seen {
    MachineState state;
    std::string paper;
    std::uint64_t sinceStart = 0;
};

Seen Look(const SessionRig& rig) {
    return {rig.session.Machine().state, rig.session.Machine().teleprinter.OutputText(), rig.SinceStart()};
}

// Runs on until the machine stops or has obeyed `limit` orders in all.
void RunTo(SessionRig& rig, std::uint64_t limit) {
    Edsac& e = rig.M();
    e.console.SetOrderLimit(limit);
    while (e.state.Running && e.machine.LastStop() != StopReason::OrderLimit) rig.session.RunLoopTick();
    e.console.SetOrderLimit(std::numeric_limits<std::uint64_t>::max());
    if (e.machine.LastStop() == StopReason::OrderLimit) e.machine.SetLastStop(StopReason::None);
}

// A fresh run of `tape`, `orders` orders past its Start (or to its stop
// before), with `at` done there and the run taken on to its stop when
// `then` is set.
Seen Fresh(const std::string& tape, std::uint64_t orders, const std::function<void(SessionRig&)>& at = {}) {
    SessionRig fresh(tape);
    fresh.Load();
    RunTo(fresh, fresh.startedAt + orders);
    if (at) {
        at(fresh);
        RunTo(fresh, std::numeric_limits<std::uint64_t>::max());
    }
    return Look(fresh);
}

void ExpectSame(const Seen& got, const Seen& fresh) {
    MachineState expected = fresh.state;
    // How the machine stands stopped is the stop's own: a fresh run cut
    // short by an order count is still running.
    expected.Running = got.state.Running;
    expected.Halted = got.state.Halted;
    expected.Resumable = got.state.Resumable;
    EXPECT_EQ(Differences(got.state, expected), "");
    EXPECT_EQ(got.paper, fresh.paper);
    EXPECT_EQ(got.sinceStart, fresh.sinceStart);
}

TEST(HistorySeams, EachSeamLeavesTheMachineOfAFreshRunStoppedThere) {
    // A line above the loop and a smaller counter: the load and the run both
    // differ from the tape first run.
    const std::string edited = [] {
        std::string t = Inserted(kCountdown, kLoopTopLine, "[the loop]");
        t.replace(t.find("P2F"), 3, "P1F");
        return t;
    }();
    struct Case {
        const char* what;
        std::function<void(SessionRig&)> drive;
        std::function<Seen(const SessionRig&)> fresh;
    };
    const Case cases[] = {
        {"edit then run",
         [&](SessionRig& r) {
             r.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
             r.StartAndRun();
             r.tapes.texts[kTape] = edited;
             r.session.LinesSpliced(kTape, kLoopTopLine, 0, 1);
             r.StartAndRun();
             EXPECT_EQ(r.M().machine.LastStop(), StopReason::Breakpoint);
         },
         // As if the breakpoint had been set afresh on the line's new number.
         [&](const SessionRig&) {
             SessionRig f(kCountdown);
             f.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
             f.StartAndRun();
             f.tapes.texts[kTape] = edited;
             f.session.ClearStopPoints();
             f.session.SetLineBreakpoint(kTape, kLoopTopLine + 1, true);
             f.StartAndRun();
             return Look(f);
         }},
        {"edit then Run Back",
         [&](SessionRig& r) {
             r.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
             r.StartAndRun();
             while (r.M().machine.LastStop() == StopReason::Breakpoint) r.Reset();
             r.tapes.texts[kTape] = Inserted(kCountdown, 0, "[a note]");
             r.session.LinesSpliced(kTape, 0, 0, 1);
             ASSERT_TRUE(r.session.RunBack());
             EXPECT_EQ(r.Next(), kLoopTop) << "the last pass of the line, edited or not";
         },
         [&](const SessionRig& r) { return Fresh(kCountdown, r.SinceStart()); }},
        {"back then forward",
         [&](SessionRig& r) {
             r.StartAndRun();
             for (int i = 0; i < 7; ++i) ASSERT_TRUE(r.session.StepBack());
             for (int i = 0; i < 3; ++i) r.session.SingleEP();  // back in time: forward through the past
             EXPECT_EQ(r.session.Last(), r.Now() + 4) << "the future kept";
         },
         [&](const SessionRig& r) { return Fresh(kCountdown, r.SinceStart()); }},
        {"back then edit a cell, and on",
         [&](SessionRig& r) {
             r.StartAndRun();
             ASSERT_TRUE(r.session.GoTo(r.startedAt + 760));
             r.session.EditCell(kCounter, 1 << 1);
             EXPECT_EQ(r.heard.LastNotice(), "History after order " + std::to_string(r.Now()) + " discarded");
             r.Reset();
         },
         [&](const SessionRig&) {
             return Fresh(kCountdown, 760, [](SessionRig& f) { f.M().state.Store[kCounter] = 1 << 1; });
         }},
        {"back then Reset",
         [&](SessionRig& r) {
             r.StartAndRun();
             const std::string stop = r.heard.LastStop();
             ASSERT_TRUE(r.session.GoTo(r.startedAt + 300));
             const std::string dropped = "History after order " + std::to_string(r.Now()) + " discarded";
             r.Reset();
             // Both are there to read: the stop, and the future dropped.
             EXPECT_EQ(r.heard.LastStop(), stop);
             EXPECT_EQ(r.session.StopMessage(), stop);
             EXPECT_EQ(r.session.Notice(), dropped);
         },
         [&](const SessionRig&) { return Fresh(kCountdown, std::numeric_limits<std::uint64_t>::max()); }},
        {"Single E.P. onto a breakpoint, then Reset",
         [&](SessionRig& r) {
             r.session.SetStopPoint(kLoopTop, UserStopPoints::kBreakpoint, true);
             r.session.SetStopPoint(kLoopTop + 1, UserStopPoints::kBreakpoint, true);
             r.StartAndRun();
             ASSERT_EQ(r.Next(), kLoopTop);
             r.session.SingleEP();
             ASSERT_EQ(r.Next(), kLoopTop + 1);
             const std::uint64_t before = r.Now();
             r.Reset();
             EXPECT_EQ(r.M().machine.LastStop(), StopReason::Breakpoint);
             EXPECT_EQ(r.Next(), kLoopTop) << "the order it stood at was obeyed, and the loop came round";
             EXPECT_GT(r.Now(), before + 1);
         },
         [&](const SessionRig& r) { return Fresh(kCountdown, r.SinceStart()); }},
        {"breakpoints set after the run, then Run Back twice",
         [&](SessionRig& r) {
             r.StartAndRun();
             r.session.SetStopPoint(kCounter, UserStopPoints::kWatch, true);
             r.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
             ASSERT_TRUE(r.session.RunBack());
             ASSERT_TRUE(r.session.RunBack());
         },
         [&](const SessionRig& r) { return Fresh(kCountdown, r.SinceStart()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionRig rig(kCountdown);
        c.drive(rig);
        ExpectSame(Look(rig), c.fresh(rig));
    }
}

TEST(HistorySeams, AMoveAcrossAChangeOfTapeGivesTheReaderItsTapeOfThen) {
    // The tape in two parts, the second read after the first runs out.
    const std::string whole = kCountdown;
    const std::size_t cut = whole.find("ZF\n");
    const std::string first = whole.substr(0, cut), second = whole.substr(cut);
    const auto drive = [&](SessionRig& r, std::uint64_t limit) {
        r.tapes.texts[2] = second;
        r.Load();
        RunTo(r, limit);
        if (r.M().machine.LastStop() != StopReason::EndOfTape) return;
        r.tapes.current = 2;
        r.session.Reset();
        RunTo(r, limit);
    };
    SessionRig rig(first);
    drive(rig, std::numeric_limits<std::uint64_t>::max());
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder);
    const std::uint64_t end = rig.SinceStart();
    for (const std::uint64_t at : {end - 3, std::uint64_t{40}, end - 1}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(rig.session.GoTo(rig.startedAt + at));
        SessionRig fresh(first);
        drive(fresh, fresh.startedAt + at);
        ExpectSame(Look(rig), Look(fresh));
        EXPECT_EQ(rig.M().tape.InputTape(), fresh.M().tape.InputTape());
        EXPECT_EQ(rig.M().tape.TapeId(), fresh.M().tape.TapeId());
        EXPECT_EQ(rig.M().tape.TapePosition(), fresh.M().tape.TapePosition());
    }
}

TEST(HistorySeams, AMoveToTheHistorysFirstOrderMarksNothingChanged) {
    SessionRig rig(kCountdown);
    rig.StartAndRun();
    ASSERT_TRUE(rig.session.GoTo(rig.session.First() + 1));
    EXPECT_TRUE(rig.session.Changes().cells.any() || rig.session.Changes().registers.any())
        << "the first order's changes are marked";
    ASSERT_TRUE(rig.session.GoTo(rig.session.First()));
    EXPECT_FALSE(rig.session.Changes().cells.any()) << "no order came before the first";
    EXPECT_FALSE(rig.session.Changes().registers.any());
}

TEST(HistorySeams, AStepBackFromALetterThatNamesNoOrderSaysWhatItCounted) {
    SessionRig rig("T64K\nGK\nT0F\nPF\nEZPF\n");
    rig.StartAndRun();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::NoOrder);
    ASSERT_TRUE(rig.session.StepBack());
    EXPECT_EQ(
        rig.heard.LastStop(),
        "At order " + std::to_string(rig.Now()) + " of " + std::to_string(rig.Now() + 1) +
            "; next order at 65: P 0 F, which names no order (obeying it counts as an order and stops the machine)");
}

}  // namespace
}  // namespace edsac
