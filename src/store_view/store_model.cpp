/*
 * Answers the table view from a copy of the store, its marks, tape lines and counts, which Follow
 * refreshes before it reports the rows that differ. The texts of tape lines and the profile's
 * times are read from the session at the moment they are asked for. Edits and toggled marks go to
 * the session, never straight into the copy, and each is followed by a call to Follow. Whoever
 * changes the machine by another way has to call Follow, or the view keeps the old words.
 */
#include "store_view/store_model.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "core/word_entry.h"
#include "core/word_text.h"

namespace edsac {

namespace {

constexpr int kMarkSize = 12;

const QColor kBreakpointRed(0xd0, 0x20, 0x20);
const QColor kWatchBlue(0x20, 0x60, 0xd0);
const QColor kNextOrderColour(0xff, 0xf4, 0xb0);
const QColor kStopColour(0xff, 0xc8, 0xc8);
const QColor kChangedColour(0xd4, 0xf0, 0xd4);

// A breakpoint is a red dot, a watch a blue ring about the place a dot
// would be, so the two read apart at a glance and combine into one mark.
// A mark turned off is drawn hollow and grey: still there, not in force.
// A tape line's breakpoint, alone, is the red dot crossed by a white bar:
// the line's, to be found in its editor.
QIcon MarkIcon(std::uint8_t flags) {
    // The cell's own breakpoint in force wins over the line's and is drawn without the bar. With
    // only the line's, the flag is added to this local copy so that the code below draws the red
    // dot.
    const bool lineOnly = (flags & UserStopPoints::kLineBreakpoint) && !(flags & UserStopPoints::kBreakpoint);
    if (lineOnly) flags |= UserStopPoints::kBreakpoint;
    // A line's breakpoint turned off, with no breakpoint of the cell's own:
    // the turned-off dot, with the line's bar.
    const bool lineOff = (flags & UserStopPoints::kLineBreakpointOff) &&
                         !(flags & (UserStopPoints::kBreakpoint | UserStopPoints::kBreakpointOff));
    // Worked out after the step above, so where a line's breakpoint in force and one turned off
    // share a cell, the one in force is drawn.
    if (lineOff) flags |= UserStopPoints::kBreakpointOff;
    const bool breakpoint = flags & (UserStopPoints::kBreakpoint | UserStopPoints::kBreakpointOff);
    const bool watch = flags & (UserStopPoints::kWatch | UserStopPoints::kWatchOff);
    if (!breakpoint && !watch) return {};
    const QColor off(0x90, 0x90, 0x90);
    QPixmap pixmap(kMarkSize, kMarkSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (watch) {
        // The pen is 2 wide and centred on an ellipse from 1 to 11, so the ring fills the picture
        // from 0 to 12 without being cut.
        p.setPen(QPen((flags & UserStopPoints::kWatch) ? kWatchBlue : off, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 1, kMarkSize - 2, kMarkSize - 2));
    }
    if (breakpoint) {
        // Alone the dot is 9 wide. Inside a ring, whose inner edge lies at 2, it starts at 3.5 and
        // is 5 wide, which leaves a gap of 1.5 between them.
        const double inset = watch ? 3.5 : 1.5;
        const QRectF dot(inset, inset, kMarkSize - 2 * inset, kMarkSize - 2 * inset);
        if (flags & UserStopPoints::kBreakpoint) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBreakpointRed);
            p.drawEllipse(dot);
            // For a dot alone the bar runs from 3 to 9 across and from 5 to 7 down, so red shows
            // all round it.
            if (lineOnly) p.fillRect(QRectF(dot.left() + 1.5, dot.center().y() - 1, dot.width() - 3, 2), Qt::white);
        } else {
            p.setPen(QPen(off, 1.5));
            p.setBrush(Qt::NoBrush);
            // Half of the pen's 1.5 falls outside the ellipse, so it is shrunk by 0.75 on each
            // side to end where the filled dot would.
            p.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
            if (lineOff) p.fillRect(QRectF(dot.left() + 1.5, dot.center().y() - 1, dot.width() - 3, 2), off);
        }
    }
    // The painter is still alive here and must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Fills the whole copy at once, so the first view reads true rows and the first Follow reports
// only what has moved since. The icons are drawn here once, one for every value of the flags'
// byte, and data only looks them up.
StoreModel::StoreModel(DesktopController& controller, const Settings& settings, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller), machine_(controller.Machine()), settings_(settings) {
    for (std::size_t f = 0; f < markIcons_.size(); ++f) markIcons_[f] = MarkIcon(static_cast<std::uint8_t>(f));
    shown_ = machine_.state.Store;
    for (int a = 0; a < kStoreSize; ++a) shownFlags_[static_cast<std::size_t>(a)] = controller_.Session().MarkFlags(a);
    shownInitialOrders_ = settings_.InitialOrders;
    // The mask keeps the row inside the table and works because the store's size is a power of
    // two: with 1024 cells, 1025 becomes 1.
    nextOrder_ = machine_.state.SequenceControlTank & (kStoreSize - 1);
    stopRow_ = controller_.Session().StopRow();
    shownChanges_ = controller_.Session().Changes();
    TakeTrace();
}

// The tape lines and the counts, as they are to be shown.
void StoreModel::TakeTrace() {
    const LoadMap& map = machine_.machine.Map();
    const DebugSession& session = controller_.Session();
    // With profiling off every count is taken as 0, which empties the column and its tips whatever
    // the session still holds.
    const bool profiling = session.Profiling();
    for (int a = 0; a < kStoreSize; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const TapeSpan& span = map.At(a).span;
        shownLines_[i] = TapeLine{span.tape, span.line};
        shownCounts_[i] = profiling ? session.Counts().At(a).orders : 0;
    }
}

QColor StoreModel::NextOrderColour() { return kNextOrderColour; }
QColor StoreModel::StopColour() { return kStopColour; }
QColor StoreModel::ChangedColour() { return kChangedColour; }

// Qt asks this of cells too. A table's cells have no children, so a valid parent gets 0, here and
// in columnCount.
int StoreModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kStoreSize; }

int StoreModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Reads the words from the copy, not from the machine, so the text matches the rows last reported.
// The address must lie within the store, as it indexes the copy unchecked.
QString StoreModel::CellText(int address, int column) const {
    const std::int32_t word = shown_[static_cast<std::size_t>(address)];
    switch (column) {
        case kAddressColumn: return QString::number(address);
        case kOrderColumn: return FromStd(OrderText(word, shownInitialOrders_));
        case kIntegerColumn: return FromStd(IntegerText(word));
        case kFractionColumn: return FromStd(FractionText(word, 0, 0, 0, kShortFractionDigits));
        case kLongColumn:
            // The odd word tops the long word whose even half is below it.
            if (address % 2 == 0) return {};
            // Row 5 joins word 5, as the upper part, with word 4. Even rows have returned by now,
            // so address 0 never reaches for a word at -1.
            return FromStd(
                FractionText(word, shown_[static_cast<std::size_t>(address - 1)], 0, 0, kLongFractionDigits));
        // Asked of the session each time; shownLines_ serves to notice that the line has changed
        // and to choose the tip.
        case kTapeLineColumn: return QString::fromStdString(controller_.Session().CellLineText(address));
        case kCountColumn: {
            const std::uint64_t orders = shownCounts_[static_cast<std::size_t>(address)];
            // A cell where nothing was obeyed stays blank instead of showing 0.
            return orders ? QString::number(orders) : QString();
        }
        default: return {};
    }
}

QVariant StoreModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int address = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        // The editor opens with the very text shown, which lets setData recognise an edit that
        // changed nothing.
        case Qt::EditRole: return CellText(address, column);
        case Qt::DecorationRole: {
            if (column != kMarkColumn) return {};
            const std::uint8_t f = shownFlags_[static_cast<std::size_t>(address)];
            if (f == 0) return {};
            return markIcons_[f];
        }
        case Qt::BackgroundRole:
            // The order of these tests is the order of rank: a row that is both the stop and the
            // next order takes the stop's colour, and a changed cell's colour comes last.
            if (address == stopRow_) return kStopColour;
            if (address == nextOrder_) return kNextOrderColour;
            // The margin keeps its plain ground here, while the two colours above fill the whole
            // row.
            if (shownChanges_.Cell(address) && column != kMarkColumn) return kChangedColour;
            return {};
        case Qt::TextAlignmentRole:
            return column == kAddressColumn || column == kIntegerColumn || column == kCountColumn
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ToolTipRole:
            // The particular tips come before the general one for the margin. A line's breakpoint
            // is told first even where the cell has its own, because a click takes the line's off
            // first.
            if (column == kMarkColumn &&
                (shownFlags_[static_cast<std::size_t>(address)] & UserStopPoints::kLineBreakpoint))
                return QStringLiteral("Breakpoint of tape line %1. Click: take it off, here and in the editor.")
                    .arg(QString::fromStdString(controller_.Session().CellLineText(address)));
            if (column == kMarkColumn &&
                (shownFlags_[static_cast<std::size_t>(address)] & UserStopPoints::kLineBreakpointOff))
                return QStringLiteral(
                           "Breakpoint of tape line %1, turned off. Click: take it off, here and in the editor.")
                    .arg(QString::fromStdString(controller_.Session().CellLineText(address)));
            if (column == kMarkColumn) return QStringLiteral("Click: breakpoint. Right-click: watch, Run to Here.");
            if (column == kTapeLineColumn && shownLines_[static_cast<std::size_t>(address)].line >= 0)
                return QStringLiteral("Double-click: this line in its editor");
            // The time is counted in tenths of a millisecond, so 15 is shown as 1.5 ms.
            if (column == kCountColumn && shownCounts_[static_cast<std::size_t>(address)] > 0)
                return QStringLiteral("%1 orders obeyed here, %2 ms of simulated time")
                    .arg(shownCounts_[static_cast<std::size_t>(address)])
                    .arg(static_cast<double>(controller_.Session().Counts().At(address).time) / 10.0);
            if (Editable(column))
                return QStringLiteral("Double-click or Return: type an order (A 5 F) or a number (-3, 0.25)");
            return {};
        default: return {};
    }
}

