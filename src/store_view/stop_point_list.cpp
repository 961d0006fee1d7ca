/*
 * Shows the session's marks as ticked list items and turns what the user does to them back into
 * calls on the session or the controller. Refill builds the items, cell marks first and tape
 * lines' breakpoints after them, and stores in each item's data roles what the handlers need to
 * find its mark again. Ticking, removing and clearing change the session, and the controller's
 * signals then run Refill. While Refill works, refilling_ keeps its own changes to the items from
 * being taken for the user's.
 */
#include "store_view/stop_point_list.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace edsac {

namespace {

// For a cell's mark this holds the address, for a tape line's breakpoint the line counted from 0,
// so the kind must be read before this number is used.
constexpr int kAddressRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
// A tape line's breakpoint: its kind, and its tape beside the line (held
// in the address's place).
constexpr int kLineKind = -1;
// Set only on items of kLineKind.
constexpr int kTapeRole = Qt::UserRole + 2;

// "Breakpoint on line 107 of Squares (cell 126)": the line from 1, and the
// cells the load gave it, or none before the load.
QString LineEntryText(const DebugSession& session, ProgramId program, const LineBreakpoint& mark) {
    QString text = QStringLiteral("Breakpoint on line %1").arg(mark.line + 1);
    const QString name = QString::fromStdString(session.TapeNameOf(program));
    if (!name.isEmpty()) text += QStringLiteral(" of ") + name;
    QStringList cells;
    for (int a : session.CellsOf(program, mark)) cells << QString::number(a);
    if (cells.isEmpty()) return text + QStringLiteral(" (not loaded)");
    // The arg call fills only the literal after the plus, so a percent sign in the tape's name is
    // never taken for a place to fill. One cell gives "(cell 126)", two give "(cells 126, 130)".
    return text + QStringLiteral(" (%1 %2)")
                      .arg(cells.size() == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                           cells.join(QStringLiteral(", ")));
}

QString EntryText(const UserStopPoints::Entry& e) {
    return e.kind == UserStopPoints::kBreakpoint ? QStringLiteral("Breakpoint at %1").arg(e.address)
                                                 : QStringLiteral("Watch Cell %1").arg(e.address);
}

// Only for a cell's mark: both callers deal with kLineKind first, as its -1 stands for no kind of
// the session's.
UserStopPoints::Kind KindOf(const QListWidgetItem* item) {
    return static_cast<UserStopPoints::Kind>(item->data(kKindRole).toInt());
}

}  // namespace

StopPointList::StopPointList(DesktopController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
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
    // Close only hides the window. Its connections stay, so the list goes on being refilled while
    // out of sight.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(clear_, &QPushButton::clicked, this, [this] { controller_.Session().ClearStopPoints(); });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ItemChanged(item); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item->data(kKindRole).toInt() == kLineKind)
            controller_.RequestLine(item->data(kTapeRole).value<ProgramId>(), item->data(kAddressRole).toInt());
        else
            emit goTo(item->data(kAddressRole).toInt());
    });
    // The row is -1 when nothing is current, as after the list is emptied.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    connect(&controller_, &DesktopController::stopPointsChanged, this, [this] { Refill(); });
    connect(&controller_, &DesktopController::lineBreakpointsChanged, this, [this] { Refill(); });
    // A load binds the lines to their cells.
    connect(&controller_, &DesktopController::cameToRest, this, [this] { Refill(); });
    Refill();
    resize(280, 260);
}

// raise and activateWindow matter when the window is already open behind another, where show alone
// changes nothing.
void StopPointList::Open() {
    Refill();
    show();
    raise();
    activateWindow();
}

// Builds the list anew and keeps the current row by number, not by entry: with row 2 of five
// removed, the entry that was at row 3 becomes the current one.
void StopPointList::Refill() {
    const int row = list_->currentRow();
    // Each item is in the list from its construction, so setting its data and its tick emits
    // itemChanged. Unguarded, ItemChanged would run before the tick is set, read the box as empty
    // and turn the mark off.
    refilling_ = true;
    list_->clear();
    for (const UserStopPoints::Entry& e : controller_.Session().StopPointMarks().List()) {
        auto* item = new QListWidgetItem(EntryText(e), list_);
        item->setData(kAddressRole, e.address);
        item->setData(kKindRole, static_cast<int>(e.kind));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(e.enabled ? Qt::Checked : Qt::Unchecked);
    }
    // A line's breakpoint, like the others, may be turned off and kept.
    const DebugSession& session = controller_.Session();
    for (const auto& [program, marks] : session.AllLineBreakpoints())
        for (const LineBreakpoint& mark : marks) {
            auto* item = new QListWidgetItem(LineEntryText(session, program, mark), list_);
            item->setData(kAddressRole, mark.line);
            item->setData(kKindRole, kLineKind);
            item->setData(kTapeRole, QVariant::fromValue<ProgramId>(program));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(mark.enabled ? Qt::Checked : Qt::Unchecked);
        }
    refilling_ = false;
    // A row past the end falls back to the last one: row 4 with four entries left becomes 3. An
    // empty list gives -1, which means no current row.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    // Set here as well as in the signal's handler, because a row that stays at -1, as at the first
    // filling, emits no signal and would leave the button enabled.
    remove_->setEnabled(list_->currentRow() >= 0);
    clear_->setEnabled(list_->count() > 0);
}

// Passes on the state the box now has instead of flipping the mark, so a repeated signal does no
// harm.
void StopPointList::ItemChanged(QListWidgetItem* item) {
    if (refilling_) return;
    const bool enabled = item->checkState() == Qt::Checked;
    // Must come before the address is used: without it the tick of line index 106 would go to the
    // mark of cell 106.
    if (item->data(kKindRole).toInt() == kLineKind) {
        controller_.Session().SetLineBreakpointEnabled(item->data(kTapeRole).value<ProgramId>(),
                                                       item->data(kAddressRole).toInt(), enabled);
        return;
    }
    controller_.Session().SetStopPointEnabled(item->data(kAddressRole).toInt(), KindOf(item),
                                              item->checkState() == Qt::Checked);
}

// Everything needed is read from the item before the session is called, since a Refill brought on
// by the change deletes the item.
void StopPointList::RemoveSelected() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    if (item->data(kKindRole).toInt() == kLineKind) {
        controller_.Session().SetLineBreakpoint(item->data(kTapeRole).value<ProgramId>(),
                                                item->data(kAddressRole).toInt(), false);
        return;
    }
    controller_.Session().SetStopPoint(item->data(kAddressRole).toInt(), KindOf(item), false);
}

}  // namespace edsac
