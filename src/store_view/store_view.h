// The store view: a window over the whole store and the registers, which
// follows the machine while it runs and stops. Its margin sets and clears
// breakpoints (a click) and watches (the context menu); a row's menu also
// turns its marks off and on and runs the machine to it. A cell takes an
// order or a number typed into it while the machine is stopped, after a
// double-click or Return: typing alone never edits. The breakpoints and
// watches, the stop message and the marks of the next order and of what
// the last step changed are the controller's; the view only shows them.
#pragma once

#include <QWidget>
#include <array>

#include "core/edsac.h"
#include "core/registers.h"
#include "desktop/desktop_controller.h"

class QCheckBox;
class QFont;
class QGridLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStatusBar;
class QTableView;

namespace edsac {

class StopPointList;
class StoreModel;

class StoreView : public QWidget {
    Q_OBJECT

public:
    // The view follows the controller's machine after every tick and
    // command, and its stops; every cell the user changes is told to the
    // controller (the machine window redraws its displays).
    StoreView(DesktopController& controller, const Settings& settings, QWidget* parent = nullptr);

    // Brings the rows and registers up to date when the window shows; a
    // hidden window catches up when it is shown.
    void Follow();
    // A stop was told: the message at the top, the window shown, and the
    // row of a breakpoint's or watch's stop brought into sight.
    void ShowStop(const QString& message);
    void ShowMessage(const QString& text);
    QString StopAndNotice() const;
    QString Message() const;

    // Scrolls to the row of `address` and selects it; false, with a
    // message, for no address of the store.
    bool GoToAddress(const QString& typed);
    // Keeps the next order in sight at every step and stop (on at first).
    void SetFollowing(bool on);
    bool Following() const;

    QTableView* Table() const { return table_; }
    StoreModel& Model() const { return *model_; }
    QLineEdit* AddressBox() const { return goTo_; }
    StopPointList& StopPoints() const { return *list_; }
    // "3 breakpoints, 1 watch", as the view's status line shows it.
    QString StopPointCount() const;
    // The register readings in the order shown: next order, last order,
    // order tank, accumulator, multiplier, multiplicand, time.
    QString RegisterText(int row) const;
    // Whether the register is highlighted as changed by the last step.
    bool RegisterChanged(int row) const;

    // At the first showing only, a size and place that keep the whole
    // window on the screen; after that, wherever the user put it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* CreateMessage();
    void CreateRegisters(QGridLayout* grid);
    QTableView* CreateTable(const QFont& fixed);
    QStatusBar* CreateStatusBar();
    void ObserveController();
    void AddGoToShortcut();
    QWidget* CreateNavigation();
    void ShowRegisters();
    void FitFirstShowing();
    void BringIntoSight(int row);
    void CameToRest();
    void MarksChanged();
    void MarginClicked(const QModelIndex& index);
    void TapeLineClicked(const QModelIndex& index);
    void RowMenu(const QPoint& pos);
    void AskWhoWrote(int address);
    bool TableKey(QKeyEvent* key);

    DesktopController& controller_;
    Edsac& machine_;
    const Settings& settings_;
    StoreModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    // The registers' rows, and the time below them.
    static constexpr std::size_t kRegisterLines = kRegisterCount + 1;
    std::array<QLabel*, kRegisterLines> registers_{};
    QLabel* message_ = nullptr;
    QLineEdit* goTo_ = nullptr;
    QCheckBox* follow_ = nullptr;
    QLabel* count_ = nullptr;
    StopPointList* list_ = nullptr;
    bool fitted_ = false;  // to the screen, at the first showing
    int asked_ = -1;       // the cell "Who wrote this?" is being answered for
};

}  // namespace edsac
