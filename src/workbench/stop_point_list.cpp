/*
 * Lists the controller's breakpoints and watches, then the machine's tape line breakpoints, in a
 * dialog that holds no marks of its own. Refill rebuilds the rows from those two sources, and each
 * row carries in its data roles what is needed to find its mark again. Ticks, double-clicks and
 * buttons read those roles and pass the request to the controller or the tape trace; the signals
 * of these two bring the list up to date by another Refill.
 */
#include "workbench/stop_point_list.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace edsac {

namespace {

constexpr int kAddressRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
// A tape line's breakpoint: its kind, and its tape beside the line (held
// in the address's place).
constexpr int kLineKind = -1;
constexpr int kTapeRole = Qt::UserRole + 2;

// "Breakpoint on line 107 of Squares (cell 126)": the line from 1, and the
// cells the load gave it, or none before the load.
QString LineEntryText(const TapeTrace& tape, const Edsac& machine, const TapeLine& line) {
    QString text = QStringLiteral("Breakpoint on line %1").arg(line.line + 1);
    const QString name = tape.TapeName(line.tape);
    if (!name.isEmpty()) text += QStringLiteral(" of ") + name;
    QStringList cells;
    for (int a : machine.machine.Map().CellsOf(line)) cells << QString::number(a);
    if (cells.isEmpty()) return text + QStringLiteral(" (not loaded)");
    return text + QStringLiteral(" (%1 %2)")
                      .arg(cells.size() == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                           cells.join(QStringLiteral(", ")));
}

QString EntryText(const UserStopPoints::Entry& e) {
    return e.kind == UserStopPoints::kBreakpoint ? QStringLiteral("Breakpoint at %1").arg(e.address)
                                                 : QStringLiteral("Watch Cell %1").arg(e.address);
}

// Only for a row of a breakpoint or watch on an address. A tape line's row holds kLineKind, which
// is no UserStopPoints::Kind, so a caller that may meet one tests for it first.
UserStopPoints::Kind KindOf(const QListWidgetItem* item) {
    return static_cast<UserStopPoints::Kind>(item->data(kKindRole).toInt());
}

}  // namespace

StopPointList::StopPointList(DesktopController& controller, std::function<void(int)> goTo, QWidget* parent)
    : QDialog(parent), controller_(controller), goTo_(std::move(goTo)) {
    setObjectName(QStringLiteral("fmStopPoints"));
    setWindowTitle(QStringLiteral("Breakpoints and Watches"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lwStopPoints"));
    list_->setToolTip(QStringLiteral("Tick: in force. Double-click: go to the row."));
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(this);
    remove_ = buttons->addButton(QStringLiteral("&Remove"), QDialogButtonBox::ActionRole);
    clear_ = buttons->addButton(QStringLiteral("Clear &All"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    // Close only hides the dialog, so that Open can show the same one again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(clear_, &QPushButton::clicked, this, [this] { controller_.ClearStopPoints(); });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ItemChanged(item); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The address role holds a store address in one sort of row and a line counted from 0 in
        // the other, so the kind must be looked at before it is used.
        if (item->data(kKindRole).toInt() == kLineKind)
            controller_.Tape().RequestLine(item->data(kTapeRole).value<ProgramId>(), item->data(kAddressRole).toInt());
        else
            goTo_(item->data(kAddressRole).toInt());
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    connect(&controller_, &DesktopController::stopPointsChanged, this, [this] { Refill(); });
    connect(&controller_.Tape(), &TapeTrace::lineBreakpointsChanged, this, [this] { Refill(); });
    // A load binds the lines to their cells.
    connect(&controller_, &DesktopController::cameToRest, this, [this] { Refill(); });
    Refill();
    resize(280, 260);
}

void StopPointList::Open() {
    Refill();
    show();
    raise();
    activateWindow();
}

void StopPointList::Refill() {
    // Clearing the list loses the current row, so its number is kept to be set again at the end.
    const int row = list_->currentRow();
    // The items belong to the list from the start, so each setData and setCheckState below sends
    // itemChanged. Without this flag ItemChanged would take them for the user's ticks, and as a
    // new item reads as unticked, would turn marks off.
    refilling_ = true;
    list_->clear();
    for (const UserStopPoints::Entry& e : controller_.StopPointMarks().List()) {
        auto* item = new QListWidgetItem(EntryText(e), list_);
        item->setData(kAddressRole, e.address);
        item->setData(kKindRole, static_cast<int>(e.kind));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(e.enabled ? Qt::Checked : Qt::Unchecked);
    }
    // A line's breakpoint is in force while its dot is in the editor: it
    // has no tick of its own.
    const Edsac& machine = controller_.Machine();
    for (const TapeLine& line : machine.machine.LineBreakpoints()) {
        auto* item = new QListWidgetItem(LineEntryText(controller_.Tape(), machine, line), list_);
        item->setData(kAddressRole, line.line);
        item->setData(kKindRole, kLineKind);
        item->setData(kTapeRole, QVariant::fromValue<ProgramId>(line.tape));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    refilling_ = false;
    // With the last of five rows current and one row gone, min(4, 3) picks the new last row. An
    // empty list gives -1, which is no row.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    // Set directly as well, since currentRowChanged is not sent when the row is the same as
    // before, as when the list is first filled and has none.
    remove_->setEnabled(list_->currentRow() >= 0);
    clear_->setEnabled(list_->count() > 0);
}

void StopPointList::ItemChanged(QListWidgetItem* item) {
    // Past this point the change is the user's tick. Tape line rows have no check box, so KindOf
    // finds a true kind here.
    if (refilling_) return;
    controller_.SetStopPointEnabled(item->data(kAddressRole).toInt(), KindOf(item), item->checkState() == Qt::Checked);
}

void StopPointList::RemoveSelected() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    // The item must not be used after either call below: a refill set off by the change deletes
    // the list's items.
    if (item->data(kKindRole).toInt() == kLineKind) {
        controller_.Tape().SetLineBreakpoint(item->data(kTapeRole).value<ProgramId>(), item->data(kAddressRole).toInt(),
                                             false);
        return;
    }
    controller_.SetStopPoint(item->data(kAddressRole).toInt(), KindOf(item), false);
}

}  // namespace edsac
