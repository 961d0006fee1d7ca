/*
 * Works out a window's first place within a screen's free area, and measures the frame about a
 * window already shown.
 */
#include "workbench/screen_fit.h"

#include <QWidget>

namespace edsac {

QRect FitOnScreen(QSize wanted, QMargins frame, QRect area) {
    const QRect inside = area.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inside.size());
    // Adds the width instead of using right(), which in QRect is one less than left plus width.
    const int left = inside.left() + inside.width() - size.width();
    const int top = inside.top() + (inside.height() - size.height()) / 2;
    return {QPoint(left, top), size};
}

QMargins FrameOf(const QWidget& window) {
    if (!window.isVisible()) return {};
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace edsac
