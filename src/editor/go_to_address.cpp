/*
 * Ties a key to an input box that passes the chosen store address to the window's EditorTapeCheck
 * and then returns the keyboard to the text.
 */
#include "editor/go_to_address.h"

#include <QInputDialog>
#include <QShortcut>

#include "core/machine_state.h"
#include "editor/edit_window.h"
#include "editor/program_editor.h"
#include "editor/tape_check_view.h"

namespace edsac {

void InstallGoToAddress(TfmEdit& window, EditorTapeCheck& check) {
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(kGoToAddressKey)), &window);
    key->setObjectName(QStringLiteral("scGoToAddress"));
    // The key works only while the focus is in this window or its children.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    // Both are held by reference, so `check` must last as long as the window does.
    QObject::connect(key, &QShortcut::activated, &window, [&window, &check] { AskGoToAddress(window, check); });
}

QInputDialog* AskGoToAddress(TfmEdit& window, EditorTapeCheck& check) {
    auto* box = new QInputDialog(&window);
    box->setObjectName(QStringLiteral("dlgGoToAddress"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Go to Address"));
    box->setLabelText(QStringLiteral("The line that loads store address:"));
    box->setInputMode(QInputDialog::IntInput);
    box->setIntRange(0, kStoreSize - 1);
    box->setIntValue(0);
    // Sent only when the box is accepted; cancelling leaves the caret alone.
    QObject::connect(box, &QInputDialog::intValueSelected, &window, [&window, &check](int address) {
        check.GoToAddress(address);
        window.EditMemo->setFocus(Qt::OtherFocusReason);
    });
    // Returns at once, so the answer comes through the signal above.
    box->open();
    return box;
}

}  // namespace edsac
