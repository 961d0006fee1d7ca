// The store as a table: one row per address, with the word read as an
// order, an integer and a fraction, and for an odd address the long word it
// tops. A margin column shows the address's breakpoint and watch, in force
// or turned off. The rows of the next order, of a breakpoint's or watch's
// stop and of the cells the last step changed are coloured; those marks
// are the controller's, the model only shows them. The model
// keeps a copy of what it last showed and, each time it is told to follow
// the machine, reports only the rows that differ, so a view over it costs
// next to nothing while a program runs.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <array>
#include <cstdint>
#include <functional>

#include "core/edsac.h"
#include "desktop/desktop_controller.h"

namespace edsac {

class StoreModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kMarkColumn,
        kAddressColumn,
        kOrderColumn,
        kIntegerColumn,
        kFractionColumn,
        kLongColumn,
        kTapeLineColumn,  // the tape and line that gave the cell
        kCountColumn,     // orders obeyed there while profiling
        kColumnCount
    };

    StoreModel(DesktopController& controller, const Settings& settings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The text typed into an order, integer or fraction cell replaces the
    // word at that address, while the machine is stopped. While it runs or
    // loads no cell is editable, so that no editor opens only to be refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Compares the machine with what was shown last and reports the rows
    // that changed.
    void Follow();
    void ToggleBreakpoint(int address);
    void ToggleWatch(int address);
    void ClearStopPoints();
    // The row the machine stopped at for a breakpoint or a watch, as shown;
    // marked until the machine moves on.
    int StopRow() const { return stopRow_; }
    int NextOrderRow() const { return nextOrder_; }
    // Whether the row is shown as changed by the last step or run.
    bool ChangedRow(int address) const { return shownChanges_.Cell(address); }

    // The background colours, for whoever explains them.
    static QColor NextOrderColour();
    static QColor StopColour();
    static QColor ChangedColour();

signals:
    // Why an edit was refused, for the user; "" once one is taken.
    void message(const QString& text);

private:
    void RowsChanged(int first, int last);
    QString CellText(int address, int column) const;
    bool Editable(int column) const;

    DesktopController& controller_;
    Edsac& machine_;
    const Settings& settings_;
    // What the rows show now.
    std::array<std::int32_t, kStoreSize> shown_{};
    std::array<std::uint8_t, kStoreSize> shownFlags_{};
    std::array<TapeLine, kStoreSize> shownLines_{};
    std::array<std::uint64_t, kStoreSize> shownCounts_{};
    int shownInitialOrders_ = 0;
    int nextOrder_ = 0;
    int stopRow_ = -1;
    StepChanges shownChanges_;
    void TakeTrace();
    // Indexed by the mark flags: a breakpoint, a watch, each in force or
    // off, and a tape line's breakpoint. One for every value of the flags'
    // byte, so that no flag (the watch turned off is the highest) is lost.
    std::array<QIcon, 256> markIcons_;
};

}  // namespace edsac
