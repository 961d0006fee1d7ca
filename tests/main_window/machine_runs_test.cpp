// Runs of the machine as the workbench shows them: Full Speed against the
// ordinary pace, and a stop on the tape shown where it happened in the
// editor that holds the tape.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "machine_run_rig.h"
#include "options_dialog/options_dialog.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// Holds copies of what one run left behind, because the rig that owns the machine and its windows
// is destroyed when RunSample returns. Two runs can then be compared after both workbenches are
// gone.
struct RunOutcome {
    std::string paper;
    QString pane;
    MachineState state;
    StopReason stop = StopReason::None;
};

// Builds a fresh workbench for each call, so nothing carries over from one pace to the other. The
// tape is opened by a relative path under Edsac Tapes, so the tests need a working directory that
// contains that folder.
RunOutcome RunSample(const char* tape, bool fullSpeed) {
    WorkbenchRig rig;
    QAction* item = rig.Action(QStringLiteral("Full Speed"));
    EXPECT_FALSE(item->isChecked()) << "off by default";
    // Full Speed is set through the menu item, as a user would set it, and before Start, so the
    // whole run goes at one pace.
    if (fullSpeed) item->trigger();
    EXPECT_EQ(rig.settings.Values().FullSpeed, fullSpeed);
    test::OpenSampleTape(rig, tape);
    DesktopController& controller = rig.Controller();
    Edsac& machine = controller.Machine();
    controller.ConsoleCommand(&Console::Start);
    while (machine.console.Loading()) controller.LoaderTick();
    RunOutcome outcome;
    // The tick limit keeps a tape that never stops from hanging the test; such a run ends with the
    // machine still marked as running.
    for (int tick = 0; tick < 200000 && machine.state.Running; ++tick) controller.RunLoopTick();
    outcome.paper = machine.teleprinter.OutputText();
    outcome.pane = rig.main->EdsacForm().findChild<QPlainTextEdit*>(QStringLiteral("memoEdsacOutput"))->toPlainText();
    outcome.state = machine.state;
    outcome.stop = machine.machine.LastStop();
    return outcome;
}

TEST(MachineRuns, FullSpeedPrintsTheSamePaperAndEndsInTheSameState) {
    for (const char* tape : {"Primes.txt", "Squares.txt"}) {
        SCOPED_TRACE(tape);
        const RunOutcome normal = RunSample(tape, false);
        const RunOutcome fast = RunSample(tape, true);
        // The comparisons below mean something only if the ordinary run ended by its own stop
        // order and not at the tick limit. The length check that follows likewise rules out two
        // empty papers counting as equal.
        ASSERT_EQ(normal.stop, StopReason::StopOrder);
        EXPECT_GT(normal.paper.size(), 20u);
        EXPECT_EQ(fast.stop, normal.stop);
        EXPECT_EQ(fast.paper, normal.paper);
        // The pane, synced once a tick at full speed, shows the whole paper.
        EXPECT_EQ(fast.pane, normal.pane);
        // Blank space at either end is trimmed on both sides, so only the printed text between has
        // to agree.
        EXPECT_EQ(fast.pane.trimmed(), QString::fromStdString(fast.paper).trimmed());
        const MachineState& a = normal.state;
        const MachineState& b = fast.state;
        EXPECT_EQ(a.Store, b.Store);
        EXPECT_EQ(a.Accumulator, b.Accumulator);
        EXPECT_EQ(a.Multiplier, b.Multiplier);
        EXPECT_EQ(a.Multiplicand, b.Multiplicand);
        EXPECT_EQ(a.SequenceControlTank, b.SequenceControlTank);
        EXPECT_EQ(a.OrderTank, b.OrderTank);
        // Simulated time must agree too: Full Speed may change how quickly the host gets through
        // the orders, not the time the machine counts for them.
        EXPECT_EQ(a.SimTime, b.SimTime);
        EXPECT_EQ(a.LastOutputCode, b.LastOutputCode);
    }
}

TEST(MachineRuns, RealTimeWinsOverFullSpeedAndTheSwitchIsSavedWithTheOptions) {
    WorkbenchRig rig;
    rig.main->findChild<QToolButton*>(QStringLiteral("sbFullSpeed"))->click();
    EXPECT_TRUE(rig.settings.Values().FullSpeed);
    EXPECT_TRUE(rig.Action(QStringLiteral("Full Speed"))->isChecked());
    DesktopController& controller = rig.Controller();
    controller.Machine().state.Running = true;
    controller.Machine().state.SequenceControlTank = 900;  // X orders run for ever: the store is clear
    for (int i = 900; i < 1024; ++i) controller.Machine().state.Store[i] = MakeOrder(FunctionCode::X, 0, false);
    // The E order in the last cell sends control back to 900, closing the loop, so the machine is
    // still running when each tick has to choose its timer interval.
    controller.Machine().state.Store[1023] = MakeOrder(FunctionCode::E, 900, false);
    controller.RunLoopTick();
    // A zero interval makes Qt fire the timer again as soon as the event loop is free. With Real
    // Time on, the next tick sets 20 milliseconds instead, although Full Speed is still chosen.
    EXPECT_EQ(controller.RunTimer()->interval(), 0);
    rig.main->findChild<QCheckBox*>(QStringLiteral("cbRealTime"))->setChecked(true);
    controller.RunLoopTick();
    EXPECT_EQ(controller.RunTimer()->interval(), 20);
    // The loop has no stop order, so the run is ended by hand before the dialog and the restart.
    controller.Machine().state.Running = false;

    rig.main->OptionsDialog().show();
    rig.Settle();
    rig.main->OptionsDialog().findChild<QPushButton*>(QStringLiteral("buSave"))->click();
    // Cancel is pressed after Save, so the values checked after the restart are those that Save
    // kept.
    rig.main->OptionsDialog().findChild<QPushButton*>(QStringLiteral("cbCancel"))->click();
    rig.main->close();
    rig.Settle();
    rig.Restart();
    EXPECT_TRUE(rig.settings.Values().FullSpeed);
    // Real Time, saved on, shows Full Speed out of effect until it is off.
    EXPECT_TRUE(rig.settings.Values().RealTime);
    // The setting and the menu item are checked apart: the stored choice stays true while the item
    // shows unchecked, and clearing Real Time brings the check back without Full Speed being
    // chosen again.
    EXPECT_FALSE(rig.Action(QStringLiteral("Full Speed"))->isChecked());
    rig.main->findChild<QCheckBox*>(QStringLiteral("cbRealTime"))->setChecked(false);
    EXPECT_TRUE(rig.settings.Values().FullSpeed);
    EXPECT_TRUE(rig.Action(QStringLiteral("Full Speed"))->isChecked());
    EXPECT_TRUE(rig.main->findChild<QToolButton*>(QStringLiteral("sbFullSpeed"))->isChecked());
}

