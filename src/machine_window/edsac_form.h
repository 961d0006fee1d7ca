// The machine window: the front-panel picture with its live displays, the
// teleprinter's output pane, the console buttons, the stop lamp, the
// long-tank selector and the telephone dial, with hot-spots over the
// displays that decode the word under the pointer. Program files dropped on
// it are handed on to be opened. It refuses to close: it lives as long as
// the program. The machine it shows is the desktop controller's.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/edsac.h"
#include "desktop/desktop_controller.h"
#include "display/clock_display.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"
#include "machine_window/machine_window_layout.h"

class QLabel;
class QPushButton;

namespace edsac {

class DialDigit;
class HotSpot;
class OutputPane;
class PictureView;
class StopLamp;
class UpDownArrows;

inline constexpr char kNoProgram[] = "Output From: No Program";
inline constexpr char kOutputFrom[] = "Output From: ";

// Shows the machine the controller owns and commands it; it keeps only
// what it draws (the displays, the long tank shown).
class TEdsacForm : public QWidget {
    Q_OBJECT

public:
    explicit TEdsacForm(DesktopController& controller, QWidget* parent = nullptr);
    ~TEdsacForm() override;

    // The show routine: lays the window out at the current scale factor;
    // the first time it also brings the machine to its starting state, every
    // later time it redraws the displays on the new layout.
    void FormShow();
    void SetHints(bool on);
    // The label's text: "Output From: " and the controller's caption, or
    // "Output From: No Program".
    QString ProgramCaption() const;
    // The output pane's "Courier New" size, which the program sets from the
    // settings after the first show and the options change later.
    void SetOutputFontSize(int pointSize);

    // Commands the main window's menus will call.
    void LongTankUp();
    void LongTankDown();
    void ShortTanksChanged(bool on);

    MonitorDisplay& Monitor() { return monitor_; }
    const QImage& Bitmap() const { return *tabulaRasa_; }
    const MachineWindowLayout& Layout() const { return layout_; }
    const GeometryValues& Geometry() const { return geometry_; }

signals:
    // What the window reports to the program around it: a hint for the
    // main window's status bar (an empty text clears it), and the local
    // paths of the files dropped on the window, in the order given.
    void hintShown(const QString& text);
    void filesDropped(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    void CreateScreens();
    void CreateConsole();
    void ObserveController();
    void WireHotSpots();
    void hsLTMouseMove(QPoint at);
    void hsSCRMouseMove();
    void hsOrderMouseMove();
    void hsMPRMouseMove();
    void hsMPDMouseMove();
    void hsACCMouseMove();
    void ShowHint(const std::string& text);
    void SetupScreen();
    void PlaceControls();
    void SetStopLamp(bool on);
    void SetLongTankCaptions();
    void RefreshClock();
    void SyncOutput();
    void ShowProgram();
    void ShowStoreChange();

    DesktopController& controller_;
    const Settings& settings_;
    const Edsac& machine_;
    MonitorDisplay monitor_;
    ClockDisplay clock_;

    bool firstShow_ = true;
    MachineWindowLayout layout_;
    GeometryValues geometry_;
    std::unique_ptr<QImage> tabulaRasa_;

    PictureView* imMediumScreen_ = nullptr;
    HotSpot* hsREGSouter_ = nullptr;
    QLabel* laMemo_ = nullptr;
    HotSpot *hsSCR_ = nullptr, *hsOrder_ = nullptr, *hsMPR_ = nullptr, *hsMPD_ = nullptr, *hsACC_ = nullptr;
    HotSpot *hsLTouter_ = nullptr, *hsLT_ = nullptr;
    OutputPane* memoEdsacOutput_ = nullptr;
    QLabel* LTindicator_ = nullptr;
    UpDownArrows* LT_UpDown_ = nullptr;
    QPushButton *buClear_ = nullptr, *buReset_ = nullptr, *buStart_ = nullptr, *buSingleEP_ = nullptr,
                *buStop_ = nullptr;
    std::array<DialDigit*, 10> stDial_{};
    StopLamp* shapeStopLight_ = nullptr;
    QLabel* stLTindex_ = nullptr;
    QLabel* Label1_ = nullptr;
};

}  // namespace edsac
