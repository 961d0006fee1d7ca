// A monitor display wired to its own machine state and bitmap at one scale
// factor, plus helpers that compare bitmaps pixel by pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <cstdlib>
#include <vector>

#include "core/machine_state.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"

namespace edsac::test {

inline constexpr QRgb kGreen = 0xff00ff00u;
inline constexpr QRgb kBlackPixel = 0xff000000u;

// Stands in for the front-panel picture: every pixel differs from its
// neighbours and is neither of the two display colours, so a pixel the
// displays should have left alone is told apart from one they wrote.
inline QImage Picture(int scaleFactor) {
    QImage image(Scaled(scaleFactor, 614), Scaled(scaleFactor, 386), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 200 + 20, y % 200 + 20, 77));
    return image;
}

inline std::vector<QPoint> ChangedPixels(const QImage& before, const QImage& after) {
    std::vector<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

// Whether every point lies within the 5 x 5 square of a dot centred on one
// of the centres.
inline bool AllWithinDots(const std::vector<QPoint>& points, const std::vector<QPoint>& centres) {
    for (const QPoint& p : points) {
        bool inside = false;
        for (const QPoint& c : centres)
            if (std::abs(p.x() - c.x()) <= 2 && std::abs(p.y() - c.y()) <= 2) inside = true;
        if (!inside) return false;
    }
    return true;
}

struct DisplayRig {
    explicit DisplayRig(int scaleFactor)
        : geometry(ComputeGeometry(scaleFactor)), bitmap(Picture(scaleFactor)), display(machine) {
        display.SetGeometry(geometry);
        display.SetBitmap(&bitmap);
    }
    DisplayRig(const DisplayRig&) = delete;
    DisplayRig& operator=(const DisplayRig&) = delete;

    void Refresh() {
        display.RefreshLongTank();
        display.RefreshShortTanks();
    }

    // The picture as a freshly shown window would have it after one refresh
    // of the current state: the cleared machine drawn in full at the first
    // showing, then the state reached in a single step.
    QImage FullDraw() const {
        QImage fresh = Picture(geometry.ScaleFactor);
        MachineState shown;
        MonitorDisplay other(shown);
        other.SetGeometry(geometry);
        other.SetBitmap(&fresh);
        other.SelectLongTank(display.SelectedLongTank());
        other.InitDisplays();
        shown = machine;
        other.RefreshLongTank();
        other.RefreshShortTanks();
        return fresh;
    }

    MachineState machine;
    GeometryValues geometry;
    QImage bitmap;
    MonitorDisplay display;
};

}  // namespace edsac::test
