#include "desktop/history_control.h"

#include <QLocale>

#include "core/edsac.h"
#include "core/stop_announcement.h"
#include "core/word_text.h"
#include "desktop/desktop_controller.h"
#include "desktop/step_changes.h"

namespace edsac {

namespace {

QString Orders(std::uint64_t count) { return OrderCountText(count); }

QString Order(std::int32_t word, int initialOrders) { return QString::fromStdString(OrderText(word, initialOrders)); }

}  // namespace

// Grouped in threes whatever the host's language: the same text everywhere.
QString OrderCountText(std::uint64_t count) {
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(static_cast<qulonglong>(count));
}

HistoryControl::HistoryControl(DesktopController& controller, Edsac& edsac)
    : controller_(controller), e_(edsac), history_(std::make_unique<History>(edsac)) {}

HistoryControl::~HistoryControl() = default;

void HistoryControl::Start() {
    history_->Enable(true);
    emit changed();
}

bool HistoryControl::StepBack() {
    if (!CanGoBack()) return false;
    return GoTo(Position() - 1);
}

bool HistoryControl::StepForward() {
    if (!history_->CanMove() || Position() >= Last()) return false;
    return GoTo(Position() + 1);
}

bool HistoryControl::GoTo(std::uint64_t order) {
    if (!CanMove() || !history_->Contains(order)) return false;
    StepChanges changes;
    if (!MoveTo(order, changes)) return false;
    Show(PlaceText(), changes);
    return true;
}

bool HistoryControl::RunBack() {
    if (!CanGoBack()) return false;
    answer_.reset();
    if (!history_->RunBack()) return false;
    const StopReason stop = e_.machine.LastStop();
    const bool atStopPoint = e_.state.Halted && (stop == StopReason::Breakpoint || stop == StopReason::Watch);
    if (!atStopPoint) {
        Show(QStringLiteral("Run Back: at order %1, the start of the history; %2")
                 .arg(Orders(Position()), NextOrderText()),
             {});
        return true;
    }
    Show(QStringLiteral("Run Back to order %1: %2")
             .arg(Orders(Position()), QString::fromStdString(StopAnnouncement(e_, stop))),
         {}, e_.machine.LastHit().address);
    return true;
}

bool HistoryControl::WhoWrote(int address) {
    if (!CanGoBack() || address < 0 || address >= kStoreSize) return false;
    const std::uint64_t now = Position();
    // Asked again where the last answer left the machine: the write before.
    const bool again = answer_ && answer_->address == address && answer_->order == now;
    const std::optional<CellWrite> write = history_->LastWriter(address, again ? now - 1 : now);
    if (!write) {
        answer_.reset();
        emit told(again ? QStringLiteral("No earlier order in the history wrote cell %1").arg(address)
                        : QStringLiteral("No order in the history wrote cell %1").arg(address));
        return false;
    }
    StepChanges changes;
    if (!MoveTo(write->order, changes)) return false;
    answer_ = Answer{address, write->order};
    Show(WriterText(address, *write), changes);
    const LoadMap& map = e_.machine.Map();
    if (map.Has(write->address))
        emit writerLine(map.At(write->address).span);
    else if (map.Has(address))
        emit writerLine(map.At(address).span);  // the loading of the cell
    return true;
}

void HistoryControl::CommandDone() {
    if (history_->DroppedFuture()) TellDropped(Position());
    emit changed();
}

void HistoryControl::Changed(OutsideChange what) {
    if (history_->Changed(what)) TellDropped(Position());
    emit changed();
}

void HistoryControl::TellDropped(std::uint64_t at) {
    answer_.reset();
    emit told(QStringLiteral("History after order %1 discarded").arg(Orders(at)));
}

// The changes are those of the order just before `order`, as Single E.P.
// would have marked them on coming there.
bool HistoryControl::MoveTo(std::uint64_t order, StepChanges& changes) {
    changes = {};
    const bool after = order > First();
    MachineState justBefore;
    if (!history_->GoTo(order, after ? &justBefore : nullptr)) return false;
    if (after) {
        RestSnapshot before;
        before.Take(justBefore);
        changes = before.ChangesTo(e_.state);
    }
    return true;
}

void HistoryControl::Show(const QString& message, const StepChanges& changes, int stopRow) {
    controller_.ShowHistoryMove(message, changes, stopRow);
    emit changed();
}

// Where the machine stands: at a stop the run made there, that stop told as
// it was; elsewhere, the next order.
QString HistoryControl::PlaceText() const {
    const QString at = QStringLiteral("At order %1 of %2").arg(Orders(Position()), Orders(Last()));
    const StopReason stop = e_.machine.LastStop();
    const bool runStoppedHere =
        e_.state.Halted && stop != StopReason::None && stop != StopReason::StopButton && stop != StopReason::OrderLimit;
    if (runStoppedHere) return at + QStringLiteral(": ") + QString::fromStdString(LatestStopAnnouncement(e_));
    return at + QStringLiteral("; ") + NextOrderText();
}

QString HistoryControl::NextOrderText() const {
    const int next = e_.state.SequenceControlTank & (kStoreSize - 1);
    return QStringLiteral("next order at %1: %2").arg(next).arg(Order(e_.state.Store[next], e_.settings.InitialOrders));
}

// "Cell 86 was written at order 1,234 by the order at 65: T 86 F (tape line
// 13)": where the writer stood, its order count, and the tape line that
// gave it, or the line being loaded when the initial orders wrote it.
QString HistoryControl::WriterText(int address, const CellWrite& write) const {
    QString text = QStringLiteral("Cell %1 was written at order %2 by the order at %3: %4")
                       .arg(address)
                       .arg(Orders(write.order))
                       .arg(write.address)
                       .arg(Order(write.word, e_.settings.InitialOrders));
    const LoadMap& map = e_.machine.Map();
    if (map.Has(write.address))
        text += QStringLiteral(" (tape line %1)").arg(map.At(write.address).span.line + 1);
    else if (map.Has(address) && !e_.machine.StopPointsArmed())
        text += QStringLiteral(" (loading tape line %1)").arg(map.At(address).span.line + 1);
    return text;
}

}  // namespace edsac
