// Breakpoints on tape lines through the session: they belong to their
// line's text across edits until the next load binds them again; a line
// that loads no word passes the breakpoint to the next line that does,
// and says so; they can be turned off and on, and count among the stop
// points. The book of them on its own: moves and splices carry them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "countdown_tape.h"
#include "session/line_breakpoints.h"
#include "session_rig.h"

namespace edsac {
namespace {

using namespace test;

constexpr ProgramId kTape = 1;

TEST(LineBreakpoints, ABreakpointKeepsToItsLineWhenLinesArePutInAboveIt) {
    SessionRig rig(kCountdown);
    ASSERT_EQ(rig.session.SetLineBreakpoint(kTape, kLoopTopLine, true), std::optional<int>(kLoopTopLine));
    rig.StartAndRun();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    ASSERT_EQ(rig.Next(), kLoopTop);
    const std::uint64_t firstStop = rig.SinceStart();

    // Two lines typed above it: the breakpoint is on the loop's top, now
    // two lines further down, and still stops at the cell it gave.
    for (int n = 0; n < 2; ++n) {
        rig.tapes.texts[kTape] = Inserted(rig.tapes.texts[kTape], 0, "[a note]");
        rig.session.LinesSpliced(kTape, 0, 0, 1);
    }
    EXPECT_EQ(rig.session.LineBreakpointLines(kTape), std::vector<int>{kLoopTopLine + 2});
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), std::vector<int>{kLoopTop});
    const std::optional<TapeLine> at = rig.session.LineBreakpointAt(kLoopTop);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->line, kLoopTopLine + 2) << "named by the line it is on now";

    // Going on stops at the loop's top on its next pass, not an order late.
    rig.Reset();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.Next(), kLoopTop);
    EXPECT_EQ(rig.M().machine.LastHit().address, kLoopTop);

    // Run again: the tape as it now stands is loaded, the breakpoint binds
    // to its line's new number, and the run stops at the same order line
    // after the same orders (a comment costs the reader nothing).
    rig.StartAndRun();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.Next(), kLoopTop);
    EXPECT_EQ(rig.SinceStart(), firstStop);
    EXPECT_EQ(rig.session.RunningLineNow().span.line, kLoopTopLine + 2);
    EXPECT_EQ(rig.session.LineBreakpointsOf(kTape).front().BoundIn(rig.M().machine.CurrentLoad()), kLoopTopLine + 2);
}

TEST(LineBreakpoints, BackInAnEarlierLoadABreakpointStopsAtTheCellsThatLoadGaveIt) {
    // Run, put two lines in at the top (the breakpoint goes with its line),
    // run again: the second load numbers the line two further on.
    SessionRig rig(kCountdown);
    rig.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
    rig.StartAndRun();
    const std::uint64_t firstRun = rig.startedAt;
    const std::uint64_t firstStop = rig.Now();
    for (int n = 0; n < 2; ++n) {
        rig.tapes.texts[kTape] = Inserted(rig.tapes.texts[kTape], 0, "[a note]");
        rig.session.LinesSpliced(kTape, 0, 0, 1);
    }
    rig.StartAndRun();
    ASSERT_EQ(rig.Next(), kLoopTop);

    // Back into the first run, before its first stop, and on from there:
    // the first load's line, the loop's top, stops it.
    ASSERT_TRUE(rig.session.GoTo(firstRun + (firstStop - firstRun) / 2));
    rig.Reset();
    ASSERT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.Next(), kLoopTop);
    EXPECT_EQ(rig.Now(), firstStop);
    EXPECT_EQ(rig.session.LineBreakpointAt(kLoopTop)->line, kLoopTopLine + 2) << "named by its line now";

    // Each run taken through all five passes: Run Back from the end goes
    // through the second run's passes, then the first run's, each at the
    // loop's top of its own load.
    while (rig.M().machine.LastStop() == StopReason::Breakpoint) rig.Reset();
    rig.StartAndRun();
    while (rig.M().machine.LastStop() == StopReason::Breakpoint) rig.Reset();
    const std::uint64_t secondRun = rig.startedAt;
    for (int pass = 0; pass < 10; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(rig.session.RunBack());
        EXPECT_EQ(rig.Now() < secondRun, pass >= 5);
        EXPECT_EQ(rig.Next(), kLoopTop);
        EXPECT_EQ(rig.session.StopRow(), kLoopTop);
    }
    EXPECT_EQ(rig.Now(), firstStop) << "the first run's first pass";
}

