// One digit of the telephone dial: lights white under the pointer, silver
// once the pointer has left, and dials its number when clicked.
#pragma once

#include <QLabel>

namespace edsac {

class DialDigit : public QLabel {
    Q_OBJECT

public:
    // `number` is 1..10; 10 is the digit 0.
    DialDigit(int number, QWidget* parent);
    // Keeps the digit's pixels within the ring from `inner` to `outer` about
    // `centre` (the parent's coordinates, for the current geometry), so its
    // black ground never covers the dial's rims.
    void KeepWithinRing(QPointF centre, double inner, double outer);

signals:
    void dialled(int number);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetCaptionColour(const QColor& colour);

    int number_;
};

}  // namespace edsac
