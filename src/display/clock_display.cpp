#include "display/clock_display.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include "display/clock_time.h"

namespace edsac {

namespace {

// Angles turn into radians with 3.142, not pi: the marks and hand ends are
// rounded to whole pixels, and this value decides which pixels they are.
constexpr double kPi = 3.142;

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlackColour(0, 0, 0);

// Nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return static_cast<int>(floor);
    if (fraction > 0.5) return static_cast<int>(floor) + 1;
    return std::fmod(floor, 2.0) == 0.0 ? static_cast<int>(floor) : static_cast<int>(floor) + 1;
}

// The point at angle degrees (0 = 3 o'clock, turning clockwise as y grows
// downwards) and length from centre.
QPoint PointAt(QPoint centre, int degrees, int length) {
    const double radians = degrees * kPi / 180.0;
    return centre + QPoint(RoundHalfEven(length * std::cos(radians)), RoundHalfEven(length * std::sin(radians)));
}

QPen Pen(const QColor& colour, int width) {
    QPen pen(colour);
    pen.setWidth(width);
    return pen;
}

}  // namespace

ClockDisplay::ClockDisplay(const MachineState& machine, const Settings& settings)
    : machine_(machine), settings_(settings) {
    SetGeometry(GeometryValues{});
}

void ClockDisplay::SetBitmap(QImage* bitmap) { bitmap_ = bitmap; }

void ClockDisplay::SetGeometry(const GeometryValues& geometry) {
    geometry_ = geometry;
    markRadius_ = Scaled(geometry.ScaleFactor, 30);
}

ClockLabel ClockDisplay::RefreshClock() {
    const ClockTime time = SplitSimTime(machine_.SimTime);
    if (bitmap_ != nullptr && !bitmap_->isNull()) {
        const QPoint centre(geometry_.ClockCentreX, geometry_.ClockCentreY);
        QPainter painter(bitmap_);
        painter.setRenderHint(QPainter::Antialiasing, false);

        // The marks at 3, 6, 9 and 12 o'clock get a short outward stroke.
        for (int k = 0; k < 12; ++k) {
            const int degrees = 30 * k;
            const QPoint mark = PointAt(centre, degrees, markRadius_);
            painter.setPen(Pen(kWhite, 1));
            painter.drawPoint(mark);
            painter.setPen(Pen(kWhite, 2));
            switch (degrees) {
                case 0: painter.drawLine(mark, mark + QPoint(3, 0)); break;
                case 90: painter.drawLine(mark, mark + QPoint(0, 3)); break;
                case 180: painter.drawLine(mark, mark + QPoint(-3, 0)); break;
                case 270: painter.drawLine(mark, mark + QPoint(0, -3)); break;
                default: break;
            }
        }

        // Wiping the dial removes the old hands; the marks lie outside it.
        const int r = geometry_.ClockFaceRadius;
        painter.setPen(Pen(kBlackColour, 1));
        painter.setBrush(kBlackColour);
        painter.drawEllipse(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        painter.setBrush(Qt::NoBrush);

        const QPoint minuteCentre = centre + QPoint(1, 0);
        painter.setPen(Pen(kWhite, 2));
        painter.drawLine(minuteCentre, PointAt(minuteCentre, 6 * time.minutes - 90, geometry_.ClockMinuteHandLength));

        painter.setPen(Pen(kRed, 1));
        painter.drawLine(centre, PointAt(centre, 6 * time.seconds - 90, geometry_.ClockSecondHandLength));
    }
    return ComputeClockLabel(machine_.SimTime, geometry_.ScaleFactor, settings_.DigitalClock);
}

}  // namespace edsac
