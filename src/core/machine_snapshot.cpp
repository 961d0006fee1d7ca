/*
 * Copies the machine into a snapshot and puts it back from one. Taking shares the previous
 * snapshot's tape text and load map where they are unchanged. Restoring returns the tape pointer
 * to pass in at the next restore.
 */
#include "core/machine_snapshot.h"

#include "core/edsac.h"

namespace edsac {

MachineSnapshot TakeSnapshot(const Edsac& e, const MachineSnapshot* previous, bool ordersOnly) {
    MachineSnapshot s;
    s.orders = e.console.OrdersObeyed();
    s.state = e.state;
    s.run = e.machine.RunState();
    // Both ends must be armed: if the load ended between the two snapshots, the map may have grown
    // since `previous`, so it is compared.
    const bool loadOver = previous && previous->run.armed && e.machine.StopPointsArmed();
    if (previous && ((ordersOnly && loadOver) || *previous->loadMap == e.machine.Map()))
        s.loadMap = previous->loadMap;
    else
        s.loadMap = std::make_shared<const LoadMap>(e.machine.Map());
    s.loadedEditor = e.console.LoadedEditor();
    const std::string& tape = e.tape.InputTape();
    if (previous && (ordersOnly || *previous->tape == tape))
        s.tape = previous->tape;
    else
        s.tape = std::make_shared<const std::string>(tape);
    s.tapeId = e.tape.TapeId();
    s.tapePlace = e.tape.Place();
    s.paper = e.teleprinter.Mark();
    s.stopLamp = e.gate.StopLampLit();
    return s;
}

std::shared_ptr<const std::string> RestoreSnapshot(Edsac& e, const MachineSnapshot& s,
                                                   std::shared_ptr<const std::string> readerTape,
                                                   const TeleprinterPaper* laterPaper) {
    e.state = s.state;
    e.machine.SetRunState(s.run, *s.loadMap);
    e.console.SetOrdersObeyed(s.orders);
    e.console.SetLoadedEditor(s.loadedEditor);
    // Pointers are compared, not texts: a null `readerTape`, or an equal text held in another
    // string, still sets the tape.
    if (readerTape != s.tape) {
        e.tape.SetTape(*s.tape);
        readerTape = s.tape;
    }
    e.tape.SetTapeId(s.tapeId);
    e.tape.SetPlace(s.tapePlace);
    e.teleprinter.CutBackTo(s.paper, laterPaper);
    e.gate.SetStopLamp(s.stopLamp);
    return readerTape;
}

}  // namespace edsac