QVariant StoreModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) return QString::number(section);
    switch (section) {
        case kMarkColumn: return QString();
        case kAddressColumn: return QStringLiteral("Address");
        case kOrderColumn: return QStringLiteral("Order");
        case kIntegerColumn: return QStringLiteral("Integer");
        case kFractionColumn: return QStringLiteral("Fraction");
        case kLongColumn: return QStringLiteral("Long fraction");
        case kTapeLineColumn: return QStringLiteral("Tape line");
        case kCountColumn: return QStringLiteral("Orders obeyed");
        default: return {};
    }
}

// The column decides only whether a cell may be edited, not how the text is read: an order may be
// typed in the integer column. The long fraction is made of two cells, while an edit writes one.
bool StoreModel::Editable(int column) const {
    return column == kOrderColumn || column == kIntegerColumn || column == kFractionColumn;
}

Qt::ItemFlags StoreModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Read from the machine at each call, so cells stop being editable as soon as it runs, with no
    // signal needed.
    if (index.isValid() && Editable(index.column()) && !machine_.state.Running && !machine_.console.Loading())
        f |= Qt::ItemIsEditable;
    // A click in the margin sets a breakpoint; a selection there would hide
    // the dot under its colour.
    if (index.isValid() && index.column() == kMarkColumn) f &= ~Qt::ItemIsSelectable;
    return f;
}

