// The stop lamp: a small filled circle, bright red when lit, maroon when dim.
#pragma once

#include <QColor>
#include <QWidget>

namespace edsac {

class StopLamp : public QWidget {
    Q_OBJECT

public:
    explicit StopLamp(QWidget* parent);
    void SetLit(bool on);
    QColor BrushColour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{128, 0, 0};
};

}  // namespace edsac
