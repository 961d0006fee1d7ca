/*
 * Paints the panel from back to front in one fixed coordinate system, whatever the output size.
 * RenderFrontPanel makes the image and scales the painter, then PaintFrontPanel lays the backdrop
 * and calls one function for each section, which draws its plate first and builds its fittings on
 * top. The shared parts restore the painter after themselves, but the section functions leave
 * their pen, brush and font behind, so each drawing step relies on its own function having set
 * them. The teleprinter section also reads the scale back from the painter to match the window's
 * rounding.
 */
#include "front_panel_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "display/register_bars.h"
#include "panel_parts.h"

namespace panel_art {

namespace {

// The window's displays draw their dots at fixed places (the monitor's rows,
// the register rows, the clock face); every black area below is sized to
// hold those places at all five scales with a pixel or two to spare.
constexpr QPointF kMonitorCentre(142, 141);
constexpr double kMonitorRadius = 138;

constexpr QPointF kClockCentre(555, 231);
constexpr double kClockFaceRadius = 38;

constexpr QPointF kDialCentre(555, 333);
// The black wheel fills the space between these radii. The hub's chrome ring laps 0.5 over its
// inner edge, so black shows from 24.0 out to 49.5.
constexpr double kDialInner = 23.5;
constexpr double kDialOuter = 49.5;

constexpr QPointF kStopLampCentre(325.3, 298.3);
constexpr double kStopLampRadius = 3.6;

// A well is 11 high plus 1.6 of bezel above and below, 14.2 in all. With the register rows 24
// apart, 9.8 of bare plate remains between them.
constexpr double kBarHalfHeight = 5.5;
constexpr double kWellBezel = 1.6;

void DrawBackdrop(QPainter& p) {
    QLinearGradient g(0, 0, 0, 386);
    g.setColorAt(0.0, QColor(0x34, 0x37, 0x3a));
    g.setColorAt(1.0, QColor(0x24, 0x26, 0x29));
    // The fill overshoots the 614 x 386 panel because picture sizes are rounded up: at 83 per cent
    // the width is 509.6 pixels in a 510-pixel image. Without the overshoot the last column and
    // row would be only partly covered and would mix with the black fill beneath.
    p.fillRect(QRectF(-2, -2, 620, 392), g);
}

// Only the horizontal extent comes from the display's bar. The caller supplies rowY, the centre of
// the row, which has to agree with where the display puts its dots.
void DrawRegisterBar(QPainter& p, const edsac::RegisterBar& bar, double rowY) {
    DrawBlackWell(p, QRectF(bar.left, rowY - kBarHalfHeight, bar.right - bar.left, 2 * kBarHalfHeight), kWellBezel);
}

void DrawMonitorGlass(QPainter& p) {
    // A faint reflection of the room on the curved glass, kept to the caps
    // above and below the rows of dots so that the phosphor stays pure black.
    QPainterPath glass;
    // Each reflection is a crescent, left when a slightly larger circle, shifted off centre, is
    // cut out of the glass. At the top the glass begins at y = 6 and the cutting circle at y = 12,
    // so the crescent is about 6 thick there; the cap rectangle then drops everything below y =
    // 51.
    glass.addEllipse(kMonitorCentre, kMonitorRadius - 3, kMonitorRadius - 3);
    QPainterPath lower;
    lower.addEllipse(kMonitorCentre + QPointF(2, 7), kMonitorRadius - 2, kMonitorRadius - 2);
    QPainterPath topCap;
    topCap.addRect(QRectF(0, 0, 290, 51));
    QLinearGradient sheen(40, 0, 250, 0);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 95));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawPath(glass.subtracted(lower).intersected(topCap));

    // The same construction turned over: the glass ends at y = 276 and the cutting circle at y =
    // 272, and the cap keeps only what lies below y = 228.
    QPainterPath upper;
    upper.addEllipse(kMonitorCentre - QPointF(1, 5), kMonitorRadius - 2, kMonitorRadius - 2);
    QPainterPath bottomCap;
    bottomCap.addRect(QRectF(0, 228, 290, 60));
    QLinearGradient glint(60, 0, 240, 0);
    glint.setColorAt(0.0, QColor(255, 255, 255, 0));
    glint.setColorAt(0.7, QColor(255, 255, 255, 40));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawPath(glass.subtracted(upper).intersected(bottomCap));
}

