// The store view's context menu entry that asks the history who wrote a
// cell: "Who wrote this?" takes the machine back to just after the order
// that last wrote it, and, asked again there, to the write before.
#pragma once

class QAction;
class QMenu;

namespace edsac {

class DesktopController;

// The entry, enabled while the history goes back; the view that adds it
// puts the question when it is triggered, placing its rows about the
// answer.
QAction* AddWhoWroteThis(QMenu& menu, DesktopController& controller);

}  // namespace edsac
