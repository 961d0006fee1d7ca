// The breakpoints and watches listed in a small window of the store view:
// each with a check box for whether it is in force, a double-click going
// to its row, and buttons to take one away or all of them. The tape
// lines' breakpoints follow, each with the cells it was bound to; a
// double-click goes to its line in the editor. It shows the
// controller's marks, and follows them wherever they are changed.
#pragma once

#include <QDialog>
#include <functional>

#include "desktop/desktop_controller.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace edsac {

class StopPointList : public QDialog {
    Q_OBJECT

public:
    StopPointList(DesktopController& controller, QWidget* parent);

    // Shows the window, up to date, in front.
    void Open();
    QListWidget* List() const { return list_; }

signals:
    // An entry chosen: the store view goes to its address.
    void goTo(int address);

private:
    void Refill();
    void ItemChanged(QListWidgetItem* item);
    void RemoveSelected();

    DesktopController& controller_;
    QListWidget* list_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* clear_ = nullptr;
    bool refilling_ = false;
};

}  // namespace edsac
