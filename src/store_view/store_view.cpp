#include "store_view/store_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/word_text.h"
#include "fonts/tape_font.h"
#include "main_window/screen_fit.h"
#include "store_view/history_bar.h"
#include "store_view/history_menu.h"
#include "store_view/sim_time_text.h"
#include "store_view/stop_point_list.h"
#include "store_view/store_model.h"

namespace edsac {

namespace {

constexpr int kMarkColumnWidth = 22;

const char* const kRegisterObjects[] = {"laSequenceControl", "laLastOrder",    "laOrderTank", "laAccumulator",
                                        "laMultiplier",      "laMultiplicand", "laTime"};
static_assert(std::size(kRegisterObjects) == kRegisterCount + 1, "a label for every register, and the time");
const QString kStoppedOnly = QStringLiteral("The store can be changed only while the machine is stopped");

QString Reading(std::int32_t top, const std::string& fraction) {
    return QStringLiteral("%1   fraction %2")
        .arg(QString::fromStdString(IntegerText(top)), QString::fromStdString(fraction));
}

}  // namespace

StoreView::StoreView(DesktopController& controller, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(controller), machine_(controller.Machine()), settings_(settings) {
    setObjectName(QStringLiteral("fmStore"));
    setWindowTitle(QStringLiteral("Store"));
    const QFont fixed = TapeFont(QString(), 0);

    auto* layout = new QVBoxLayout(this);
    // The stop is the first thing read: the message stands at the top.
    layout->addWidget(CreateMessage());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(1);
    CreateRegisters(grid);
    layout->addLayout(grid);
    layout->addWidget(CreateNavigation());
    layout->addWidget(new HistoryBar(controller_, this));

    model_ = new StoreModel(controller_, settings_, this);
    connect(model_, &StoreModel::message, this, [this](const QString& text) { ShowMessage(text); });
    list_ = new StopPointList(controller_, this);
    connect(list_, &StopPointList::goTo, this, [this](int address) { GoToAddress(QString::number(address)); });
    layout->addWidget(CreateTable(fixed), 1);
    layout->addWidget(CreateStatusBar());
    layout->setContentsMargins(layout->contentsMargins().left(), layout->contentsMargins().top(),
                               layout->contentsMargins().right(), 0);

    ObserveController();
    AddGoToShortcut();
    resize(QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0')) * 100 + kMarkColumnWidth, 600);
    ShowRegisters();
    MarksChanged();
}

QLabel* StoreView::CreateMessage() {
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("laStoreMessage"));
    message_->setWordWrap(true);
    // The message fits the window, never the window the message: a word
    // too long to wrap is cut at the window's edge.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    message_->setPalette(p);
    return message_;
}

QTableView* StoreView::CreateTable(const QFont& fixed) {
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
    const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
    table_->setColumnWidth(StoreModel::kAddressColumn, digit * 8);
    table_->setColumnWidth(StoreModel::kOrderColumn, digit * 12);
    table_->setColumnWidth(StoreModel::kIntegerColumn, digit * 10);
    table_->setColumnWidth(StoreModel::kFractionColumn, digit * 13);
    table_->setColumnWidth(StoreModel::kLongColumn, digit * 16);
    table_->setColumnWidth(StoreModel::kTapeLineColumn, digit * 16);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing never edits a word: a user typing an address must not write
    // it into a cell. Return, F2 and the double-click open the editor.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->installEventFilter(this);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { MarginClicked(index); });
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { RowMenu(pos); });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { TapeLineClicked(index); });
    return table_;
}

QStatusBar* StoreView::CreateStatusBar() {
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    count_ = new QLabel(status);
    count_->setObjectName(QStringLiteral("laStopPointCount"));
    status->addWidget(count_, 1);
    return status;
}

void StoreView::ObserveController() {
    connect(&controller_, &DesktopController::machineChanged, this, [this] { Follow(); });
    connect(&controller_, &DesktopController::stopPointReached, this, [this](const QString& m) { ShowStop(m); });
    // Every stop is told at the top, in the status bar's words.
    connect(&controller_, &DesktopController::stopAnnounced, this, [this] { ShowMessage(StopAndNotice()); });
    connect(&controller_, &DesktopController::stopMessageWithdrawn, this, [this] { ShowMessage(StopAndNotice()); });
    connect(&controller_, &DesktopController::runStateChanged, this, [this](bool running) {
        // A refusal to edit belongs to the run that refused it.
        ShowMessage(StopAndNotice());
        if (running) {
            // No editor stays open over a word the program may change.
            if (QWidget* editor = table_->indexWidget(table_->currentIndex())) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(editor, &escape);
            }
        }
    });
    connect(&controller_, &DesktopController::marksChanged, this, [this] { MarksChanged(); });
    connect(&controller_, &DesktopController::cameToRest, this, [this] { CameToRest(); });
    connect(&controller_, &DesktopController::stopPointsChanged, this, [this] { MarksChanged(); });
    connect(&controller_, &DesktopController::lineBreakpointsChanged, this, [this] { MarksChanged(); });
    connect(&controller_, &DesktopController::profileChanged, this, [this] { Follow(); });
    connect(&controller_, &DesktopController::told, this, [this] { ShowMessage(StopAndNotice()); });
}

