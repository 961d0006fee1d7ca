/*
 * Ties a slider to the session's history in both directions. Controller signals lead to Follow,
 * which stores the history's ends in first_ and last_ and refreshes the labels and slider from
 * them. A move by the user goes through Dragged, which turns the step into an order using those
 * stored ends and asks the session to go there. StepOf and OrderOf therefore work on the ends as
 * Follow last saw them.
 */
#include "store_view/history_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "desktop/desktop_controller.h"
#include "session/debug_sentences.h"
#include "store_view/sim_time_text.h"

namespace edsac {

HistoryBar::HistoryBar(DesktopController& controller, QWidget* parent) : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("HistoryBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    start_ = new QLabel(this);
    start_->setObjectName(QStringLiteral("laHistoryStart"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("hsHistory"));
    slider_->setToolTip(QStringLiteral("Drag to go back or forward through the run"));
    slider_->setMinimumWidth(80);
    position_ = new QLabel(this);
    position_->setObjectName(QStringLiteral("laHistoryPosition"));
    position_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(start_);
    row->addWidget(slider_, 1);
    row->addWidget(position_);
    // Every move of the slider by the user, by drag, click or key, takes
    // the machine there; the bar's own settings are blocked from it.
    connect(slider_, &QSlider::valueChanged, this, [this](int step) { Dragged(step); });
    connect(&controller_, &DesktopController::historyChanged, this, [this] { Follow(); });
    connect(&controller_, &DesktopController::machineChanged, this, [this] { Follow(); });
    Follow();
}

QString HistoryBar::Orders(std::uint64_t count) { return QString::fromStdString(OrderCountText(count)); }

void HistoryBar::Follow() {
    const DebugSession& history = controller_.Session();
    first_ = history.First();
    last_ = history.Last();
    const std::uint64_t at = history.Position();
    const QString place = QStringLiteral("Order %1 of %2   %3")
                              .arg(Orders(at), Orders(last_), SimTimeText(controller_.Machine().state.SimTime));
    if (position_->text() != place) position_->setText(place);
    const QString start = history.HistoryOn() ? QStringLiteral("History from order %1").arg(Orders(first_))
                                              : QStringLiteral("No history kept");
    if (start_->text() != start) start_->setText(start);
    // Without this, setValue would reach Dragged, and in a history longer than kMaxSteps the
    // rounded step would move the machine off its order.
    const QSignalBlocker quiet(slider_);
    // Orders 100 to 350 give 250 steps; a span above kMaxSteps gives kMaxSteps, and an empty one
    // 0.
    const int steps = last_ > first_ ? StepOf(last_) : 0;
    if (slider_->maximum() != steps) slider_->setRange(0, steps);
    // While the user holds the handle it is left alone, so that it does not jump away from the
    // pointer.
    if (!slider_->isSliderDown()) slider_->setValue(StepOf(at));
    slider_->setEnabled(history.CanMove());
}

QString HistoryBar::PositionText() const { return position_->text(); }

QString HistoryBar::StartText() const { return start_->text(); }

int HistoryBar::StepOf(std::uint64_t order) const {
    if (order <= first_ || last_ <= first_) return 0;
    const std::uint64_t span = last_ - first_;
    const std::uint64_t from = std::min(order, last_) - first_;
    if (span <= kMaxSteps) return static_cast<int>(from);
    // Rounds down: with a span of 1,000,000, the order 500,005 past the first gives step 50,000,
    // which OrderOf turns back into 500,000 past it. Floating point avoids overflow in the
    // product.
    return static_cast<int>(static_cast<long double>(from) * kMaxSteps / static_cast<long double>(span));
}

std::uint64_t HistoryBar::OrderOf(int step) const {
    const std::uint64_t span = last_ - first_;
    // Returns before span is used, since the unsigned subtraction wraps if last_ is below first_.
    if (step <= 0 || last_ <= first_) return first_;
    if (span <= kMaxSteps) return first_ + static_cast<std::uint64_t>(step);
    // The far end of the slider gives the last order exactly, with no rounding.
    if (step >= kMaxSteps) return last_;
    return first_ +
           static_cast<std::uint64_t>(static_cast<long double>(step) * static_cast<long double>(span) / kMaxSteps);
}

void HistoryBar::Dragged(int step) {
    DebugSession& history = controller_.Session();
    // When the session cannot move, the request is dropped and Follow returns the slider to the
    // machine's place, unless the handle is still held.
    if (!history.CanMove()) {
        Follow();
        return;
    }
    history.GoTo(OrderOf(step));
}

}  // namespace edsac
