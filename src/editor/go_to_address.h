// Go to Address in an editor window: Ctrl+G asks for a store address and
// puts the caret on the line that loads it. The store view has its own
// Ctrl+G; each acts in its own window, the one that is active.
#pragma once

class QInputDialog;

namespace edsac {

class TfmEdit;
class EditorTapeCheck;

inline constexpr char kGoToAddressKey[] = "Ctrl+G";

void InstallGoToAddress(TfmEdit& window, EditorTapeCheck& check);

// Opens the window's Go to Address box (not modal to the application);
// it is the window's child named "dlgGoToAddress".
QInputDialog* AskGoToAddress(TfmEdit& window, EditorTapeCheck& check);

}  // namespace edsac