void StoreView::AddGoToShortcut() {
    auto* goTo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+G")), this);
    goTo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(goTo, &QShortcut::activated, this, [this] {
        goTo_->setFocus(Qt::ShortcutFocusReason);
        goTo_->selectAll();
    });
}

QWidget* StoreView::CreateNavigation() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("&Go to address:"), bar);
    goTo_ = new QLineEdit(bar);
    goTo_->setObjectName(QStringLiteral("edGoToAddress"));
    goTo_->setPlaceholderText(QStringLiteral("0 to 1023"));
    goTo_->setToolTip(QStringLiteral("Type an address and press Return (Ctrl+G)"));
    goTo_->setMaximumWidth(QFontMetrics(goTo_->font()).horizontalAdvance(QStringLiteral("0 to 10230")) + 16);
    label->setBuddy(goTo_);
    connect(goTo_, &QLineEdit::returnPressed, this, [this] {
        if (GoToAddress(goTo_->text())) table_->setFocus(Qt::OtherFocusReason);
    });
    follow_ = new QCheckBox(QStringLiteral("&Follow"), bar);
    follow_->setObjectName(QStringLiteral("cbFollow"));
    follow_->setToolTip(QStringLiteral("Keep the next order in sight at every step and stop"));
    follow_->setChecked(true);
    connect(follow_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) BringIntoSight(model_->NextOrderRow());
    });
    auto* list = new QPushButton(QStringLiteral("&Breakpoints and Watches..."), bar);
    list->setObjectName(QStringLiteral("btStopPoints"));
    connect(list, &QPushButton::clicked, this, [this] { list_->Open(); });
    row->addWidget(label);
    row->addWidget(goTo_);
    row->addSpacing(12);
    row->addWidget(follow_);
    row->addStretch(1);
    row->addWidget(list);
    return bar;
}

void StoreView::CreateRegisters(QGridLayout* grid) {
    const QFont fixed = TapeFont(QString(), 0);
    for (int i = 0; i < static_cast<int>(registers_.size()); ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        auto* name = new QLabel(
            row < kRegisterCount ? QString::fromLatin1(kRegisterRows[row].name) : QStringLiteral("Time"), this);
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(kRegisterObjects[i]));
        value->setFont(fixed);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A register the last step changed is filled with the rows' colour
        // for a changed cell.
        QPalette changed = value->palette();
        changed.setColor(QPalette::Window, StoreModel::ChangedColour());
        value->setPalette(changed);
        grid->addWidget(name, i, 0);
        grid->addWidget(value, i, 1, Qt::AlignLeft);
        registers_[static_cast<std::size_t>(i)] = value;
    }
    // The values keep their own width, so that a changed one's colour
    // marks the value and not the whole line.
    grid->setColumnStretch(2, 1);
}

void StoreView::ShowRegisters() {
    const MachineState& m = machine_.state;
    const QString texts[] = {
        QString::number(m.SequenceControlTank & (kStoreSize - 1)),
        QString::number(m.OrderAddress & (kStoreSize - 1)),
        QString::fromStdString(OrderText(m.OrderTank, settings_.InitialOrders)),
        Reading(m.Accumulator[0], FractionText(m.Accumulator[0], m.Accumulator[1], m.Accumulator[2], m.Accumulator[3],
                                               kAccumulatorFractionDigits)),
        Reading(m.Multiplier[0], FractionText(m.Multiplier[0], m.Multiplier[1], 0, 0, kLongFractionDigits)),
        Reading(m.Multiplicand[0], FractionText(m.Multiplicand[0], m.Multiplicand[1], 0, 0, kLongFractionDigits)),
        SimTimeText(m.SimTime),
    };
    const StepChanges& changes = controller_.Session().Changes();
    for (std::size_t i = 0; i < registers_.size(); ++i) {
        if (registers_[i]->text() != texts[i]) registers_[i]->setText(texts[i]);
        const bool changed = i < kRegisterCount && changes.Register(static_cast<RegisterId>(i));
        if (registers_[i]->autoFillBackground() != changed) registers_[i]->setAutoFillBackground(changed);
    }
}

