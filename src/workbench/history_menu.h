// The store view's context menu entry that asks the history who wrote a
// cell: "Who wrote this?" takes the machine back to just after the order
// that last wrote it, and, asked again there, to the write before.
#pragma once

class QMenu;

namespace edsac {

class DesktopController;

void AddWhoWroteThis(QMenu& menu, DesktopController& controller, int address);

}  // namespace edsac
