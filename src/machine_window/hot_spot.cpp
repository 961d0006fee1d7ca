#include "machine_window/hot_spot.h"

#include <QMouseEvent>

namespace edsac {

HotSpot::HotSpot(QWidget* parent, const QString& name, Qt::CursorShape cursor) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setCursor(cursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HotSpot::mouseMoveEvent(QMouseEvent* event) {
    if (onMove_) onMove_(event->position().toPoint());
}

}  // namespace edsac
