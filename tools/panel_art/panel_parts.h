// The pieces the front panel is assembled from: plates, screws, black wells,
// printed lettering. Lengths are in 100 per cent window pixels.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace panel_art {

// A raised, brushed grey plate with bevelled edges.
void DrawPlate(QPainter& p, const QRectF& r, unsigned textureSeed);

void DrawScrew(QPainter& p, QPointF centre, double radius, double slotDegrees);

// A pure black rectangle sunk into the plate, for the register screens and
// the long-tank number. The bezel lies outside `blackArea`.
void DrawBlackWell(QPainter& p, const QRectF& blackArea, double bezel);

// A chrome ring from `inner` to `outer` radius.
void DrawChromeRing(QPainter& p, QPointF centre, double inner, double outer);

// Lettering printed on the plate, with a faint highlight below so that it
// reads as engraved. `flags` are Qt::Alignment flags within `box`.
void DrawLettering(QPainter& p, const QRectF& box, int flags, const QString& text, double pixelSize,
                   double letterSpacing = 0.6);

}  // namespace panel_art
