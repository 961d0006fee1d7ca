// An invisible rectangle over a display that reports the pointer's movement,
// with or without a button held (for the inspection hints). Disabled, it is
// not there for the mouse: the pointer reaches whatever lies beneath it.
#pragma once

#include <QWidget>
#include <functional>

namespace edsac {

class HotSpot : public QWidget {
    Q_OBJECT

public:
    // The position is in the hot-spot's own coordinates.
    using MoveHandler = std::function<void(QPoint)>;
    HotSpot(QWidget* parent, const QString& name, Qt::CursorShape cursor);
    void SetMoveHandler(MoveHandler handler) { onMove_ = std::move(handler); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MoveHandler onMove_;
};

}  // namespace edsac
