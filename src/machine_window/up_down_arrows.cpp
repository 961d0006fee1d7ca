#include "machine_window/up_down_arrows.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <algorithm>

namespace edsac {

namespace {

// A tool button whose arrow grows with the button. The toolkit draws its
// arrows at one fixed size, which at the window's smallest scale is a smudge
// and at its largest is lost in the button. The arrow type is kept, so the
// button still says which way it steps.
class ScaledArrowButton : public QToolButton {
    Q_OBJECT

public:
    ScaledArrowButton(QWidget* parent, Qt::ArrowType arrow) : QToolButton(parent) { setArrowType(arrow); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
        DrawArrow(painter);
    }

private:
    // A triangle about half the button's height, twice as wide as it is high
    // (narrowed when the button is slim), centred.
    void DrawArrow(QPainter& painter) const {
        const qreal h = std::max<qreal>(2.0, height() * 0.5);
        const qreal w = std::min<qreal>(2.0 * h, width() * 0.6);
        const QPointF centre(width() / 2.0, height() / 2.0);
        const qreal tip = arrowType() == Qt::UpArrow ? -h / 2 : h / 2;
        QPainterPath triangle;
        triangle.moveTo(centre.x(), centre.y() + tip);
        triangle.lineTo(centre.x() + w / 2, centre.y() - tip);
        triangle.lineTo(centre.x() - w / 2, centre.y() - tip);
        triangle.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setBrush(palette().color(group, QPalette::ButtonText));
        painter.drawPath(triangle);
    }
};

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent, int minimum, int maximum)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum) {
    up_ = new ScaledArrowButton(this, Qt::UpArrow);
    down_ = new ScaledArrowButton(this, Qt::DownArrow);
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
    emit stepped(position_);
}

void UpDownArrows::ClickDown() {
    SetPosition(position_ - 1);
    emit stepped(position_);
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace edsac

#include "up_down_arrows.moc"
