// The store view's context menu entry that asks the history who wrote a
// cell: "Who wrote this?" takes the machine back to just after the order
// that last wrote it, and, asked again there, to the write before.
#pragma once

#include <functional>

class QMenu;

namespace edsac {

class DesktopController;

// `ask`, when given, puts the question in the history's stead, for a view
// that places its rows about the answer.
void AddWhoWroteThis(QMenu& menu, DesktopController& controller, int address, std::function<void()> ask = {});

}  // namespace edsac
