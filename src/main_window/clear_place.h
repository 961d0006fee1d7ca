// Where a window first opens so that it covers nothing the user is looking
// at: beside the machine window rather than over its output pane. The four
// free regions about the machine window (right, left, below, above) are
// tried; the window takes the one that shows most of it, shrunk to fit.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "main_window/screen_fit.h"

class QWidget;

namespace edsac {

// The frame's place and size, within `area` and clear of `covered`, for a
// window whose frame would like to be `wanted` and can be no smaller than
// `least`; a null rectangle when no free region holds `least` (the
// window's own placing then stands).
QRect ClearPlace(QSize wanted, QSize least, QRect covered, QRect area);

// Places `window` once, as its first showing begins (after whatever it
// does itself to fit the screen): `place` gets the window's size and gives
// its place, or none to leave it where it is.
using FirstPlace = std::function<std::optional<WindowPlace>(QSize size)>;
void PlaceAtFirstShow(QWidget& window, FirstPlace place);

}  // namespace edsac
