/*
 * Adds the entry with its enabled state read once, at the call, and returns it for the caller to
 * connect.
 */
#include "store_view/history_menu.h"

#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"

namespace edsac {

QAction* AddWhoWroteThis(QMenu& menu, DesktopController& controller) {
    QAction* who = menu.addAction(QStringLiteral("Who wrote this?"));
    who->setObjectName(QStringLiteral("piWhoWroteThis"));
    who->setEnabled(controller.Session().CanGoBack());
    return who;
}

}  // namespace edsac
