/*
 * Paints small tool pictures from shapes in code and hands each out as an icon in two sizes.
 * ToolIcon calls Picture once for each size; Picture sets up a fresh painter scaled to the drawing
 * grid, and Draw picks the routine for the picture. The routines paint from back to front, so the
 * order of their calls decides what covers what. The painter's pen and brush are shared state: the
 * helpers leave theirs set, and a routine that paints directly must set its own first.
 */
#include "main_window/tool_icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace edsac {
namespace {

// Every picture is drawn on a 16-unit square; a line of one unit on a half
// coordinate falls on whole pixels at 16 and at 32 pixels alike.
constexpr double kGrid = 16.0;

const QColor kOutline(0x30, 0x30, 0x30);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kFold(0xd4, 0xd4, 0xd4);
const QColor kRuling(0xa8, 0xa8, 0xa8);
const QColor kFolderBack(0xd8, 0xa0, 0x20);
const QColor kFolderFront(0xf8, 0xd0, 0x60);
const QColor kDiskBlue(0x38, 0x60, 0xb0);
const QColor kMetal(0xc8, 0xc8, 0xc8);
const QColor kPrinterGrey(0xb0, 0xb0, 0xb0);
const QColor kLampGreen(0x20, 0xb0, 0x30);
const QColor kSteel(0x88, 0x9c, 0xb8);
const QColor kCrossRed(0xd0, 0x20, 0x20);
const QColor kArrowBlue(0x30, 0x78, 0xd8);
const QColor kCoverRed(0xb0, 0x30, 0x30);
const QColor kSpineRed(0x78, 0x1c, 0x1c);
const QColor kGold(0xf0, 0xd0, 0x50);
const QColor kQueryBlue(0x28, 0x58, 0xc0);

// The pen is centred on the path, so half a unit of outline lies on either side. A rectangle from
// 4.5 to 11.5 thus covers 4 to 12, which are whole pixels at both sizes; corners on whole
// coordinates would blur at 16 pixels. The mitred joins keep corners sharp.
void Outlined(QPainter& p, const QPainterPath& shape, const QColor& fill) {
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

void OutlinedRect(QPainter& p, QRectF r, const QColor& fill) {
    QPainterPath shape;
    shape.addRect(r);
    Outlined(p, shape, fill);
}

// Flat caps end the line exactly at its two points, so a rule from 5 to 11 does not spill over an
// outline beside it. Only the pen is changed; the brush stays as the last shape left it.
void Rule(QPainter& p, const QColor& colour, double width, QPointF from, QPointF to) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

// A sheet of paper with its top right corner folded over.
void Page(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(12.5, 4.5);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    Outlined(p, sheet, kPaper);
    // The fold's closing edge runs along the sheet's cut corner, from (12.5, 4.5) to (9.5, 1.5),
    // so the two outlines coincide there.
    QPainterPath fold;
    fold.moveTo(9.5, 1.5);
    fold.lineTo(9.5, 4.5);
    fold.lineTo(12.5, 4.5);
    fold.closeSubpath();
    Outlined(p, fold, kFold);
}

void DrawNew(QPainter& p) { Page(p); }

void DrawOpen(QPainter& p) {
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(6.5, 4.5);
    back.lineTo(12.5, 4.5);
    back.lineTo(12.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    Outlined(p, back, kFolderBack);
    // Painted second, the front flap hides the lower part of the back and shares its bottom edge
    // from 1.5 to 12.5.
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    Outlined(p, front, kFolderFront);
}

void DrawSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    Outlined(p, body, kDiskBlue);
    OutlinedRect(p, {4.5, 1.5, 7, 5}, kMetal);
    p.fillRect(QRectF(8.5, 2.5, 2, 3), kOutline);
    OutlinedRect(p, {3.5, 8.5, 9, 6}, kPaper);
    Rule(p, kRuling, 1, {5, 10.5}, {11, 10.5});
    Rule(p, kRuling, 1, {5, 12.5}, {11, 12.5});
}

void DrawPrint(QPainter& p) {
    OutlinedRect(p, {4.5, 1.5, 7, 5}, kPaper);
    // The body starts at 5.5 and so covers the foot of the rear sheet, which ends at 6.5. The
    // front sheet comes later and starts at 9.5, above the body's foot at 11.5, so that it seems
    // to come out of it.
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    Outlined(p, body, kPrinterGrey);
    p.setPen(Qt::NoPen);
    p.setBrush(kLampGreen);
    p.drawEllipse(QPointF(12.5, 7.5), 0.9, 0.9);
    OutlinedRect(p, {4.5, 9.5, 7, 5}, kPaper);
    Rule(p, kRuling, 1, {6, 11.5}, {10, 11.5});
    Rule(p, kRuling, 1, {6, 13}, {10, 13});
}

// Teeth as bars across a wheel: the upright and level ones keep their edges
// on whole pixels at 16 pixels.
void DrawOptions(QPainter& p) {
    constexpr int kTeeth = 8;
    QPainterPath gear;
    gear.addEllipse(QPointF(8, 8), 4.9, 4.9);
    for (int k = 0; k < kTeeth; ++k) {
        QPainterPath tooth;
        // The tooth reaches from 1.5 to 5.5 while the wheel's top is at 3.1, so it overlaps the
        // wheel well inside the rim and the union leaves no gap.
        tooth.addRect(QRectF(6.5, 1.5, 3, 4));
        QTransform turn;
        // QTransform applies the last call first: the tooth is moved so that the wheel's centre is
        // at the origin, turned, and moved back. Each step is 45 degrees, so k = 2 gives the level
        // tooth on the right.
        turn.translate(8, 8);
        turn.rotate(k * 360.0 / kTeeth);
        turn.translate(-8, -8);
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 8), 1.8, 1.8);
    // Wheel and teeth are one path by now, so no outline shows where they meet. The hole is cut
    // out of the path, not painted, and stays transparent.
    Outlined(p, gear.subtracted(hole).simplified(), kSteel);
}

// Centred on a pixel's middle, so that at 16 pixels the rim's extremes and
// the one-pixel hands fall on whole pixels.
void DrawClock(QPainter& p) {
    const QPointF centre(7.5, 7.5);
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(kPaper);
    p.drawEllipse(centre, 6, 6);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double a = quarter * std::numbers::pi / 2;
        // With y growing downwards, this points up for quarter 0 and right for quarter 1, and so
        // on clockwise. The marks end at 5.5, the inner edge of a rim of radius 6 drawn one unit
        // wide.
        const QPointF towards(std::sin(a), -std::cos(a));
        Rule(p, kOutline, 1, centre + 4.0 * towards, centre + 5.5 * towards);
    }
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(centre, QPointF(7.5, 3.0));
    p.drawLine(centre, QPointF(10.5, 7.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kCrossRed);
    p.drawEllipse(centre, 1, 1);
}

void DrawDiscardOutput(QPainter& p) {
    Page(p);
    for (double y : {6.5, 8.5, 10.5}) Rule(p, kRuling, 1, {5, y}, {10.5, y});
    // A white edge keeps the cross clear of the ruling beneath it.
    for (const auto& [colour, width] : {std::pair{kPaper, 3.6}, std::pair{kCrossRed, 2.2}}) {
        // Both strokes are laid in white before either is laid in red; otherwise the second
        // stroke's white edge would cut through the first one's red. The edge shows 0.7 on each
        // side, half of 3.6 less 2.2.
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8.5), QPointF(14, 14.5));
        p.drawLine(QPointF(14, 8.5), QPointF(8, 14.5));
    }
}

