/*
 * Shows the machine's store as an editable table below a grid of registers, with a line for
 * messages at the foot. The controller's signals drive it: a change leads to Follow, which brings
 * the model and the registers up to date, and a stop leads to ShowStop, which also marks the row
 * and brings it into sight. Breakpoints and watches are changed through the model, from clicks in
 * the mark column or from the row menu. While hidden the window refreshes nothing on a change, so
 * showEvent has to catch up.
 */
#include "workbench/store_view.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "core/word_text.h"
#include "display/clock_time.h"
#include "fonts/tape_font.h"
#include "workbench/screen_fit.h"
#include "workbench/store_model.h"

namespace edsac {

namespace {

constexpr int kMarkColumnWidth = 22;

// Row i of the grid takes entry i of both lists and of the texts in ShowRegisters, so a register
// added or moved must be changed in all three.
const char* const kRegisterNames[] = {"Sequence control", "Order tank", "Accumulator",
                                      "Multiplier",       "Multiplicand", "Time"};
const char* const kRegisterObjects[] = {"laSequenceControl", "laOrderTank",    "laAccumulator",
                                        "laMultiplier",      "laMultiplicand", "laTime"};

QString Reading(std::int32_t top, const std::string& fraction) {
    return QStringLiteral("%1   fraction %2").arg(QString::fromStdString(IntegerText(top)),
                                                   QString::fromStdString(fraction));
}

// Everything after the hours is padded with zeros: 1 hour, 2 minutes, 3 seconds and 45 units over
// read 1:02:03.0045.
QString TimeText(std::int32_t simTime) {
    const ClockTime t = SplitSimTime(simTime);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(t.hours)
        .arg(t.minutes, 2, 10, QLatin1Char('0'))
        .arg(t.seconds, 2, 10, QLatin1Char('0'))
        .arg(simTime % kSimTimeUnitsPerSecond, 4, 10, QLatin1Char('0'));
}

}  // namespace

TfmStore::TfmStore(DesktopController& controller, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), machine_(controller.Machine()), settings_(settings) {
    setObjectName(QStringLiteral("fmStore"));
    setWindowTitle(QStringLiteral("Store"));
    const QFont fixed = TapeFont(QString(), 0);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    CreateRegisters(grid);
    layout->addLayout(grid);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("laStoreMessage"));
    message_->setWordWrap(true);
    // The message fits the window, never the window the message: a word
    // too long to wrap is cut at the window's edge.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    message_->setPalette(p);

    // The model holds a reference to the controller through the second callback, so the controller
    // must outlive it.
    model_ = new StoreModel(
        machine_, settings_, [this](const QString& text) { ShowMessage(text); },
        [&controller] { controller.StoreEdited(); }, this);
    connect(&controller, &DesktopController::machineChanged, this, [this] { Follow(); });
    connect(&controller, &DesktopController::stopPointReached, this,
            [this](const QString& message) { ShowStop(message); });
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tvStore"));
    table_->setModel(model_);
    table_->setFont(fixed);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(StoreModel::kMarkColumn, kMarkColumnWidth);
    // The font is monospaced, so the advance of one digit measures any column in characters.
    const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
    table_->setColumnWidth(StoreModel::kAddressColumn, digit * 8);
    table_->setColumnWidth(StoreModel::kOrderColumn, digit * 12);
    table_->setColumnWidth(StoreModel::kIntegerColumn, digit * 10);
    table_->setColumnWidth(StoreModel::kFractionColumn, digit * 13);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A single click starts no edit, which leaves it free to select a cell or, in the mark column,
    // to toggle a breakpoint.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { MarginClicked(index); });
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { RowMenu(pos); });
    layout->addWidget(table_, 1);
    layout->addWidget(message_);

    // The four columns sized above take 8 + 12 + 10 + 13 = 43 digits, so 70 leaves 27 for the rest
    // of the width.
    resize(digit * 70 + kMarkColumnWidth, 560);
    ShowRegisters();
}

void TfmStore::CreateRegisters(QGridLayout* grid) {
    const QFont fixed = TapeFont(QString(), 0);
    for (int i = 0; i < static_cast<int>(registers_.size()); ++i) {
        auto* name = new QLabel(QString::fromLatin1(kRegisterNames[i]), this);
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(kRegisterObjects[i]));
        value->setFont(fixed);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, i, 0);
        grid->addWidget(value, i, 1);
        registers_[static_cast<std::size_t>(i)] = value;
    }
    grid->setColumnStretch(1, 1);
}

