#include "machine_window/dial_digit.h"

#include <QMouseEvent>

namespace edsac {

namespace {
// The design colour of the digits before the pointer first leaves one: the
// light grey of a scroll bar.
const QColor kDesignColour(200, 200, 200);
}  // namespace

DialDigit::DialDigit(int number, QWidget* parent, std::function<void(int)> onClick)
    : QLabel(parent), number_(number), onClick_(std::move(onClick)) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setToolTip(QString::number(number));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    SetCaptionColour(kDesignColour);
}

QColor DialDigit::CaptionColour() const { return palette().color(QPalette::WindowText); }

void DialDigit::SetCaptionColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void DialDigit::enterEvent(QEnterEvent*) { SetCaptionColour(QColor(255, 255, 255)); }

void DialDigit::leaveEvent(QEvent*) { SetCaptionColour(QColor(192, 192, 192)); }

void DialDigit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onClick_) onClick_(number_);
}

}  // namespace edsac