// A hooked arrow pointing left; the redo picture is its mirror image.
void DrawUndo(QPainter& p) {
    QPainterPath shaft;
    shaft.moveTo(4.5, 5.5);
    shaft.lineTo(9, 5.5);
    // The arc's circle is centred on (9, 9) with radius 3.5. It starts at the top, where the
    // straight part ends, and the negative sweep takes it clockwise by the right to the bottom at
    // (9, 12.5).
    shaft.arcTo(QRectF(5.5, 5.5, 7, 7), 90, -180);
    shaft.lineTo(5.5, 12.5);
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath head;
    head.moveTo(1, 5.5);
    head.lineTo(5.5, 1.5);
    head.lineTo(5.5, 9.5);
    head.closeSubpath();
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(kArrowBlue);
    // The stroker turns the shaft's line into a shape two units wide, which can then be joined to
    // the head and outlined as one. The shaft starts at 4.5, inside the head, whose base is at
    // 5.5.
    p.drawPath(stroker.createStroke(shaft).united(head).simplified());
}

void DrawRedo(QPainter& p) {
    // Together these map x to 16 - x, so the arrow's tip at 1 lands at 15. The painter is left
    // mirrored, which is harmless as Picture uses a new one each time.
    p.translate(kGrid, 0);
    p.scale(-1, 1);
    DrawUndo(p);
}

void DrawTutorialGuide(QPainter& p) {
    OutlinedRect(p, {5.5, 11.5, 8, 3}, kPaper);
    Rule(p, kRuling, 1, {6, 13}, {13, 13});
    QPainterPath cover;
    cover.addRoundedRect(QRectF(3.5, 1.5, 10, 10), 1, 1);
    Outlined(p, cover, kCoverRed);
    // Last of the three blocks, the spine spans the cover's 10 units and the pages' 3, tying them
    // together.
    OutlinedRect(p, {3.5, 1.5, 2, 13}, kSpineRed);
    p.fillRect(QRectF(7.5, 4, 4, 2), kGold);
}

