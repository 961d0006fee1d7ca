// An invisible rectangle over a display that reports the pointer's movement
// (for the inspection hints); disabled, it lets the pointer pass unnoticed.
#pragma once

#include <QWidget>
#include <functional>

namespace edsac {

class HotSpot : public QWidget {
public:
    using MoveHandler = std::function<void(QPoint)>;
    HotSpot(QWidget* parent, const QString& name, Qt::CursorShape cursor);
    void SetMoveHandler(MoveHandler handler) { onMove_ = std::move(handler); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    MoveHandler onMove_;
};

}  // namespace edsac
