#include "machine_window/dial_digit.h"

#include <QMouseEvent>
#include <QRegion>
#include <cmath>

namespace edsac {

namespace {
// The design colour of the digits before the pointer first leaves one: the
// light grey of a scroll bar.
const QColor kDesignColour(200, 200, 200);
}  // namespace

DialDigit::DialDigit(int number, QWidget* parent) : QLabel(parent), number_(number) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setToolTip(QString::number(number));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    SetCaptionColour(kDesignColour);
}

void DialDigit::SetCaptionColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void DialDigit::KeepWithinRing(QPointF centre, double inner, double outer) {
    // Pixel by pixel rather than as the difference of two ellipse regions,
    // whose edges the toolkit rounds its own way.
    QRegion ring;
    const QRect bounds = geometry();
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x) {
            const double r = std::hypot(bounds.left() + x + 0.5 - centre.x(), bounds.top() + y + 0.5 - centre.y());
            if (r > inner && r < outer) ring += QRect(x, y, 1, 1);
        }
    }
    setMask(ring);
}

void DialDigit::enterEvent(QEnterEvent*) { SetCaptionColour(QColor(255, 255, 255)); }

void DialDigit::leaveEvent(QEvent*) { SetCaptionColour(QColor(192, 192, 192)); }

void DialDigit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit dialled(number_);
}

}  // namespace edsac