// Returns true only when a word was handed to the session. A refusal leaves the store as it was
// and says why through message, while unchanged text is dropped in silence.
bool StoreModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !Editable(index.column())) return false;
    const int address = index.row();
    // Tested again although flags has already refused, because an editor opened before the run may
    // still hand in its text.
    if (machine_.state.Running || machine_.console.Loading()) {
        emit message(QStringLiteral("The store can be changed only while the machine is stopped"));
        return false;
    }
    const QString text = value.toString();
    // Unchanged text (an edit opened and left) is no change.
    if (text == CellText(address, index.column())) return false;
    const WordEntry entry = ReadWordEntry(text.toStdString(), settings_.InitialOrders);
    if (!entry.ok) {
        emit message(FromStd(entry.error));
        return false;
    }
    emit message(QString());
    controller_.Session().EditCell(address, entry.word);
    // Follow finds the rows to report: a new word at 4 redraws row 4 and also row 5, whose long
    // fraction contains it.
    Follow();
    return true;
}

// Both ends are included, and all columns are reported, since one word feeds several of them.
void StoreModel::RowsChanged(int first, int last) { emit dataChanged(index(first, 0), index(last, kColumnCount - 1)); }

// The copy is brought up to date before any row is reported, so that a view
// reading a row as soon as it hears of it reads the new word.
void StoreModel::Follow() {
    const MachineState& m = machine_.state;
    // The old values are set aside first, because the members are overwritten before the
    // comparison below.
    const std::array<std::int32_t, kStoreSize> before = shown_;
    const std::array<std::uint8_t, kStoreSize> flagsBefore = shownFlags_;
    const int nextBefore = nextOrder_;
    const int stopBefore = stopRow_;
    const StepChanges changesBefore = shownChanges_;
    const std::array<TapeLine, kStoreSize> linesBefore = shownLines_;
    const std::array<std::uint64_t, kStoreSize> countsBefore = shownCounts_;
    TakeTrace();
    shown_ = m.Store;
    for (int a = 0; a < kStoreSize; ++a) shownFlags_[static_cast<std::size_t>(a)] = controller_.Session().MarkFlags(a);
    nextOrder_ = m.SequenceControlTank & (kStoreSize - 1);
    stopRow_ = controller_.Session().StopRow();
    shownChanges_ = controller_.Session().Changes();
    // One report covers the whole table, so the other differences need no search; the copy is
    // already up to date when this returns.
    if (shownInitialOrders_ != settings_.InitialOrders) {
        // Every order reads differently.
        shownInitialOrders_ = settings_.InitialOrders;
        RowsChanged(0, kStoreSize - 1);
        return;
    }
    // A marker that moves touches two rows, the one it left and the one it reached: from 10 to 11
    // both are redrawn. From -1, no row, to 10 only row 10 is.
    auto moved = [](int a, int was, int now) { return was != now && (a == was || a == now); };
    // First row of the run of changed rows now open, or -1 for none. Neighbouring rows go out as
    // one signal: with 4, 5 and 6 changed, row 7 closes the run and rows 4 to 6 are reported
    // together.
    int runStart = -1;
    for (int a = 0; a < kStoreSize; ++a) {
        const auto i = static_cast<std::size_t>(a);
        bool changed = before[i] != shown_[i] || flagsBefore[i] != shownFlags_[i] || moved(a, nextBefore, nextOrder_) ||
                       moved(a, stopBefore, stopRow_) || changesBefore.cells[i] != shownChanges_.cells[i] ||
                       linesBefore[i] != shownLines_[i] || countsBefore[i] != shownCounts_[i];
        // The odd row's long word reads the even cell below it as well.
        if (a % 2 == 1) changed = changed || before[i - 1] != shown_[i - 1];
        if (changed && runStart < 0) runStart = a;
        if (!changed && runStart >= 0) {
            RowsChanged(runStart, a - 1);
            runStart = -1;
        }
    }
    // A run that reaches the last row has no unchanged row after it to close it.
    if (runStart >= 0) RowsChanged(runStart, kStoreSize - 1);
}

// A tape line's breakpoint is the line's: taking it off here takes it off
// the line, in its editor and at every cell the line gave.
void StoreModel::ToggleBreakpoint(int address) {
    // The cell's own breakpoint is toggled only when no line's was taken off. A cell that has both
    // therefore needs two clicks to lose them.
    if (!controller_.Session().TakeOffLineBreakpointAt(address))
        controller_.Session().ToggleStopPoint(address, UserStopPoints::kBreakpoint);
    // Harmless if the controller's signal has already brought the model up to date: a second
    // Follow finds no difference and reports nothing.
    Follow();
}

// A watch belongs to the cell alone, so there is no line to ask first.
void StoreModel::ToggleWatch(int address) {
    controller_.Session().ToggleStopPoint(address, UserStopPoints::kWatch);
    Follow();
}

void StoreModel::ClearStopPoints() {
    controller_.Session().ClearStopPoints();
    Follow();
}

}  // namespace edsac