void DrawLongTankMonitor(QPainter& p) {
    const QRectF plate(1, 1, 284, 284);
    DrawPlate(p, plate, 11);
    // The slot angle follows from the position, so the left screws stand at about 36 degrees and
    // the right ones at about 75. The other plates vary theirs in the same way.
    for (QPointF s : {QPointF(9, 9), QPointF(277, 9), QPointF(9, 277), QPointF(277, 277)})
        DrawScrew(p, s, 3.0, 35 + s.x() / 7);

    // The tube sits in a dark collar so that it reads as set into the panel.
    p.setPen(Qt::NoPen);
    // The shadow peaks at 0.97 of 144, about 139.7, which the chrome ring then covers. What stays
    // visible is the fade from the ring's edge at 140.5 out to 144.
    QRadialGradient collar(kMonitorCentre, kMonitorRadius + 6);
    collar.setColorAt(0.9, QColor(0, 0, 0, 0));
    collar.setColorAt(0.97, QColor(0, 0, 0, 90));
    collar.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(collar);
    p.drawEllipse(kMonitorCentre, kMonitorRadius + 6, kMonitorRadius + 6);

    // The ring starts 0.5 inside the black disc drawn over it, so no plate shines through where
    // the two smoothed edges meet. The clock and the dial rim overlap likewise.
    DrawChromeRing(p, kMonitorCentre, kMonitorRadius - 0.5, kMonitorRadius + 2.5);
    p.setBrush(Qt::black);
    p.drawEllipse(kMonitorCentre, kMonitorRadius, kMonitorRadius);
    DrawMonitorGlass(p);
}

void DrawTeleprinterPanel(QPainter& p) {
    DrawPlate(p, QRectF(287, 0.5, 326, 184), 23);
    // Title strip and paper; the label and the output pane lie over them. The
    // window truncates the pane's top and height separately, so the paper ends
    // where the pane does at this scale, not where 181 would fall, or a row of
    // it would show below the pane.
    const int scaleFactor = qRound(p.transform().m22() * 100);
    // The integer divisions must stay separate to repeat the window's truncation. At 83 per cent
    // they give 19 + 130 = 149 pixels, which is 179.5 in panel units; at 100 per cent the result
    // is exactly 181.
    const double paneBottom = (scaleFactor * 24 / 100 + scaleFactor * 157 / 100) * 100.0 / scaleFactor;
    const QRectF paper(289, 2, 323, paneBottom - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1e, 0x20));
    p.drawRect(paper.adjusted(-1, -1, 1, 1));
    p.setBrush(Qt::white);
    p.drawRect(paper);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(289, 2, 323, 23));
}

void DrawConsolePanel(QPainter& p) {
    DrawPlate(p, QRectF(287, 186.5, 198, 99), 37);
    // The buttons stand on a slightly darker inset plate inside a groove.
    const QRectF frame(304, 190.5, 176, 85);
    constexpr double corner = 11;
    p.save();
    QLinearGradient inset(frame.topLeft(), frame.bottomLeft());
    inset.setColorAt(0.0, QColor(0x98, 0x9d, 0xa2));
    inset.setColorAt(1.0, QColor(0xa8, 0xad, 0xb2));
    p.setPen(Qt::NoPen);
    p.setBrush(inset);
    p.drawRoundedRect(frame, corner, corner);
    p.setBrush(Qt::NoBrush);
    // The light outline is shifted down and right and the dark one is drawn over it, leaving a lit
    // lip beside a dark line, which reads as a groove.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    p.drawRoundedRect(frame.translated(0.7, 0.8), corner, corner);
    p.setPen(QPen(QColor(0x2a, 0x2d, 0x30), 1.0));
    p.drawRoundedRect(frame, corner, corner);
    p.restore();
    // Screws go on the left only: that margin is 17 wide, while the 5 on the right is narrower
    // than a screw with its countersink.
    for (QPointF s : {QPointF(295, 194), QPointF(295, 278)}) DrawScrew(p, s, 2.4, 60);
}

void DrawClockPanel(QPainter& p) {
    DrawPlate(p, QRectF(487, 186.5, 126, 90), 41);
    for (QPointF s : {QPointF(493, 192.5), QPointF(607, 192.5), QPointF(493, 270.5), QPointF(607, 270.5)})
        DrawScrew(p, s, 2.4, 20 + s.y() / 5);
    DrawChromeRing(p, kClockCentre, kClockFaceRadius - 0.5, kClockFaceRadius + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(kClockCentre, kClockFaceRadius, kClockFaceRadius);
}

void DrawFingerStop(QPainter& p) {
    // With y pointing down, 42 degrees lies to the lower right. The stop runs from radius 41, over
    // the wheel, across the rim and onto the plate at 55.5.
    const double a = 42 * M_PI / 180;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF from = kDialCentre + dir * 41.0;
    const QPointF to = kDialCentre + dir * 55.5;
    p.save();
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x2e), 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0.5, 0.7), to + QPointF(0.5, 0.7));
    QLinearGradient metal(from + QPointF(-2, -2), from + QPointF(2, 2));
    metal.setColorAt(0.0, QColor(0xf2, 0xf3, 0xf4));
    metal.setColorAt(1.0, QColor(0x7a, 0x7e, 0x82));
    p.setPen(QPen(QBrush(metal), 3.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

void DrawTelephoneDial(QPainter& p) {
    DrawPlate(p, QRectF(487, 278.5, 126, 107), 53);
    for (QPointF s : {QPointF(493, 284.5), QPointF(607, 284.5), QPointF(493, 379.5), QPointF(607, 379.5)})
        DrawScrew(p, s, 2.4, 75 - s.x() / 9);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(kDialCentre + QPointF(0.8, 1.2), kDialOuter + 2.5, kDialOuter + 2.5);
    DrawChromeRing(p, kDialCentre, kDialOuter - 0.5, kDialOuter + 2.2);
    // The finger wheel: pure black, so the digits' own black boxes vanish
    // into it.
    p.setBrush(Qt::black);
    p.drawEllipse(kDialCentre, kDialOuter, kDialOuter);
    DrawChromeRing(p, kDialCentre, kDialInner - 2.2, kDialInner + 0.5);

    QRadialGradient card(kDialCentre - QPointF(5, 6), kDialInner * 1.3);
    card.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    card.setColorAt(1.0, QColor(0xe4, 0xe4, 0xdf));
    p.setBrush(card);
    p.drawEllipse(kDialCentre, kDialInner - 2.2, kDialInner - 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9a, 0x1c, 0x1c), 0.7));
    p.drawEllipse(kDialCentre, kDialInner - 5, kDialInner - 5);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(true);
    font.setItalic(true);
    // This gives 11.5 pixels at 96 dots per inch; the painter's scale enlarges the text along with
    // everything else.
    font.setPointSizeF(11.5 * 72.0 / 96.0);
    p.setFont(font);
    p.setPen(QColor(0x15, 0x15, 0x18));
    p.drawText(QRectF(kDialCentre.x() - 20, kDialCentre.y() - 10, 40, 20), Qt::AlignCenter, QStringLiteral("Dial"));
    // The stop has to come last because it lies across both the wheel and its rim.
    DrawFingerStop(p);
}