void TfmStore::ShowRegisters() {
    const MachineState& m = machine_.state;
    const QString texts[] = {
        QString::number(m.SequenceControlTank & (kStoreSize - 1)),
        QString::fromStdString(OrderText(m.OrderTank, settings_.InitialOrders)),
        Reading(m.Accumulator[0], FractionText(m.Accumulator[0], m.Accumulator[1], m.Accumulator[2],
                                               m.Accumulator[3], kAccumulatorFractionDigits)),
        Reading(m.Multiplier[0], FractionText(m.Multiplier[0], m.Multiplier[1], 0, 0, kLongFractionDigits)),
        Reading(m.Multiplicand[0], FractionText(m.Multiplicand[0], m.Multiplicand[1], 0, 0, kLongFractionDigits)),
        TimeText(m.SimTime),
    };
    // A label whose value stands is not touched, so text the user has selected in it to copy stays
    // selected.
    for (std::size_t i = 0; i < registers_.size(); ++i)
        if (registers_[i]->text() != texts[i]) registers_[i]->setText(texts[i]);
}

QString TfmStore::RegisterText(int row) const { return registers_.at(static_cast<std::size_t>(row))->text(); }

// The stop message goes once the machine runs again, even while the window is hidden; the costlier
// refresh waits until it is visible.
void TfmStore::Follow() {
    if (stopShown_ && machine_.state.Running) {
        stopShown_ = false;
        ShowMessage(QString());
    }
    if (!isVisible()) return;
    model_->Follow();
    ShowRegisters();
}

void TfmStore::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_->Follow();
    ShowRegisters();
}

// The fitting comes before the base call, so that the window appears at its final place, and only
// once, so that a later showing keeps the place and size the user gave it.
void TfmStore::setVisible(bool visible) {
    if (visible && !fitted_) {
        fitted_ = true;
        FitFirstShowing();
    }
    QWidget::setVisible(visible);
}

// The main window's frame stands for this window's, which is not drawn yet.
void TfmStore::FitFirstShowing() {
    const QWidget* main = parentWidget();
    const QScreen* where = main ? main->screen() : screen();
    if (!where) return;
    // With a free area of 1280 by 700 at the origin and a title bar of 30 as the only frame, a
    // window of 800 by 560 lands at left 480, top 30 + (670 - 560) / 2 = 85.
    setGeometry(FitOnScreen(size(), main ? FrameOf(*main) : QMargins(), where->availableGeometry()));
}

// A hidden window is shown first, and its showEvent brings the model up to date before the stop is
// marked. A negative address means that there is no row to bring into sight.
void TfmStore::ShowStop(const QString& message) {
    ShowMessage(message);
    stopShown_ = true;
    const StopPointHit& hit = machine_.machine.LastHit();
    if (!isVisible()) show();
    model_->MarkStop(hit.address);
    ShowRegisters();
    if (hit.address >= 0) BringIntoSight(hit.address);
}

// A row already in sight is left where it is: the user who has just set a
// breakpoint there may be on the way to double-click a row near it, and
// rows moving under the pointer would put the edit into another word. Out
// of sight, the row comes to the middle, with the orders about it.
void TfmStore::BringIntoSight(int row) {
    const QModelIndex index = model_->index(row, StoreModel::kAddressColumn);
    const QRect rect = table_->visualRect(index);
    const QRect seen = table_->viewport()->rect();
    // Both rectangles are in the viewport's coordinates; a row cut by either edge counts as out of
    // sight.
    if (rect.top() >= seen.top() && rect.bottom() <= seen.bottom()) return;
    table_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TfmStore::ShowMessage(const QString& text) { message_->setText(text); }

QString TfmStore::Message() const { return message_->text(); }

void TfmStore::MarginClicked(const QModelIndex& index) {
    if (index.isValid() && index.column() == StoreModel::kMarkColumn) model_->ToggleBreakpoint(index.row());
}

// The position is in the viewport's coordinates, both for finding the row and for placing the
// menu; below the last row there is no menu. The ticks show the state at opening, and setting them
// triggers nothing, since triggered comes only from the user's choice.
void TfmStore::RowMenu(const QPoint& pos) {
    const QModelIndex index = table_->indexAt(pos);
    if (!index.isValid()) return;
    const int address = index.row();
    const StopPoints& points = machine_.machine.Points();
    QMenu menu(this);
    QAction* breakpoint = menu.addAction(QStringLiteral("Breakpoint at %1").arg(address));
    breakpoint->setCheckable(true);
    breakpoint->setChecked(points.Breakpoint(address));
    QAction* watch = menu.addAction(QStringLiteral("Watch Cell %1").arg(address));
    watch->setCheckable(true);
    watch->setChecked(points.Watch(address));
    menu.addSeparator();
    QAction* clear = menu.addAction(QStringLiteral("Clear All Breakpoints and Watches"));
    clear->setEnabled(points.Any());
    connect(breakpoint, &QAction::triggered, this, [this, address] { model_->ToggleBreakpoint(address); });
    connect(watch, &QAction::triggered, this, [this, address] { model_->ToggleWatch(address); });
    connect(clear, &QAction::triggered, this, [this] { model_->ClearStopPoints(); });
    menu.exec(table_->viewport()->mapToGlobal(pos));
}

}  // namespace edsac
