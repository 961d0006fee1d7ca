/*
 * Adds a menu entry that asks the controller's session about one cell; its enabled state is read
 * once, as it is added, and does not follow later changes.
 */
#include "workbench/history_menu.h"

#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"

namespace edsac {

void AddWhoWroteThis(QMenu& menu, DesktopController& controller, int address) {
    QAction* who = menu.addAction(QStringLiteral("Who wrote this?"));
    who->setObjectName(QStringLiteral("piWhoWroteThis"));
    who->setEnabled(controller.Session().CanGoBack());
    QObject::connect(who, &QAction::triggered, &controller,
                     [&controller, address] { controller.Session().WhoWrote(address); });
}

}  // namespace edsac
