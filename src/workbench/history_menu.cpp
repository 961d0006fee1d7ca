/*
 * Adds one action to the caller's menu: whether it is enabled is settled once, as the menu is
 * built, and triggering it hands the captured address to the history.
 */
#include "workbench/history_menu.h"

#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"
#include "desktop/history_control.h"

namespace edsac {

void AddWhoWroteThis(QMenu& menu, DesktopController& controller, int address) {
    QAction* who = menu.addAction(QStringLiteral("Who wrote this?"));
    who->setObjectName(QStringLiteral("piWhoWroteThis"));
    who->setEnabled(controller.History().CanGoBack());
    QObject::connect(who, &QAction::triggered, &controller,
                     [&controller, address] { controller.History().WhoWrote(address); });
}

}  // namespace edsac
