// The whole machine at a moment, as the history keeps it: the state, the
// machine's run state and load map, the console's count and loaded
// program, where the reader stands on which tape, the paper's mark and the
// stop lamp. The tape's text and the load map are shared between
// snapshots that have the same, so that a snapshot costs little more than
// the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/load_map.h"
#include "core/machine.h"
#include "core/machine_state.h"
#include "host/host.h"
#include "peripherals/tape_reader.h"
#include "peripherals/teleprinter.h"

namespace edsac {

struct Edsac;

struct MachineSnapshot {
    std::uint64_t orders = 0;
    MachineState state;
    MachineRunState run;
    std::shared_ptr<const LoadMap> loadMap;
    ProgramId loadedEditor = 0;
    std::shared_ptr<const std::string> tape;
    std::uint64_t tapeId = 0;
    TapePlace tapePlace;
    PaperMark paper;
    bool stopLamp = false;

    // Bytes held, the shared parts not counted.
    std::size_t Bytes() const { return sizeof(MachineSnapshot) + paper.printLine.capacity() * sizeof(char32_t); }
};

// The machine now. The tape and the map are `previous`'s when they are
// the same; `previous` may be null. Only orders obeyed since `previous`
// (`ordersOnly`): the tape cannot have changed, nor the map once the load
// is over, and they are not compared.
MachineSnapshot TakeSnapshot(const Edsac& e, const MachineSnapshot* previous, bool ordersOnly);
// Puts the machine back as the snapshot has it. The tape's text is given
// to the reader only when it differs from `readerTape` (the text the
// reader now holds, as last restored); returns the text it now holds. The
// paper's lines come from `laterPaper` when the teleprinter's own paper
// has been cut back before the snapshot (Teleprinter::CutBackTo).
std::shared_ptr<const std::string> RestoreSnapshot(Edsac& e, const MachineSnapshot& s,
                                                   std::shared_ptr<const std::string> readerTape,
                                                   const TeleprinterPaper* laterPaper);

}  // namespace edsac
