/*
 * Draws the reusable parts by stacking gradient fills and thin outlines, all lit from the upper
 * left: raised parts are bright on that side and sunken ones dark. Every part saves the painter
 * and restores it, so calls leave no state behind and only the stacking order matters. A plate is
 * opaque and has to be drawn before whatever sits on it.
 */
#include "panel_parts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <random>

namespace panel_art {

namespace {

constexpr double kPlateCorner = 4.0;

// The images are rendered at 96 dots per inch, so a point is 4/3 pixel.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// The texture is random but repeatable: the same seed and rectangle give the same streaks with a
// given standard library. Adding or reordering a draw from rng changes every streak after it.
void DrawBrushing(QPainter& p, const QRectF& r, unsigned seed) {
    std::minstd_rand rng(seed);
    std::uniform_int_distribution<int> alpha(0, 16);
    std::uniform_int_distribution<int> light(0, 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    p.save();
    // Streaks overrun the plate at both ends and are trimmed here to its rounded outline. Setting
    // the path replaces any clip the caller had until the restore below.
    QPainterPath clip;
    clip.addRoundedRect(r, kPlateCorner, kPlateCorner);
    p.setClipPath(clip);
    // Half-unit lines centred at 0.25, 0.75 and so on tile the height without gaps or overlap.
    for (double y = r.top() + 0.25; y < r.bottom(); y += 0.5) {
        // Long streaks of slightly lighter or darker metal, as left by a
        // brushing wheel run along the plate.
        double x = r.left() - 20 * unit(rng);
        while (x < r.right()) {
            // Streaks are 15 to 105 long with gaps of up to 4, so x always advances and the loop
            // ends. Dark streaks get half the opacity of light ones, at most 8 of 255.
            const double length = 15 + 90 * unit(rng);
            const QColor c = light(rng) ? QColor(255, 255, 255, alpha(rng)) : QColor(0, 0, 0, alpha(rng) / 2);
            p.setPen(QPen(c, 0.5));
            p.drawLine(QPointF(x, y), QPointF(x + length, y));
            x += length + 4 * unit(rng);
        }
    }
    p.restore();
}

}  // namespace

void DrawPlate(QPainter& p, const QRectF& r, unsigned textureSeed) {
    p.save();
    // A drop shadow onto the dark frame behind the plates.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The face covers all of this but a sliver along the right and bottom edges.
    p.drawRoundedRect(r.translated(0.8, 1.0), kPlateCorner, kPlateCorner);

    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, QColor(0xbf, 0xc3, 0xc7));
    face.setColorAt(1.0, QColor(0xa2, 0xa7, 0xac));
    p.setBrush(face);
    p.drawRoundedRect(r, kPlateCorner, kPlateCorner);
    // The brushing goes over the face but under the bevel, which would otherwise be streaked too.
    DrawBrushing(p, r, textureSeed);

    // Bevel: light from the top left.
    QLinearGradient edge(r.topLeft(), r.bottomRight());
    edge.setColorAt(0.0, QColor(255, 255, 255, 190));
    edge.setColorAt(0.5, QColor(255, 255, 255, 40));
    // Two stops almost at the same place make the edge jump from light to dark instead of fading
    // through. On a square plate the jump falls at the top right and bottom left corners.
    edge.setColorAt(0.5001, QColor(0, 0, 0, 40));
    edge.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.2));
    // Insetting by half the 1.2 pen keeps the whole stroke inside the plate, and the corner radius
    // shrinks by the same amount to stay parallel to the outline.
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), kPlateCorner - 0.6, kPlateCorner - 0.6);
    p.setPen(QPen(QColor(20, 22, 24, 200), 0.6));
    p.drawRoundedRect(r, kPlateCorner, kPlateCorner);
    p.restore();
}