QString StoreView::RegisterText(int row) const { return registers_.at(static_cast<std::size_t>(row))->text(); }

bool StoreView::RegisterChanged(int row) const {
    return registers_.at(static_cast<std::size_t>(row))->autoFillBackground();
}

void StoreView::Follow() {
    if (!isVisible()) return;
    model_->Follow();
    ShowRegisters();
}

// The marks are the controller's; the rows and the count follow them.
void StoreView::MarksChanged() {
    count_->setText(StopPointCount());
    Follow();
}

// The tape lines' breakpoints are counted apart: they are the lines', one
// for each line however many cells it gave.
QString StoreView::StopPointCount() const {
    const DebugSession& session = controller_.Session();
    const QString marks = QString::fromStdString(session.StopPointMarks().CountText());
    int lines = 0, off = 0;
    for (const auto& [program, marksOfTape] : session.AllLineBreakpoints())
        for (const LineBreakpoint& mark : marksOfTape) {
            ++lines;
            if (!mark.enabled) ++off;
        }
    if (lines == 0) return marks;
    QString onLines = QStringLiteral("%1 line breakpoint%2").arg(lines).arg(lines == 1 ? "" : "s");
    if (off > 0) onLines += QStringLiteral(" (%1 off)").arg(off);
    return controller_.Session().StopPointMarks().List().empty() ? onLines : marks + QStringLiteral(", ") + onLines;
}

// A step or a stop: the rows show where the machine is, and the next order
// comes into sight unless the user looks elsewhere.
void StoreView::CameToRest() {
    ShowMessage(StopAndNotice());
    if (!isVisible()) return;
    Follow();
    if (controller_.Session().StopRow() >= 0)
        BringIntoSight(controller_.Session().StopRow());
    else if (asked_ >= 0 && !machine_.machine.StopPointsArmed())
        // The write was made while the tape was loading, by the initial
        // orders: their next order is at the top of the store, far from
        // the cell, and the line that gave the word is shown in its editor.
        BringIntoSight(asked_);
    else if (Following())
        BringIntoSight(model_->NextOrderRow());
}

void StoreView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_->Follow();
    ShowRegisters();
    ShowMessage(StopAndNotice());
    count_->setText(StopPointCount());
    if (Following()) BringIntoSight(model_->NextOrderRow());
}

void StoreView::SetFollowing(bool on) { follow_->setChecked(on); }

bool StoreView::Following() const { return follow_->isChecked(); }

// The exact address typed, never the first row that starts with it.
bool StoreView::GoToAddress(const QString& typed) {
    bool ok = false;
    const int address = typed.trimmed().toInt(&ok);
    if (!ok || address < 0 || address >= kStoreSize) {
        ShowMessage(
            QStringLiteral("\"%1\" is no address: the store runs from 0 to 1023").arg(typed.trimmed().left(20)));
        return false;
    }
    ShowMessage(StopAndNotice());
    const QModelIndex index = model_->index(address, StoreModel::kOrderColumn);
    table_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    table_->setCurrentIndex(index);
    return true;
}

bool StoreView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress && TableKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

// Return opens the cell's editor; a digit starts an address in the Go to
// box; any other character explains how to edit instead of searching rows.
bool StoreView::TableKey(QKeyEvent* key) {
    if (table_->indexWidget(table_->currentIndex())) return false;  // an editor is open
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QModelIndex current = table_->currentIndex();
        if (!current.isValid()) return true;
        if (model_->flags(current) & Qt::ItemIsEditable)
            table_->edit(current);
        else if (machine_.state.Running || machine_.console.Loading())
            ShowMessage(kStoppedOnly);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    if (text.at(0).isDigit()) {
        goTo_->setFocus(Qt::OtherFocusReason);
        goTo_->setText(text);
    } else {
        ShowMessage(QStringLiteral("To change a word, double-click it or press Return"));
    }
    return true;
}

void StoreView::setVisible(bool visible) {
    if (visible && !fitted_) {
        fitted_ = true;
        FitFirstShowing();
    }
    QWidget::setVisible(visible);
}

// The main window's frame stands for this window's, which is not drawn yet.
void StoreView::FitFirstShowing() {
    const QWidget* main = parentWidget();
    const QScreen* where = main ? main->screen() : screen();
    if (!where) return;
    setGeometry(FitOnScreen(size(), main ? FrameOf(*main) : QMargins(), where->availableGeometry()));
}

void StoreView::ShowStop(const QString& message) {
    ShowMessage(message);
    const StopReason stop = machine_.machine.LastStop();
    // A breakpoint or a watch was set to be looked at: the window comes.
    if (!isVisible() && (stop == StopReason::Breakpoint || stop == StopReason::Watch)) show();
}

