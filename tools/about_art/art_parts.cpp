/*
 * Paints the pieces of a picture with gradients and plain shapes onto the QPainter it is handed.
 * The cabinet, monitor and tape functions save the painter and restore it at the end, so their
 * pens, brushes and transforms do not leak out; the helpers change pen and brush freely and rely
 * on that. The backdrop is opaque over its whole area, so it has to be painted before the rest.
 */
#include "art_parts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace edsac {

double ArtNoise::Next() {
    // The usual 32-bit linear congruential step; its top bits are random
    // enough for where a valve glows brighter.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves at most 16777215, and dividing by 16777216 keeps the result
    // below 1.
    return (state_ >> 8) / double(1u << 24);
}

void DrawBackdrop(QPainter& p, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(0x0a, 0x0e, 0x1a));
    sky.setColorAt(0.65, QColor(0x15, 0x1c, 0x2e));
    sky.setColorAt(1.0, QColor(0x0c, 0x10, 0x1a));
    p.fillRect(area, sky);
    // A faint warm light on the floor, as from the valves.
    const QPointF glowCentre(area.center().x() + area.width() * 0.15, area.bottom());
    QRadialGradient floor(glowCentre, area.width() * 0.6);
    floor.setColorAt(0.0, QColor(255, 140, 60, 38));
    // Past its radius the gradient goes on with this transparent stop, so filling the whole area
    // leaves the sky there unchanged.
    floor.setColorAt(1.0, QColor(255, 140, 60, 0));
    p.fillRect(area, floor);
}

namespace {

void DrawValve(QPainter& p, QPointF centre, double glow) {
    // The glass envelope, then the heater's glow inside it and around it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x4e, 0x56, 170));
    p.drawRoundedRect(QRectF(centre.x() - 2.4, centre.y() - 4.5, 4.8, 9), 2.2, 2.2);
    QRadialGradient light(centre + QPointF(0, 0.8), 5.5);
    // The alphas scale with glow, which must stay within 0 to 1: at 0.25 they are 63 here and 37
    // in the next stop.
    light.setColorAt(0.0, QColor(255, 196, 110, int(255 * glow)));
    light.setColorAt(0.35, QColor(255, 120, 40, int(150 * glow)));
    light.setColorAt(1.0, QColor(255, 90, 20, 0));
    p.setBrush(light);
    p.drawEllipse(centre + QPointF(0, 0.8), 5.5, 5.5);
}

void DrawCabinet(QPainter& p, const QRectF& r, ArtNoise& noise) {
    QLinearGradient metal(r.topLeft(), r.topRight());
    metal.setColorAt(0.0, QColor(0x2c, 0x31, 0x3b));
    metal.setColorAt(0.5, QColor(0x22, 0x26, 0x2e));
    metal.setColorAt(1.0, QColor(0x1a, 0x1d, 0x24));
    p.setPen(QPen(QColor(0x46, 0x4d, 0x5a), 1));
    p.setBrush(metal);
    p.drawRect(r);

    constexpr double kColumnPitch = 8.5, kRowPitch = 15;
    // A cabinet of 46 by 138 gets int(40 / 8.5) = 4 columns and int(128 / 15) = 8 rows; a tiny one
    // still gets one of each.
    const int columns = std::max(1, int((r.width() - 6) / kColumnPitch));
    const int rows = std::max(1, int((r.height() - 10) / kRowPitch));
    const double left = r.left() + (r.width() - (columns - 1) * kColumnPitch) / 2;
    for (int row = 0; row < rows; ++row) {
        const double y = r.top() + 10 + row * kRowPitch;
        // The shelf the valves stand on.
        p.setPen(QPen(QColor(0x3a, 0x40, 0x4b), 1));
        p.drawLine(QPointF(r.left() + 2, y + 6), QPointF(r.right() - 2, y + 6));
        // Each valve takes the next noise value, so a change in the grid shifts the brightness of
        // the valves after it. The halos reach just over the shelf, which therefore has to be
        // drawn first.
        for (int column = 0; column < columns; ++column)
            DrawValve(p, QPointF(left + column * kColumnPitch, y), 0.25 + 0.75 * noise.Next());
    }
}

}  // namespace

void DrawCabinets(QPainter& p, const QRectF& area, int cabinets, std::uint32_t seed) {
    // One generator runs through all the cabinets; a new one for each would repeat the same
    // pattern of light.
    ArtNoise noise(seed);
    constexpr double kGap = 4;
    const double width = (area.width() - (cabinets - 1) * kGap) / cabinets;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < cabinets; ++i)
        DrawCabinet(p, QRectF(area.left() + i * (width + kGap), area.top(), width, area.height()), noise);
    p.restore();
}

