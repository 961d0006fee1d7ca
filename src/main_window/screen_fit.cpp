#include "main_window/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace edsac {

QRect FitOnScreen(QSize wanted, QMargins frame, QRect area) {
    const QRect inside = area.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inside.size());
    const int left = inside.left() + inside.width() - size.width();
    const int top = inside.top() + (inside.height() - size.height()) / 2;
    return {QPoint(left, top), size};
}

QMargins FrameOf(const QWidget& window) {
    if (!window.isVisible()) return {};
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

int ExpectedTitleBar(const QWidget* shown) {
    const QMargins frame = shown ? FrameOf(*shown) : QMargins();
    return frame.isNull() ? 32 : frame.top();
}

namespace {

// Edges in 64 bits: a place from a damaged file may lie near the ends of
// the int range, where QRect's own arithmetic would overflow.
struct Span {
    std::int64_t from, to;  // to is one past the end
};

std::int64_t Overlap(Span a, Span b) {
    return std::max<std::int64_t>(0, std::min(a.to, b.to) - std::max(a.from, b.from));
}

std::int64_t Gap(Span a, Span b) { return std::max<std::int64_t>({0, b.from - a.to, a.from - b.to}); }

Span Across(const QRect& r) { return {r.left(), std::int64_t{r.left()} + r.width()}; }
Span Down(const QRect& r) { return {r.top(), std::int64_t{r.top()} + r.height()}; }

// The area the window overlaps most; of areas it does not touch, the one
// with the shortest way to it.
QRect NearestArea(Span across, Span down, const QList<QRect>& areas) {
    QRect best = areas.front();
    std::int64_t bestOverlap = -1;
    double bestGap = 0;
    for (const QRect& area : areas) {
        const std::int64_t overlap = Overlap(across, Across(area)) * Overlap(down, Down(area));
        const double dx = static_cast<double>(Gap(across, Across(area)));
        const double dy = static_cast<double>(Gap(down, Down(area)));
        const double gap = dx * dx + dy * dy;
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            best = area;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return best;
}

// The start of a span of `length` (no longer than the area's) that begins
// as near `start` as the area allows.
int Within(std::int64_t start, std::int64_t length, Span area) {
    return static_cast<int>(std::clamp(start, area.from, std::max(area.from, area.to - length)));
}

// A window's own length once its length with `bar` (the title bar's part,
// never cut) is cut to the area's.
int Cut(std::int64_t length, std::int64_t bar, std::int64_t area) {
    return static_cast<int>(std::clamp(length, bar, std::max(bar, area)) - bar);
}

}  // namespace

WindowPlace BringOntoScreen(WindowPlace place, int titleBar, const QList<QRect>& areas) {
    if (areas.isEmpty()) return place;
    const std::int64_t above = std::max(0, titleBar);
    const std::int64_t width = std::max(0, place.size.width());
    const std::int64_t height = std::max(0, place.size.height()) + above;
    const QPoint at = place.frameTopLeft;
    const QRect area = NearestArea({at.x(), at.x() + width}, {at.y(), at.y() + height}, areas);

    const QSize size(Cut(width, 0, area.width()), Cut(height, above, area.height()));
    const QPoint topLeft(Within(at.x(), size.width(), Across(area)), Within(at.y(), size.height() + above, Down(area)));
    return {topLeft, size};
}

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

}  // namespace edsac
