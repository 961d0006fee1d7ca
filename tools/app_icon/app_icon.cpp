#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <vector>

#include "art_parts.h"

namespace edsac {

namespace {

// The icon is drawn on a 256-unit square and scaled, so every size shows the
// same picture.
constexpr double kUnits = 256;

// A few rows of the initial orders, few enough that the dots stay dots at 48
// pixels.
const std::vector<std::uint32_t> kMonitorWords = {20480, 12328, 2, 28676, 114766, 16392, 126976, 102416};

// E, D, S, A, C in the teleprinter code, with blanks around them.
const std::vector<int> kTapeCodes = {0, 3, 19, 12, 28, 30, 0};

QPainterPath Tile() {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, kUnits - 16, kUnits - 16), 36, 36);
    return tile;
}

}  // namespace

QImage RenderAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    const QPainterPath tile = Tile();
    p.setClipPath(tile);
    DrawBackdrop(p, tile.boundingRect());
    DrawMonitor(p, QPointF(128, 104), 80, kMonitorWords);
    DrawTape(p, QPointF(-8, 226), QPointF(264, 194), 40, kTapeCodes);
    p.setClipping(false);
    p.setPen(QPen(QColor(90, 96, 104), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace edsac
