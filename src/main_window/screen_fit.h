// Where a window first opens on a screen: wholly inside the screen's free
// area, frame and all, however large the window would like to be. Window
// managers place a new window where they like and may leave part of it
// below the screen's edge, out of the user's reach.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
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

// The height of the title bar a window about to be shown will get: that of
// `shown`, a window of ours already shown, or, when no frame is known, the
// height of the common desktops' title bars. One too high only wastes a
// little of the screen; one too low could leave a window's foot off it.
int ExpectedTitleBar(const QWidget* shown);

// A window's place as move() and resize() take it before the window is
// shown: where its frame begins, and the size of its own area.
struct WindowPlace {
    QPoint frameTopLeft;
    QSize size;

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A place read from the preferences brought onto the screen nearest to it
// (the free area it overlaps most, or the closest when it overlaps none):
// the size cut to what the area holds, and the window moved only as far as
// needed for its title bar, `titleBar` high above it, and its own area to
// lie wholly in the area. The thin borders at the sides and foot are left
// out, as nothing needs them to be reached. A place wholly on a screen
// stays as it is. Any numbers will do, however far off or large.
WindowPlace BringOntoScreen(WindowPlace place, int titleBar, const QList<QRect>& areas);

// The free areas of the screens there are now.
QList<QRect> ScreenAreas();

}  // namespace edsac
