/*
 * An application-wide event filter turns window activations into a most-recent-first list. Add
 * decides which windows are tracked, Activated moves one of them to the front of activated_ and
 * signals it, and Windows joins both lists: with A, B and C added and B activated, it gives B, A,
 * C.
 */
#include "main_window/window_order.h"

#include <QApplication>
#include <QEvent>

namespace edsac {

WindowOrder::WindowOrder(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

WindowOrder::~WindowOrder() { qApp->removeEventFilter(this); }

void WindowOrder::Add(QWidget* window) {
    if (!created_.contains(window)) created_.append(window);
}

void WindowOrder::Activated(QWidget* window) {
    if (!created_.contains(window)) return;
    activated_.removeAll(window);
    activated_.prepend(window);
    emit activated(window);
}

QList<QWidget*> WindowOrder::Windows() const {
    QList<QWidget*> order;
    for (const QPointer<QWidget>& w : activated_)
        if (w) order.append(w);
    for (const QPointer<QWidget>& w : created_)
        if (w && !activated_.contains(w)) order.append(w);
    return order;
}

bool WindowOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) Activated(widget);
    }
    // The event goes on to its window, which still handles its own activation.
    return QObject::eventFilter(watched, event);
}

}  // namespace edsac
