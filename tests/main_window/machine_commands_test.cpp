// The Edsac menu's and the tool buttons' machine commands, as the user
// gives them: each reaches the controller's machine, or the machine window
// for the long tank it shows, and the store view opens on its own command.
#include <gtest/gtest.h>

#include <QToolButton>
#include <functional>

#include "display/monitor_display.h"
#include "main_window_rig.h"
#include "store_view/store_view.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// A machine stopped where the dial may be used.
void StopResumably(Edsac& m) {
    m.state.Running = false;
    m.state.Resumable = true;
    m.state.Accumulator[0] = 0;
}

TEST(MachineCommands, MenuDigitsDialTheirPulsesAndZeroDialsTen) {
    const struct {
        const char* caption;
        int pulses;
    } cases[] = {{"\"1\"", 1}, {"\"3\"", 3}, {"\"9\"", 9}, {"\"0\"", 10}};
    WorkbenchRig rig;
    for (const auto& c : cases) {
        Edsac& m = rig.Controller().Machine();
        StopResumably(m);
        rig.Action(QString::fromLatin1(c.caption))->trigger();
        // The dialled number lands in the address field of the top word.
        EXPECT_EQ(m.state.Accumulator[0], 2 * c.pulses) << c.caption;
        EXPECT_TRUE(m.state.Running) << c.caption;
        m.state.Running = false;
    }
}

TEST(MachineCommands, EachCommandReachesTheMachineOrTheWindowThatShowsIt) {
    struct Case {
        const char* name;
        std::function<void(WorkbenchRig&)> arrange;  // may be empty
        std::function<void(WorkbenchRig&)> act;
        std::function<bool(WorkbenchRig&)> done;
    };
    auto trigger = [](const char* caption) {
        return [caption](WorkbenchRig& rig) { rig.Action(QString::fromLatin1(caption))->trigger(); };
    };
    auto teleprinter = [](WorkbenchRig& rig) -> Teleprinter& { return rig.Controller().Machine().teleprinter; };
    const Case cases[] = {
        {"Long Tank Up",
         {},
         trigger("Long Tank Up"),
         [](WorkbenchRig& rig) { return rig.main->EdsacForm().Monitor().SelectedLongTank() == 1; }},
        {"Long Tank Down",
         {},
         [](WorkbenchRig& rig) {
             for (int i = 0; i < 3; ++i) rig.Action(QStringLiteral("Long Tank Up"))->trigger();
             rig.Action(QStringLiteral("Long Tank Down"))->trigger();
         },
         [](WorkbenchRig& rig) { return rig.main->EdsacForm().Monitor().SelectedLongTank() == 2; }},
        {"Literal Output",
         {},
         trigger("Literal Output"),
         [teleprinter](WorkbenchRig& rig) { return teleprinter(rig).LiteralOutput(); }},
        {"FEED",
         {},
         [](WorkbenchRig& rig) { rig.main->findChild<QToolButton*>(QStringLiteral("sbFeed"))->click(); },
         [teleprinter](WorkbenchRig& rig) { return teleprinter(rig).Paper().HasOutput; }},
        {"Zeroize Clock",
         [](WorkbenchRig& rig) {
             rig.Controller().Machine().state.SimTime = 1234;
             rig.main->UpdateMenus();
         },
         [](WorkbenchRig& rig) { rig.main->findChild<QToolButton*>(QStringLiteral("sbClock"))->click(); },
         [](WorkbenchRig& rig) { return rig.Controller().Machine().state.SimTime == 0; }},
        {"Store", {}, trigger("Store"), [](WorkbenchRig& rig) { return rig.main->Store().isVisible(); }},
        {"Full Speed", {}, trigger("Full Speed"), [](WorkbenchRig& rig) { return rig.settings.Values().FullSpeed; }},
    };
    for (const Case& c : cases) {
        WorkbenchRig rig;
        if (c.arrange) c.arrange(rig);
        ASSERT_FALSE(c.done(rig)) << c.name << ": already so";
        c.act(rig);
        rig.Settle();
        EXPECT_TRUE(c.done(rig)) << c.name;
    }
}

}  // namespace
}  // namespace edsac