TEST(LineBreakpoints, ALineThatLoadsNoWordPassesItsBreakpointOnAndSaysSo) {
    struct Case {
        const char* what;
        std::string tape;
        int line;
        std::optional<int> placed;
        std::string notice;  // empty: none
    };
    const std::string tail = "[the end]\n[really]\n";
    const Case cases[] = {
        {"an order's line", kCountdown, kLoopTopLine, kLoopTopLine, ""},
        {"the load address's line", kCountdown, 0, 2,
         "Line 1 loads no word: the breakpoint is on line 3, the next line that does"},
        {"a comment between orders", Inserted(kCountdown, 4, "[the loop]"), 4, 5,
         "Line 5 loads no word: the breakpoint is on line 6, the next line that does"},
        {"comments after the last word", std::string(kCountdown) + tail, 21, std::nullopt,
         "Line 22 loads no word, nor does any line after it: no breakpoint set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionRig rig(c.tape);
        EXPECT_EQ(rig.session.SetLineBreakpoint(kTape, c.line, true), c.placed);
        EXPECT_EQ(rig.heard.LastNotice(), c.notice);
        EXPECT_EQ(rig.session.LineBreakpointLines(kTape), c.placed ? std::vector<int>{*c.placed} : std::vector<int>{});
        if (!c.placed) continue;
        rig.StartAndRun();
        EXPECT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint) << "it fires";
        EXPECT_EQ(rig.session.RunningLineNow().span.line, *c.placed);
    }
}

TEST(LineBreakpoints, ALineBreakpointTurnedOffIsKeptCountedAndStopsNothing) {
    SessionRig rig(kCountdown);
    EXPECT_FALSE(rig.session.AnyStopPoints());
    rig.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
    EXPECT_TRUE(rig.session.AnyStopPoints()) << "a line's breakpoint alone is something to clear";
    rig.session.SetLineBreakpointEnabled(kTape, kLoopTopLine, false);
    EXPECT_TRUE(rig.session.AnyStopPoints());
    ASSERT_EQ(rig.session.LineBreakpointsOf(kTape).size(), 1u);
    EXPECT_FALSE(rig.session.LineBreakpointsOf(kTape).front().enabled);
    rig.StartAndRun();
    EXPECT_EQ(rig.M().machine.LastStop(), StopReason::StopOrder) << "turned off: the run goes through";
    EXPECT_TRUE(rig.M().machine.Points().LineBreakpoints().empty()) << "the machine has no breakpoint there";
    ASSERT_TRUE(rig.session.LineBreakpointAt(kLoopTop).has_value()) << "the cell still knows its line's";
    EXPECT_EQ(rig.session.MarkFlags(kLoopTop), UserStopPoints::kLineBreakpointOff) << "marked as turned off";

    rig.session.SetLineBreakpointEnabled(kTape, kLoopTopLine, true);
    EXPECT_EQ(rig.M().machine.Points().LineBreakpoints(), std::vector<int>{kLoopTop}) << "bound again at once";
    EXPECT_EQ(rig.session.MarkFlags(kLoopTop), UserStopPoints::kLineBreakpoint);
    rig.StartAndRun();
    EXPECT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);

    rig.session.ClearStopPoints();
    EXPECT_FALSE(rig.session.AnyStopPoints());
    EXPECT_TRUE(rig.M().machine.Points().LineBreakpoints().empty());
}

TEST(LineBreakpoints, ALineEditedIntoOneThatLoadsNoWordIsSaidToStopNothingWhenLoaded) {
    SessionRig rig(kCountdown);
    rig.session.SetLineBreakpoint(kTape, kLoopTopLine, true);
    rig.session.SetLineBreakpoint(kTape, kLoopTopLine + 1, true);
    rig.StartAndRun();
    EXPECT_EQ(rig.session.Notice(), "") << "both lines load words";
    for (const char* line : {"A13@\n", "S14@\n"}) {
        std::string& text = rig.tapes.texts[kTape];
        text.replace(text.find(line), 4, "[--]");
    }
    rig.session.Start();
    EXPECT_EQ(rig.session.Notice(), "The breakpoints on lines 4 and 5 stop nothing: the lines load no word");
}