namespace {

void DrawDot(QPainter& p, QPointF c, double pitch, bool one) {
    p.setPen(Qt::NoPen);
    if (!one) {
        p.setBrush(QColor(0, 200, 0));
        p.drawEllipse(c, pitch * 0.11, pitch * 0.11);
        return;
    }
    QRadialGradient glow(c, pitch * 0.75);
    glow.setColorAt(0.0, QColor(120, 255, 120, 150));
    glow.setColorAt(1.0, QColor(0, 255, 0, 0));
    p.setBrush(glow);
    // The halo reaches past half the pitch, so adjoining 1 digits glow into each other, while
    // their cores, 0.66 of a pitch wide, stay apart.
    p.drawEllipse(c, pitch * 0.75, pitch * 0.75);
    p.setBrush(QColor(60, 255, 60));
    p.drawEllipse(c, pitch * 0.33, pitch * 0.33);
}

}  // namespace

void DrawMonitor(QPainter& p, QPointF centre, double radius, const std::vector<std::uint32_t>& words) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient chrome(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    chrome.setColorAt(0.0, QColor(0xe8, 0xea, 0xee));
    chrome.setColorAt(0.5, QColor(0x80, 0x86, 0x90));
    chrome.setColorAt(1.0, QColor(0x3a, 0x3e, 0x46));
    p.setPen(Qt::NoPen);
    p.setBrush(chrome);
    p.drawEllipse(centre, radius + 4, radius + 4);
    p.setBrush(QColor(0x05, 0x07, 0x05));
    p.drawEllipse(centre, radius, radius);

    // Rows of 17 digits, as wide as fits with the top and bottom rows still
    // inside the tube.
    const double pitch = radius * 1.5 / 17;
    const double rowPitch = pitch * 1.15;
    const double halfWidth = 8 * pitch;
    const double inner = radius * 0.9;
    // The outermost digits sit halfWidth from the middle, so Pythagoras gives the height free
    // there within 0.9 of the radius; n gaps separate n + 1 rows, hence the added one. The radius
    // cancels out: the quotient is just over 11, so 12 rows fit at any size and later words are
    // not shown.
    const int fitting = int(2 * std::sqrt(inner * inner - halfWidth * halfWidth) / rowPitch) + 1;
    const int rows = std::min<int>(fitting, int(words.size()));
    const double top = centre.y() - (rows - 1) * rowPitch / 2;
    for (int row = 0; row < rows; ++row)
        for (int bit = 0; bit < 17; ++bit) {
            // Bit 0 goes at the right-hand end: 20480 has bits 14 and 12 set, which lie 6 and 4
            // pitches left of centre.
            const QPointF c(centre.x() + halfWidth - bit * pitch, top + row * rowPitch);
            DrawDot(p, c, pitch, (words[row] >> bit) & 1u);
        }

    // The curved glass catches a little light at its upper left.
    QRadialGradient sheen(centre - QPointF(radius * 0.45, radius * 0.55), radius * 0.7);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void DrawTape(QPainter& p, QPointF from, QPointF to, double width, const std::vector<int>& codes) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(from);
    // From here x runs along the tape and y across it. The shift comes before the turn so that the
    // tape pivots on its starting point.
    p.rotate(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi);

    const QRectF strip(0, -width / 2, length, width);
    QLinearGradient paper(strip.topLeft(), strip.bottomLeft());
    paper.setColorAt(0.0, QColor(0xf4, 0xec, 0xcf));
    paper.setColorAt(0.5, QColor(0xe9, 0xdf, 0xbd));
    paper.setColorAt(1.0, QColor(0xcf, 0xc3, 0x9c));
    p.setPen(QPen(QColor(0x9a, 0x8e, 0x6a), 0.8));
    p.setBrush(paper);
    p.drawRect(strip);

    // Across the tape: channels 0 and 1, the feed hole, channels 2, 3, 4.
    const double channel = width / 6.4;
    const double hole = channel * 0.36;
    const double rows[] = {-2.5, -1.5, 0.5, 1.5, 2.5};
    const QColor punched(0x14, 0x18, 0x24);
    p.setPen(Qt::NoPen);
    p.setBrush(punched);
    const double pitch = channel * 1.45;
    int index = 0;
    for (double x = pitch / 2; x < length; x += pitch, ++index) {
        p.drawEllipse(QPointF(x, -0.5 * channel), hole * 0.55, hole * 0.55);
        // The codes repeat until the tape ends; with none, the test avoids a remainder by zero and
        // only feed holes are punched.
        const int code = codes.empty() ? 0 : codes[std::size_t(index) % codes.size()];
        for (int bit = 0; bit < 5; ++bit)
            if ((code >> bit) & 1) p.drawEllipse(QPointF(x, rows[bit] * channel), hole, hole);
    }
    p.restore();
}

}  // namespace edsac
