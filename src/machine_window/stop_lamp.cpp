/*
 * Holds the lamp's state as its brush colour alone: SetLit asks for a repaint only when that
 * colour changes.
 */
#include "machine_window/stop_lamp.h"

#include <QPainter>

namespace edsac {

StopLamp::StopLamp(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StopLamp::SetLit(bool on) {
    const QColor colour = on ? QColor(255, 0, 0) : QColor(128, 0, 0);
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void StopLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour_);
    // Half a pixel in on each side, so the 1-pixel outline stays inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace edsac
