// A pair of arrows that step a position within a range, without wrapping:
// the long-tank selector.
#pragma once

#include <QWidget>

class QToolButton;

namespace edsac {

class UpDownArrows : public QWidget {
    Q_OBJECT

public:
    UpDownArrows(QWidget* parent, int minimum, int maximum);
    int Position() const { return position_; }
    void SetPosition(int position);
    void ClickUp();
    void ClickDown();

signals:
    // An arrow clicked moved the position.
    void stepped(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_, maximum_;
    int position_;
};

}  // namespace edsac