TEST(LineBreakpoints, OneSetAfterItsLineChangedWaitsForTheNextLoad) {
    SessionRig rig(kCountdown);
    rig.StartAndRun();
    // A line typed at the top: line 4 of the text is the loaded tape's
    // line 3, so the load says nothing of which cells line 4 gave.
    rig.tapes.texts[kTape] = Inserted(rig.tapes.texts[kTape], 0, "[a note]");
    ASSERT_EQ(rig.session.SetLineBreakpoint(kTape, kLoopTopLine + 1, true), std::optional<int>(kLoopTopLine + 1));
    EXPECT_EQ(rig.heard.LastNotice(),
              "Line 5 has changed since the tape was loaded: its breakpoint stops a run once the tape is loaded again");
    EXPECT_TRUE(rig.M().machine.Points().LineBreakpoints().empty()) << "bound to no cell of the old load";
    rig.StartAndRun();
    EXPECT_EQ(rig.M().machine.LastStop(), StopReason::Breakpoint);
    EXPECT_EQ(rig.Next(), kLoopTop);
}

TEST(LineBreakpoints, MovesAndSplicesCarryTheBreakpointsAndTheirBindings) {
    // Each bound in load 1 to the line it is on, and the last also in an
    // older load 0 to the line it had there.
    struct Mark {
        int line;
        int boundIn1;
        bool enabled;
    };
    struct Case {
        const char* what;
        void (*edit)(LineBreakpoints&);
        std::vector<Mark> after;
    };
    const Case cases[] = {
        {"nothing", [](LineBreakpoints&) {}, {{2, 2, true}, {5, 5, true}, {9, 9, false}}},
        {"two lines put in at the top",
         [](LineBreakpoints& b) { b.Splice(kTape, 0, 0, 2); },
         {{4, 2, true}, {7, 5, true}, {11, 9, false}}},
        {"a line put in just below the first",
         [](LineBreakpoints& b) { b.Splice(kTape, 3, 0, 1); },
         {{2, 2, true}, {6, 5, true}, {10, 9, false}}},
        {"a line replaced",
         [](LineBreakpoints& b) { b.Splice(kTape, 5, 1, 1); },
         {{2, 2, true}, {5, 5, true}, {9, 9, false}}},
        {"lines 4 to 6 deleted", [](LineBreakpoints& b) { b.Splice(kTape, 4, 3, 0); }, {{2, 2, true}, {6, 9, false}}},
        {"moved by the editor, one dropped",
         [](LineBreakpoints& b) {
             b.Move(kTape, {{2, 3}, {5, -1}});
         },
         {{3, 2, true}, {9, 9, false}}},
        {"two moved onto one line",
         [](LineBreakpoints& b) {
             b.Move(kTape, {{2, 5}});
         },
         {{5, 2, true}, {9, 9, false}}},
        {"the text loaded anew as load 2",
         [](LineBreakpoints& b) {
             b.Splice(kTape, 0, 0, 1);
             b.BindToText(kTape, 2);
         },
         {{3, 2, true}, {6, 5, true}, {10, 9, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineBreakpoints book;
        for (int line : {2, 5}) book.Add(kTape, line, {{1, line}});
        book.Add(kTape, 9, {{0, 8}, {1, 9}});
        book.SetEnabled(kTape, 9, false);
        c.edit(book);
        const std::vector<LineBreakpoint> now = book.Of(kTape);
        ASSERT_EQ(now.size(), c.after.size());
        std::vector<LineBinding> inForce;
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].line, c.after[i].line);
            EXPECT_EQ(now[i].BoundIn(1), c.after[i].boundIn1);
            EXPECT_EQ(now[i].enabled, c.after[i].enabled);
            const bool reloaded = std::string(c.what) == "the text loaded anew as load 2";
            EXPECT_EQ(now[i].BoundIn(2), reloaded ? now[i].line : -1);
            if (!c.after[i].enabled) {
                EXPECT_EQ(now[i].BoundIn(0), 8) << "older loads kept";
            }
            if (c.after[i].enabled)
                for (const auto& [load, line] : now[i].bound) inForce.push_back({load, {kTape, line}});
        }
        EXPECT_EQ(book.InForce(), inForce);
    }
}

}  // namespace
}  // namespace edsac
