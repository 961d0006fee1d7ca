// Running a tape in a workbench as its timers would: the loader's ticks,
// then the run loop's, each through the desktop controller.
#pragma once

#include <QFile>

#include "main_window_rig.h"

namespace edsac::test {

// A sample tape copied into the rig's folder and opened in an editor.
inline TfmEdit* OpenSampleTape(WorkbenchRig& rig, const char* name) {
    QFile sample(QStringLiteral("Edsac Tapes/") + QString::fromLatin1(name));
    if (!sample.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no sample tape " << name;
    return rig.Open(rig.WriteFile(QString::fromLatin1(name), sample.readAll()));
}

// Start, the whole load, then run-loop ticks until the machine stops.
inline void StartAndRun(WorkbenchRig& rig, int maxTicks = 200000) {
    DesktopController& controller = rig.Controller();
    Edsac& machine = controller.Machine();
    controller.ConsoleCommand(&Console::Start);
    for (int i = 0; i < 1000 && machine.console.Loading(); ++i) controller.LoaderTick();
    for (int tick = 0; tick < maxTicks && machine.state.Running; ++tick) controller.RunLoopTick();
}

}  // namespace edsac::test