void DrawScrew(QPainter& p, QPointF centre, double radius, double slotDegrees) {
    p.save();
    p.setPen(Qt::NoPen);
    // The countersink, shaded opposite to the head.
    QLinearGradient sink(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    sink.setColorAt(0.0, QColor(0x6c, 0x70, 0x74));
    sink.setColorAt(1.0, QColor(0xe4, 0xe6, 0xe8));
    p.setBrush(sink);
    p.drawEllipse(centre, radius + 0.7, radius + 0.7);

    QRadialGradient head(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    head.setColorAt(0.0, QColor(0xf4, 0xf5, 0xf6));
    head.setColorAt(0.6, QColor(0xa8, 0xac, 0xb0));
    head.setColorAt(1.0, QColor(0x5c, 0x60, 0x64));
    p.setBrush(head);
    p.drawEllipse(centre, radius, radius);

    // Angles run clockwise from horizontal because y points down. The slot spans 0.8 of the radius
    // each way: 3.84 long for a radius of 2.4.
    const double a = slotDegrees * M_PI / 180.0;
    const QPointF d(std::cos(a) * radius * 0.8, std::sin(a) * radius * 0.8);
    p.setPen(QPen(QColor(0x30, 0x32, 0x35), radius * 0.35, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre - d, centre + d);
    p.setPen(QPen(QColor(255, 255, 255, 120), radius * 0.12, Qt::SolidLine, Qt::FlatCap));
    const QPointF shift(radius * 0.12, radius * 0.14);
    p.drawLine(centre - d + shift, centre + d + shift);
    p.restore();
}

void DrawBlackWell(QPainter& p, const QRectF& blackArea, double bezel) {
    p.save();
    const QRectF outer = blackArea.adjusted(-bezel, -bezel, bezel, bezel);
    // Sunk into the plate: the upper left edge in shadow, the lower right lit.
    QLinearGradient rim(outer.topLeft(), outer.bottomRight());
    rim.setColorAt(0.0, QColor(0x3a, 0x3c, 0x3f));
    rim.setColorAt(0.45, QColor(0x55, 0x58, 0x5c));
    rim.setColorAt(1.0, QColor(0xe8, 0xea, 0xec));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(outer, bezel, bezel);
    // A near-black lining reaches 0.35 of the bezel beyond the well. Where the black area ends
    // between pixels, its edge blends with this rather than with the bright rim.
    p.setBrush(QColor(0x18, 0x19, 0x1b));
    p.drawRect(blackArea.adjusted(-bezel * 0.35, -bezel * 0.35, bezel * 0.35, bezel * 0.35));
    p.setBrush(Qt::black);
    p.drawRect(blackArea);
    p.restore();
}

void DrawChromeRing(QPainter& p, QPointF centre, double inner, double outer) {
    p.save();
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);  // odd-even fill leaves the hole
    // The gradient runs between corners of the bounding square, so the circle only spans about
    // 0.15 to 0.85 of it and the two end colours are never fully reached.
    QLinearGradient metal(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
    metal.setColorAt(0.0, QColor(0xfa, 0xfb, 0xfc));
    metal.setColorAt(0.35, QColor(0xb4, 0xb8, 0xbc));
    metal.setColorAt(0.55, QColor(0x6e, 0x72, 0x76));
    metal.setColorAt(0.8, QColor(0xc8, 0xcc, 0xd0));
    metal.setColorAt(1.0, QColor(0x50, 0x53, 0x57));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x24, 0x26, 160), 0.5));
    p.drawEllipse(centre, outer, outer);
    p.restore();
}

void DrawLettering(QPainter& p, const QRectF& box, int flags, const QString& text, double pixelSize,
                   double letterSpacing) {
    p.save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(true);
    // The size is given in panel pixels and converted to points: 7.6 becomes 5.7.
    font.setPointSizeF(pixelSize * kPointsPerPixel);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    p.setFont(font);
    // The highlight must be drawn first so that the dark letters cover all but its lower right
    // edge.
    p.setPen(QColor(255, 255, 255, 120));
    p.drawText(box.translated(0.35, 0.55), flags, text);
    p.setPen(QColor(0x1f, 0x22, 0x25));
    p.drawText(box, flags, text);
    p.restore();
}

}  // namespace panel_art
