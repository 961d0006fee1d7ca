#include "machine_window/up_down_arrows.h"

#include <QToolButton>
#include <algorithm>

namespace edsac {

UpDownArrows::UpDownArrows(QWidget* parent, int minimum, int maximum, std::function<void(int)> onClick)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum), onClick_(std::move(onClick)) {
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] { ClickUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { ClickDown(); });
}

void UpDownArrows::SetPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

// Like the control it stands for, a click reports the position even when the
// end of the range kept it from moving.
void UpDownArrows::ClickUp() {
    SetPosition(position_ + 1);
    if (onClick_) onClick_(position_);
}

void UpDownArrows::ClickDown() {
    SetPosition(position_ - 1);
    if (onClick_) onClick_(position_);
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace edsac