struct TapeStopCase {
    const char* name;
    const char* bytes;     // the file, line breaks mixed
    const char* errorHas;  // the box's text
    // Found by its first occurrence in the editor's text, so it must not appear earlier on the
    // tape.
    char stoppedAt;        // the character the caret lands before; 0: the end of the text
    int line;              // the line marked, from 0
};

TEST(MachineRuns, AStopOnTheTapeBringsItsEditorUpWithTheCaretWhereTheReaderStopped) {
    const TapeStopCase cases[] = {
        // A comment with a character of two bytes in UTF-8 comes first, so
        // that bytes and characters count differently before the stop.
        {"illegal character", "[\xc3\xa9t\xc3\xa9]\r\nT64K\nGK\r\nA 5 F\nT 6 q\r\nZF\n",
         "Illegal character on line number 5", 'q', 4},
        {"illegal character, the tape's last byte", "T64K\nGK\r\nA 5 q", "Illegal character on line number 3", 'q', 2},
        {"illegal character, the last before a line break", "T64K\nGK\r\nA 5 q\r\n",
         "Illegal character on line number 3", 'q', 2},
        {"end of the tape", "T64K\r\nGK\nA 5 F\r\nT 6 F\n", "End of input tape encountered", 0, 3},
    };
    for (const TapeStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchRig rig;
        // The cases count on a small q being illegal, so case must matter to the reader.
        rig.settings.Set(&Settings::IgnoreCase, false);
        TfmEdit* tape = rig.Open(rig.WriteFile(QStringLiteral("tape.txt"), c.bytes));
        ASSERT_NE(tape, nullptr);
        ASSERT_EQ(rig.main->CurrentEditor(), tape);
        test::StartAndRun(rig);

        const std::vector<QString> errors = rig.dialogs.Texts("error");
        // Asserted, not just expected, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].contains(QString::fromLatin1(c.errorHas))) << errors[0].toStdString();
        ProgramEditor* memo = tape->EditMemo;
        const QString text = memo->Text();
        const int expected =
            c.stoppedAt ? static_cast<int>(text.indexOf(QLatin1Char(c.stoppedAt))) : static_cast<int>(text.size());
        // A character missing from the text would give -1, which must not pass for a caret
        // position.
        ASSERT_GE(expected, 0);
        EXPECT_EQ(memo->textCursor().position(), expected);
        EXPECT_FALSE(memo->textCursor().hasSelection());
        EXPECT_EQ(memo->TapeStopLine(), c.line);
        EXPECT_EQ(memo->textCursor().blockNumber(), c.line);
        EXPECT_FALSE(memo->extraSelections().isEmpty());
        EXPECT_TRUE(tape->isVisible());
        EXPECT_EQ(rig.main->CurrentEditor(), tape);

        // The next edit takes the mark away.
        WorkbenchRig::Type(tape, QStringLiteral(" "));
        // -1 means that no line is marked.
        EXPECT_EQ(memo->TapeStopLine(), -1);
        EXPECT_TRUE(memo->extraSelections().isEmpty());
    }
}

// A tape that no longer matches its editor's text points at nothing.
TEST(MachineRuns, AStopOnATapeEditedSinceItWasReadMarksNothing) {
    WorkbenchRig rig;
    rig.settings.Set(&Settings::IgnoreCase, false);
    TfmEdit* tape = rig.Open(rig.WriteFile(QStringLiteral("tape.txt"), "T64K\nGK\nA 5 q\n"));
    DesktopController& controller = rig.Controller();
    Edsac& machine = controller.Machine();
    controller.ConsoleCommand(&Console::Start);
    while (machine.console.Loading()) controller.LoaderTick();
    // Start and the two loops are written out here, not left to StartAndRun, so that the typing
    // falls between the end of loading and the first run-loop tick.
    WorkbenchRig::Type(tape, QStringLiteral("\nZF"));
    for (int tick = 0; tick < 1000 && machine.state.Running; ++tick) controller.RunLoopTick();
    // The run still stops at the q, so the missing mark is due to the edit and not to a run that
    // went well.
    ASSERT_EQ(machine.machine.LastStop(), StopReason::IllegalCharacter);
    EXPECT_EQ(tape->EditMemo->TapeStopLine(), -1);
    // The caret stays at the end of the text, after the typed ZF, and is not moved to the q.
    EXPECT_EQ(tape->EditMemo->textCursor().position(), tape->EditMemo->Text().size());
}

}  // namespace
}  // namespace edsac
