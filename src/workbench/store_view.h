// The store view: a window over the whole store and the registers, which
// follows the machine while it runs and stops. Its margin sets and clears
// breakpoints (a click) and watches (the context menu); a cell takes an
// order or a number typed into it while the machine is stopped. The
// breakpoints and watches are the machine's own, kept until the user clears
// them or the program ends; they are never written to the preferences.
#pragma once

#include <QWidget>
#include <array>

#include "core/edsac.h"
#include "desktop/desktop_controller.h"

class QGridLayout;
class QLabel;
class QModelIndex;
class QTableView;

namespace edsac {

class StoreModel;

class TfmStore : public QWidget {
public:
    // The view follows the controller's machine after every tick and
    // command, and its stops; every cell the user changes is told to the
    // controller (the machine window redraws its displays).
    TfmStore(DesktopController& controller, const Settings& settings, QWidget* parent = nullptr);

    // Brings the rows and registers up to date when the window shows; a
    // hidden window catches up when it is shown.
    void Follow();
    // The machine stopped at a breakpoint or a watch: the message, the rows
    // brought up to date and the row of the stop marked, and brought to the
    // middle when it is out of sight.
    void ShowStop(const QString& message);
    void ShowMessage(const QString& text);
    QString Message() const;

    QTableView* Table() const { return table_; }
    StoreModel& Model() const { return *model_; }
    // The register readings in the order shown: sequence control, order
    // tank, accumulator, multiplier, multiplicand, time.
    QString RegisterText(int row) const;

    // At the first showing only, a size and place that keep the whole
    // window on the screen; after that, wherever the user put it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateRegisters(QGridLayout* grid);
    void ShowRegisters();
    void FitFirstShowing();
    void BringIntoSight(int row);
    void MarginClicked(const QModelIndex& index);
    void RowMenu(const QPoint& pos);

    Edsac& machine_;
    const Settings& settings_;
    StoreModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    std::array<QLabel*, 6> registers_{};
    QLabel* message_ = nullptr;
    bool stopShown_ = false;  // the message tells of a stop, until the machine runs again
    bool fitted_ = false;     // to the screen, at the first showing
};

}  // namespace edsac