// A row already in sight is left where it is: the user who has just set a
// breakpoint there may be on the way to double-click a row near it, and
// rows moving under the pointer would put the edit into another word. Out
// of sight, the row comes to the middle, with the orders about it.
void StoreView::BringIntoSight(int row) {
    if (row < 0 || row >= kStoreSize) return;
    const QModelIndex index = model_->index(row, StoreModel::kAddressColumn);
    const QRect rect = table_->visualRect(index);
    const QRect seen = table_->viewport()->rect();
    if (rect.top() >= seen.top() && rect.bottom() <= seen.bottom()) return;
    table_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void StoreView::ShowMessage(const QString& text) { message_->setText(text); }

// The stop's sentence with the session's notice under it, so that neither
// hides the other.
QString StoreView::StopAndNotice() const {
    const QString stop = controller_.StopMessage();
    const QString notice = controller_.Notice();
    if (notice.isEmpty() || stop == notice) return stop;
    return stop.isEmpty() ? notice : stop + QLatin1Char('\n') + notice;
}

QString StoreView::Message() const { return message_->text(); }

void StoreView::MarginClicked(const QModelIndex& index) {
    if (index.isValid() && index.column() == StoreModel::kMarkColumn) model_->ToggleBreakpoint(index.row());
}

// The tape line's column opens the line in its editor.
void StoreView::TapeLineClicked(const QModelIndex& index) {
    if (!index.isValid() || index.column() != StoreModel::kTapeLineColumn) return;
    const TapeSpan& span = machine_.machine.Map().At(index.row()).span;
    if (span.Valid()) controller_.RequestLine(span.tape, span.line);
}

// The answer comes to rest while the question is known: the cell asked
// about stays in sight when the writer's row would tell nothing of it.
void StoreView::AskWhoWrote(int address) {
    asked_ = address;
    controller_.Session().WhoWrote(address);
    asked_ = -1;
}

void StoreView::RowMenu(const QPoint& pos) {
    const QModelIndex index = table_->indexAt(pos);
    if (!index.isValid()) return;
    const int address = index.row();
    const UserStopPoints& points = controller_.Session().StopPointMarks();
    QMenu menu(this);
    QAction* breakpoint = menu.addAction(QStringLiteral("Breakpoint at %1").arg(address));
    breakpoint->setCheckable(true);
    breakpoint->setChecked(points.Has(address, UserStopPoints::kBreakpoint) ||
                           controller_.Session().LineBreakpointAt(address).has_value());
    QAction* watch = menu.addAction(QStringLiteral("Watch Cell %1").arg(address));
    watch->setCheckable(true);
    watch->setChecked(points.Has(address, UserStopPoints::kWatch));
    connect(breakpoint, &QAction::triggered, this, [this, address] { model_->ToggleBreakpoint(address); });
    connect(watch, &QAction::triggered, this, [this, address] { model_->ToggleWatch(address); });
    // A mark turned off keeps its place, to be turned on again.
    for (const UserStopPoints::Kind kind : {UserStopPoints::kBreakpoint, UserStopPoints::kWatch}) {
        if (!points.Has(address, kind)) continue;
        const bool enabled = points.Enabled(address, kind);
        const QString what =
            kind == UserStopPoints::kBreakpoint ? QStringLiteral("Breakpoint") : QStringLiteral("Watch");
        QAction* turn =
            menu.addAction(enabled ? QStringLiteral("Turn %1 Off").arg(what) : QStringLiteral("Turn %1 On").arg(what));
        connect(turn, &QAction::triggered, this,
                [this, address, kind, enabled] { controller_.Session().SetStopPointEnabled(address, kind, !enabled); });
    }
    menu.addSeparator();
    QAction* runToHere = menu.addAction(QStringLiteral("Run to Here"));
    runToHere->setEnabled(!machine_.state.Running && !machine_.console.Loading() && machine_.state.Resumable);
    connect(runToHere, &QAction::triggered, this, [this, address] { controller_.Session().RunToHere(address); });
    connect(AddWhoWroteThis(menu, controller_), &QAction::triggered, this, [this, address] { AskWhoWrote(address); });
    menu.addSeparator();
    QAction* listAll = menu.addAction(QStringLiteral("Breakpoints and Watches..."));
    connect(listAll, &QAction::triggered, this, [this] { list_->Open(); });
    QAction* clear = menu.addAction(QStringLiteral("Clear All Breakpoints and Watches"));
    clear->setEnabled(controller_.Session().AnyStopPoints());
    connect(clear, &QAction::triggered, this, [this] { model_->ClearStopPoints(); });
    menu.exec(table_->viewport()->mapToGlobal(pos));
}

}  // namespace edsac
