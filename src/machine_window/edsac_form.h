// The machine window: the front-panel picture with its live displays, the
// teleprinter's output pane, the console buttons, the stop lamp, the
// long-tank selector and the telephone dial, with hot-spots over the
// displays that decode the word under the pointer. Program files dropped on
// it are handed on to be opened. It refuses to close: it lives as long as
// the program.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/edsac.h"
#include "display/clock_display.h"
#include "display/geometry_values.h"
#include "display/monitor_display.h"
#include "machine_window/machine_window_layout.h"

class QLabel;
class QPushButton;
class QTimer;

namespace edsac {

class DialDigit;
class HotSpot;
class OutputPane;
class PictureView;
class ProgramSource;
class StopLamp;
class UpDownArrows;

inline constexpr char kNoProgram[] = "Output From: No Program";
inline constexpr char kOutputFrom[] = "Output From: ";

// What the window needs from the program around it. Each defaults to the
// desktop's own behaviour; tests put recorders in their place.
struct MachineWindowServices {
    std::function<void(SoundEffectId)> playSound;                   // default: nothing
    std::function<void(std::string_view)> showError;      // default: a modal box titled "Edsac"
    std::function<void()> updateMenus;                    // default: nothing
    // The main window's status bar; an empty text clears it.
    std::function<void(const QString&)> showHint;         // default: nothing
    // Local paths of the files dropped on the window, in the order given.
    std::function<void(const QStringList&)> filesDropped; // default: nothing
    // The machine stopped at a breakpoint or a watch.
    std::function<void(std::string_view)> stopPointReached;  // default: as showError
    // A console command was refused (after its sound), and why.
    std::function<void(std::string_view)> commandRefused;    // default: nothing
    // The machine stopped on an illegal character or at the end of the
    // tape, after the message about it was shown.
    std::function<void()> tapeStopped;                    // default: nothing
    // After every run-loop and loader tick and every console command: the
    // store and registers may have changed.
    std::function<void()> machineChanged;                 // default: nothing
};

class TEdsacForm : public QWidget {
public:
    TEdsacForm(Settings& settings, MachineWindowServices services, QWidget* parent = nullptr);
    ~TEdsacForm() override;

    // The show routine: lays the window out at the current scale factor;
    // the first time it also brings the machine to its starting state, every
    // later time it redraws the displays on the new layout.
    void FormShow();
    void SetHints(bool on);
    void SetProgramSource(ProgramSource* source) { programSource_ = source; }
    // "Output From: " + caption; an empty caption is still a program (a
    // file named with four characters or fewer).
    void SetProgramCaption(const QString& caption);
    // "Output From: No Program": Start refuses while the label says so.
    void SetNoProgram();
    QString ProgramCaption() const;
    // The output pane's "Courier New" size, which the program sets from the
    // settings after the first show and the options change later.
    void SetOutputFontSize(int pointSize);

    // Commands the main window's menus will call.
    void LongTankUp();
    void LongTankDown();
    void ShortTanksChanged(bool on);
    void SetRealTime(bool on) { edsac_->console.SetRealTime(on); }
    void DoDial(int n);
    // A console button or its menu command.
    void ConsoleCommand(void (Console::*command)());
    // The store was changed from outside the machine: the displays follow.
    void ShowStoreChange();
    // Full Speed and not Real Time: the run timer fires again at once, and
    // the output pane and the menus follow the machine once a tick.
    bool FullSpeedActive() const { return settings_.FullSpeed && !settings_.RealTime; }

    // The two timers' work; each timer calls these.
    void Timer1Timer();
    void Timer2Timer();

    Edsac& Machine() { return *edsac_; }
    MonitorDisplay& Monitor() { return monitor_; }
    const QImage& Bitmap() const { return *tabulaRasa_; }
    const MachineWindowLayout& Layout() const { return layout_; }
    const GeometryValues& Geometry() const { return geometry_; }
    QTimer* RunTimer() const { return timer1_; }
    QTimer* LoaderTimer() const { return timer2_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class FormHost;

    void CreateControls();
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
    void PaperChanged();
    void MachineStepped();
    void LoaderTimerChanged(bool enabled, int intervalMs);

    Settings& settings_;
    MachineWindowServices services_;
    std::unique_ptr<FormHost> host_;
    std::unique_ptr<Edsac> edsac_;
    MonitorDisplay monitor_;
    ClockDisplay clock_;
    ProgramSource* programSource_ = nullptr;

    bool firstShow_ = true;
    // Within a full-speed tick the paper is synced once, at its end.
    bool fullSpeedTick_ = false;
    bool paperStale_ = false;
    // Orders obeyed when the machine was last looked at after a step.
    std::uint64_t ordersSeen_ = 0;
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
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

}  // namespace edsac
