// A pair of arrows that step a position within a range, without wrapping:
// the long-tank selector.
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace edsac {

class UpDownArrows : public QWidget {
    Q_OBJECT

public:
    UpDownArrows(QWidget* parent, int minimum, int maximum, std::function<void(int)> onClick);
    int Position() const { return position_; }
    void SetPosition(int position);
    void ClickUp();
    void ClickDown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_, maximum_;
    int position_;
    std::function<void(int)> onClick_;
};

}  // namespace edsac
