/*
 * Works out where a window fits beside a covered rectangle, and places a window at its first
 * showing. ClearPlace is pure geometry on the rectangles given. PlaceAtFirstShow attaches a filter
 * that waits for the Show event, passes the window's current size to the callback, applies the
 * place it returns, if any, and removes itself.
 */
#include "main_window/clear_place.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <array>

namespace edsac {

namespace {

// Watches for the first Show event, which comes before the window is put on
// the screen, so the window appears where it belongs without a jump.
class FirstShow : public QObject {
    Q_OBJECT

public:
    // As the window's child, the filter is deleted even with a window never shown.
    FirstShow(QWidget& window, FirstPlace place) : QObject(&window), window_(window), place_(std::move(place)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            if (const std::optional<WindowPlace> place = place_(window_.size())) {
                window_.resize(place->size);
                window_.move(place->frameTopLeft);
            }
            // Deferred, since this object's own handler is still running.
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    FirstPlace place_;
};

}  // namespace

QRect ClearPlace(QSize wanted, QSize least, QRect covered, QRect area) {
    // QRect's right and bottom are inclusive, hence the steps of one.
    const std::array<QRect, 4> regions = {
        QRect(QPoint(covered.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(covered.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), covered.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), covered.top() - 1)),
    };
    QRect best;
    double bestShown = 0;
    for (const QRect& region : regions) {
        if (region.width() < least.width() || region.height() < least.height()) continue;
        const QSize size = wanted.boundedTo(region.size());
        const double shown = double(size.width()) * size.height() / (double(wanted.width()) * wanted.height());
        // A tie keeps the earlier region: right, left, below, then above.
        if (shown <= bestShown) continue;
        bestShown = shown;
        // Against the machine window, level with its top where there is room.
        QPoint at = region.topLeft();
        if (region == regions[1]) at.setX(region.right() + 1 - size.width());
        // With covered at 100,100 sized 640x400 in a 1920x1080 area at 0,0, a wanted 800x600 goes
        // to 740,100.
        if (region.height() > size.height() && (region == regions[0] || region == regions[1]))
            at.setY(std::min(std::max(covered.top(), region.top()), region.bottom() + 1 - size.height()));
        if (region == regions[3]) at.setY(region.bottom() + 1 - size.height());
        best = QRect(at, size);
    }
    // Still null when no region holds the least size.
    return best;
}

void PlaceAtFirstShow(QWidget& window, FirstPlace place) { new FirstShow(window, std::move(place)); }

}  // namespace edsac

#include "clear_place.moc"
