// The splash window shown while the program starts: our picture with the
// program's name written over it, no frame and no title bar.
#pragma once

#include <QWidget>

class QLabel;

namespace edsac {

class TedSplashForm : public QWidget {
    Q_OBJECT

public:
    explicit TedSplashForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* laAppName_;
};

// Shows the splash window centred on the screen for `milliseconds`, keeping
// it painted meanwhile, then hides and destroys it. User input waits until
// it is gone.
void ShowSplash(int milliseconds);

}  // namespace edsac
