/*
 * Copies the damaged part of the borrowed bitmap to the same place in the widget, unscaled, and
 * paints nothing until a bitmap is set.
 */
#include "machine_window/picture_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace edsac {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the bitmap covers every pixel
}

void PictureView::paintEvent(QPaintEvent* event) {
    if (!bitmap_) return;
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r, *bitmap_, r);
}

}  // namespace edsac
