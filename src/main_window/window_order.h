// The program's top-level windows, most recently activated first; windows
// never activated follow in the order they were made. Qt keeps no such
// list, so an application event filter keeps it from activation events.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace edsac {

class WindowOrder : public QObject {
    Q_OBJECT

public:
    explicit WindowOrder(QObject* parent = nullptr);
    ~WindowOrder() override;

    // Registers a window, in creation order, as never activated.
    void Add(QWidget* window);
    // Moves a registered window to the front; activation does this itself.
    void Activated(QWidget* window);
    // Most recently activated first; windows destroyed meanwhile are gone.
    QList<QWidget*> Windows() const;

signals:
    // A registered window came to the front.
    void activated(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> activated_;  // most recent first
    QList<QPointer<QWidget>> created_;    // creation order
};

}  // namespace edsac
