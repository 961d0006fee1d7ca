// The machine's front panel, drawn in the coordinates of the 100 per cent
// window (614 x 386); the painter's transform gives every other size.
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

namespace panel_art {

void PaintFrontPanel(QPainter& painter);

// The panel drawn scaleFactor/100 times the 100 per cent size into an opaque
// 32-bit image with alpha of exactly `size` pixels.
QImage RenderFrontPanel(int scaleFactor, QSize size);

}  // namespace panel_art
