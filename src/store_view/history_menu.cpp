#include "store_view/history_menu.h"

#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"

namespace edsac {

void AddWhoWroteThis(QMenu& menu, DesktopController& controller, int address, std::function<void()> ask) {
    QAction* who = menu.addAction(QStringLiteral("Who wrote this?"));
    who->setObjectName(QStringLiteral("piWhoWroteThis"));
    who->setEnabled(controller.Session().CanGoBack());
    if (!ask) ask = [&controller, address] { controller.Session().WhoWrote(address); };
    QObject::connect(who, &QAction::triggered, &controller, std::move(ask));
}

}  // namespace edsac
