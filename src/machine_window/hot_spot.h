// An invisible rectangle over a display that reports the pointer's movement,
// with or without a button held (for the inspection hints). Disabled, it is
// not there for the mouse: the pointer reaches whatever lies beneath it.
#pragma once

#include <QWidget>

namespace edsac {

class HotSpot : public QWidget {
    Q_OBJECT

public:
    HotSpot(QWidget* parent, const QString& name, Qt::CursorShape cursor);

signals:
    // The position is in the hot-spot's own coordinates.
    void moved(QPoint at);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace edsac
