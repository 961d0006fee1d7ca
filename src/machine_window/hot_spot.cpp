#include "machine_window/hot_spot.h"

#include <QMouseEvent>

namespace edsac {

HotSpot::HotSpot(QWidget* parent, const QString& name, Qt::CursorShape cursor) : QWidget(parent) {
    setObjectName(name);
    // Hints follow the pointer without a button pressed.
    setMouseTracking(true);
    setCursor(cursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HotSpot::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

void HotSpot::changeEvent(QEvent* event) {
    // A disabled widget would still be the one under the pointer, and its
    // movement would go past the frame beneath it to the window; the frame
    // about the register spots must see it to clear the status bar.
    if (event->type() == QEvent::EnabledChange) setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

}  // namespace edsac
