// Where a window first opens on a screen: wholly inside the screen's free
// area, frame and all, however large the window would like to be. Window
// managers place a new window where they like and may leave part of it
// below the screen's edge, out of the user's reach.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace edsac {

// The window's own area (its geometry, the frame left out): no larger than
// `area` holds with `frame` about it, the frame against the area's right
// edge and halfway down it.
QRect FitOnScreen(QSize wanted, QMargins frame, QRect area);

// The frame the window manager draws about a window already shown; none
// for one not yet shown or a platform without frames.
QMargins FrameOf(const QWidget& window);

}  // namespace edsac