void DrawDocumentation(QPainter& p) {
    Page(p);
    QPainterPath query;
    // Without this move, arcTo would first draw a line from the path's origin to the arc's start.
    query.arcMoveTo(QRectF(5.7, 4.0, 4.6, 4.6), 160);
    query.arcTo(QRectF(5.7, 4.0, 4.6, 4.6), 160, -220);
    query.lineTo(8, 9.4);
    query.lineTo(8, 10.4);
    p.setPen(QPen(kQueryBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Page leaves the fold's grey brush set, which would otherwise fill the hook.
    p.setBrush(Qt::NoBrush);
    p.drawPath(query);
    p.setPen(Qt::NoPen);
    p.setBrush(kQueryBlue);
    p.drawEllipse(QPointF(8, 12.6), 1.05, 1.05);
}

// A column of store cells, one of them with a breakpoint's red dot.
void DrawStore(QPainter& p) {
    for (int row = 0; row < 4; ++row) {
        // Cells are 3 high with half a unit between them, a pitch of 3.5: their tops are at 1.5,
        // 5, 8.5 and 12. The dot's height of 6.5 is the middle of the second cell.
        OutlinedRect(p, {4.5, 1.5 + 3.0 * row + row * 0.5, 10, 3}, kPaper);
        Rule(p, kRuling, 1, {8, 3 + 3.5 * row}, {13, 3 + 3.5 * row});
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kCrossRed);
    p.drawEllipse(QPointF(2.5, 6.5), 1.6, 1.6);
}

// Two arrow heads, one after the other: going as fast as it can.
void DrawFullSpeed(QPainter& p) {
    // Each head is 7 long but the second starts 6 further on, so its base covers the first one's
    // tip.
    for (double left : {1.5, 7.5}) {
        QPainterPath head;
        head.moveTo(left, 3.5);
        head.lineTo(left + 7, 8);
        head.lineTo(left, 12.5);
        head.closeSubpath();
        Outlined(p, head, kLampGreen);
    }
}

// A head pointing left against a bar: one order back.
void DrawStepBack(QPainter& p) {
    OutlinedRect(p, {2.5, 3.5, 2, 9}, kArrowBlue);
    QPainterPath head;
    head.moveTo(13.5, 3.5);
    head.lineTo(6.5, 8);
    head.lineTo(13.5, 12.5);
    head.closeSubpath();
    Outlined(p, head, kArrowBlue);
}

// Full Speed's two heads turned about: running back through the history.
void DrawRunBack(QPainter& p) {
    for (double right : {8.5, 14.5}) {
        QPainterPath head;
        head.moveTo(right, 3.5);
        head.lineTo(right - 7, 8);
        head.lineTo(right, 12.5);
        head.closeSubpath();
        Outlined(p, head, kArrowBlue);
    }
}

// With no default case, a compiler can warn when a new picture lacks its routine. A value outside
// the list draws nothing and leaves the picture transparent.
void Draw(QPainter& p, ToolPicture picture) {
    switch (picture) {
        case ToolPicture::New: return DrawNew(p);
        case ToolPicture::Open: return DrawOpen(p);
        case ToolPicture::Save: return DrawSave(p);
        case ToolPicture::Print: return DrawPrint(p);
        case ToolPicture::Options: return DrawOptions(p);
        case ToolPicture::Clock: return DrawClock(p);
        case ToolPicture::DiscardOutput: return DrawDiscardOutput(p);
        case ToolPicture::Undo: return DrawUndo(p);
        case ToolPicture::Redo: return DrawRedo(p);
        case ToolPicture::TutorialGuide: return DrawTutorialGuide(p);
        case ToolPicture::Documentation: return DrawDocumentation(p);
        case ToolPicture::Store: return DrawStore(p);
        case ToolPicture::FullSpeed: return DrawFullSpeed(p);
        case ToolPicture::StepBack: return DrawStepBack(p);
        case ToolPicture::RunBack: return DrawRunBack(p);
    }
}

QPixmap Picture(ToolPicture picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale is 1 for 16 pixels and 2 for 32, so the shapes are redrawn at each size, not
    // stretched.
    painter.scale(size / kGrid, size / kGrid);
    Draw(painter, picture);
    // Painting is finished before the image is read for the pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon ToolIcon(ToolPicture picture) {
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(Picture(picture, size));
    return icon;
}

}  // namespace edsac
