// The desktop's time travel: the machine's history (core/history.h) as the
// workbench uses it. The desktop controller owns one, beside the machine,
// kept from power-on. Step Back, Run Back, the history bar's slider and
// "Who wrote this?" move the machine through it; after every move the
// controller tells the windows what a stop tells them, so that the
// displays, the clock, the output pane, the store view and the editor's
// running line all show the machine at the order moved to.
//
// What did not come from the machine itself reaches the history through
// here: the console tells it of its own commands, the controller and the
// workbench of the rest (a cell edited, a tape changed, the paper fed or
// discarded). A change made while back in time drops the future, and the
// status bar says so.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/history.h"

namespace edsac {

class DesktopController;
struct Edsac;
struct StepChanges;

// "1,234,567": order counts as the history's messages and bar write them.
QString OrderCountText(std::uint64_t count);

class HistoryControl : public QObject {
    Q_OBJECT

public:
    HistoryControl(DesktopController& controller, Edsac& edsac);
    ~HistoryControl() override;

    // Kept from the machine as it stands (the controller's power-on).
    void Start();
    bool On() const { return history_->Enabled(); }
    // The orders the history holds, and the order the machine stands at.
    std::uint64_t First() const { return history_->Begin(); }
    std::uint64_t Last() const { return history_->End(); }
    std::uint64_t Position() const { return history_->Now(); }
    // Stopped, not loading, with more than the present kept.
    bool CanMove() const { return history_->CanMove() && Last() > First(); }
    // Stopped with history before the order shown: Step Back, Run Back and
    // "Who wrote this?" may go.
    bool CanGoBack() const { return history_->CanMove() && Position() > First(); }

    // The moves; each shows the machine where it went and says where.
    // One order back.
    bool StepBack();
    // One order forward within the history, the future kept: Single E.P.
    // while back in time. False at the present, where Single E.P. obeys an
    // order anew.
    bool StepForward();
    // Back to the last breakpoint or watch stop before the order shown, or
    // to the history's start.
    bool RunBack();
    // To any order the history holds.
    bool GoTo(std::uint64_t order);
    // To just after the order that last wrote `address` before the order
    // shown; asked again there, to the write before.
    bool WhoWrote(int address);

    // A console command or the dial went ahead: a future it dropped is told.
    void CommandDone();
    // A change from outside, made just now.
    void Changed(OutsideChange what);

    History& Core() { return *history_; }

signals:
    // The history's extent or the order shown changed.
    void changed();
    // Something the user should read in the status bar: a future dropped,
    // an answer to "Who wrote this?" that moved nothing.
    void told(const QString& text);
    // "Who wrote this?" found the order: the tape line that gave it, to be
    // shown in its editor.
    void writerLine(const edsac::TapeSpan& span);

private:
    // The machine at `order`, with the changes its last order made marked.
    bool MoveTo(std::uint64_t order, StepChanges& changes);
    void Show(const QString& message, const StepChanges& changes, int stopRow = -1);
    void TellDropped(std::uint64_t at);
    QString PlaceText() const;
    QString NextOrderText() const;
    QString WriterText(int address, const CellWrite& write) const;

    DesktopController& controller_;
    Edsac& e_;
    std::unique_ptr<History> history_;
    // The last answer to "Who wrote this?": asked again for the same cell
    // while the machine still stands there, the write before it is sought.
    struct Answer {
        int address = -1;
        std::uint64_t order = 0;
    };
    std::optional<Answer> answer_;
};

}  // namespace edsac