void DrawStopLamp(QPainter& p) {
    DrawChromeRing(p, kStopLampCentre, kStopLampRadius - 0.3, kStopLampRadius + 2.0);
    QRadialGradient lens(kStopLampCentre - QPointF(1.2, 1.2), kStopLampRadius * 1.6);
    lens.setColorAt(0.0, QColor(0xb0, 0x30, 0x30));
    lens.setColorAt(1.0, QColor(0x40, 0x04, 0x04));
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    p.drawEllipse(kStopLampCentre, kStopLampRadius, kStopLampRadius);
}

void DrawRegisterPanel(QPainter& p) {
    DrawPlate(p, QRectF(1, 288.5, 483, 97), 67);
    for (QPointF s : {QPointF(6.5, 380.5), QPointF(478.5, 380.5), QPointF(478.5, 294)})
        DrawScrew(p, s, 2.4, 110 + s.x() / 11);

    constexpr double labelSize = 7.6;
    constexpr int labelFlags = Qt::AlignLeft | Qt::AlignVCenter;

    // Rows are centred on 297, 321, 345 and 369, and each label box is 12 high around its row's
    // centre. Moving a row means moving its label box too.
    DrawRegisterBar(p, edsac::kSequenceControlBar, 297);
    DrawLettering(p, QRectF(80, 291, 39, 12), Qt::AlignCenter, QStringLiteral("SCT"), labelSize);

    DrawRegisterBar(p, edsac::kOrderTankBar, 297);
    DrawLettering(p, QRectF(234, 291, 84, 12), labelFlags, QStringLiteral("ORDER TANK"), labelSize);
    DrawStopLamp(p);

    DrawRegisterBar(p, edsac::kMultiplierBar, 321);
    DrawLettering(p, QRectF(234, 315, 84, 12), labelFlags, QStringLiteral("MULTIPLIER"), labelSize);

    DrawLettering(p, QRectF(340, 314, 80, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("LONG TANK"),
                  labelSize);
    DrawBlackWell(p, QRectF(425, 310.5, 34, 19.5), kWellBezel);

    DrawRegisterBar(p, edsac::kMultiplicandBar, 345);
    DrawLettering(p, QRectF(234, 339, 100, 12), labelFlags, QStringLiteral("MULTIPLICAND"), labelSize);

    DrawRegisterBar(p, edsac::kAccumulatorBar, 369);
    DrawLettering(p, QRectF(450, 363, 30, 12), labelFlags, QStringLiteral("ACC"), labelSize);

    DrawLettering(p, QRectF(345, 290.5, 122, 15), Qt::AlignCenter, QStringLiteral("EDSAC"), 11.5, 4.5);
}

}  // namespace

// Sets no scale of its own and does not restore the painter, so a caller that goes on drawing
// finds the render hints, pen, brush and font changed.
void PaintFrontPanel(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    DrawBackdrop(p);
    DrawLongTankMonitor(p);
    DrawTeleprinterPanel(p);
    DrawConsolePanel(p);
    DrawClockPanel(p);
    DrawTelephoneDial(p);
    DrawRegisterPanel(p);
}

QImage RenderFrontPanel(int scaleFactor, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    // 96 dots per inch, which the lettering's point sizes assume.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A new QImage holds undefined pixels, so it must be filled before anything is blended onto
    // it.
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(scaleFactor / 100.0, scaleFactor / 100.0);
    PaintFrontPanel(p);
    // Painting has to end before the image is handed over, while the painter is still attached to
    // it.
    p.end();
    return image;
}

}  // namespace panel_art
