// The history bar under the store view's registers: where in the run the
// machine stands (its order count and simulated time), where the history
// begins, and a slider to drag the machine to any order the history holds.
// The bar only shows the controller's history and asks it to go; while the
// machine runs or loads it follows the run and cannot be dragged.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QSlider;

namespace edsac {

class DesktopController;

class HistoryBar : public QWidget {
    Q_OBJECT

public:
    explicit HistoryBar(DesktopController& controller, QWidget* parent = nullptr);

    // Shows the history as it stands now.
    void Follow();

    QSlider* Slider() const { return slider_; }
    QString PositionText() const;
    QString StartText() const;

    // "1,234,567": orders as the bar and the messages write them.
    static QString Orders(std::uint64_t count);

private:
    // The slider's steps: one per order for a short history, else the
    // history spread evenly over this many.
    static constexpr int kMaxSteps = 100'000;
    int StepOf(std::uint64_t order) const;
    std::uint64_t OrderOf(int step) const;
    void Dragged(int step);

    DesktopController& controller_;
    QSlider* slider_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* start_ = nullptr;
    std::uint64_t first_ = 0, last_ = 0;
};

}  // namespace edsac
