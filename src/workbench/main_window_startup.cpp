// Start-up and shut-down of the program, and the preferences file they read
// and write.
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "machine_window/edsac_form.h"
#include "machine_window/machine_window_layout.h"
#include "workbench/dialogs.h"
#include "workbench/main_window.h"
#include "workbench/option_switches.h"
#include "workbench/prefs_storage.h"
#include "workbench/screen_fit.h"
#include "workbench/window_order.h"

namespace edsac {

namespace {

ScreenSize PrimaryScreenSize() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return ScreenSize{screen.width(), screen.height()};
}

}  // namespace

// The order matters: the options must be in settings_ before the machine window's size is worked
// out from its scale factor, and both windows are placed before the recent file is opened into the
// program.
void TfmMain::StartUp() {
    LayOut();
    const PrefsFile prefs = LoadPrefs(env_.prefsPath);
    const WindowPlaces places = ReadPlaces(prefs, PrimaryScreenSize());
    recent_.Load(ReadRecent(
        prefs, [](const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); },
        static_cast<std::size_t>(RecentFiles::MaxRecent)));
    RebuildRecentMenu();
    ReadOptions(prefs, settings_);
    ApplyPlaces(places);
    show();

    // Its size is its scale's; only its place is kept.
    const QSize machine = ComputeLayout(settings_.EdsacFormScaleFactor, false).ClientSize;
    edsacForm_->move(
        BringOntoScreen({QPoint(places.edsacLeft, places.edsacTop), machine}, ExpectedTitleBar(this), ScreenAreas())
            .frameTopLeft);
    edsacForm_->FormShow();
    edsacForm_->SetOutputFontSize(settings_.EdsacFontSize);
    cmboIOs_->setCurrentIndex(ChoiceIndex(&Settings::InitialOrders, settings_.InitialOrders));

    const QString tapes = TapesFolder();
    if (QFileInfo(tapes).isDir())
        LibrarySetup();
    else
        dialogs_->Abort(QStringLiteral("Cannot find directory \"Edsac Tapes\"") + tapes);

    // Only the front entry is tried: when its file is gone, no older one is opened in its place.
    if (recent_.RecentCount() > 0 && settings_.AutoOpenRecent &&
        QFileInfo::exists(QString::fromStdString(recent_.Entries().front().path)))
        RecentClick(0);
    UpdateMenus();
}

void TfmMain::ApplyPlaces(const WindowPlaces& places) {
    // Before the first show, so that the frame lands there (see PlaceEditor).
    // A place from a damaged file, or from a screen no longer there, is
    // brought onto a screen now, so that it is also saved so.
    const WindowPlace strip =
        BringOntoScreen({QPoint(places.toolbarLeft, places.toolbarTop),
                         QSize(std::max(places.toolbarWidth, minimumWidth()), height())},
                        ExpectedTitleBar(nullptr), ScreenAreas());
    resize(strip.size.width(), height());
    move(strip.frameTopLeft);
}

// pos() is the corner of the frame, the same point move() sets at start-up, so a window does not
// creep by its frame from run to run. Each top goes before its left: a strip at x 40, y 10, 900
// wide gives 10, 40, 900.
WindowPlaces TfmMain::CurrentPlaces() const {
    const QPoint strip = pos();
    const QPoint machine = edsacForm_->pos();
    return WindowPlaces{strip.y(), strip.x(), width(), machine.y(), machine.x()};
}

// Asks the editors in turn, and the first refusal ends the asking and keeps the program open. The
// strip itself and a window titled Edsac are passed over, as is whatever the cast shows to be no
// editor.
bool TfmMain::FormCloseQuery() {
    for (QWidget* window : windowOrder_->Windows()) {
        if (window == this || window->windowTitle() == QLatin1String("Edsac")) continue;
        auto* editor = dynamic_cast<TfmEdit*>(window);
        if (editor && !EditorCloseQuery(*editor)) return false;
    }
    return true;
}

// The preferences are written only after no editor has refused, while the windows still have their
// places. A failed write is reported but does not keep the program from quitting.
void TfmMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    WritePrefsToFile();
    event->accept();
    env_.quit();
}

// Starts from the file as it is on disk and hands over only places and recent files; options in
// settings_ are not passed on here.
bool TfmMain::WritePrefsToFile() {
    PrefsFile prefs = LoadPrefs(env_.prefsPath);
    WritePrefs(prefs, CurrentPlaces(), recent_.Entries());
    QString error;
    if (SavePrefs(env_.prefsPath, prefs, error)) return true;
    dialogs_->Error(QStringLiteral("Cannot write the preferences file %1:\n%2").arg(env_.prefsPath, error));
    return false;
}

// Writes the values given rather than settings_, so that a caller can save choices that are not in
// use yet.
bool TfmMain::WriteOptionsToFile(const Settings& values) {
    PrefsFile prefs = LoadPrefs(env_.prefsPath);
    WriteOptions(prefs, values);
    QString error;
    if (SavePrefs(env_.prefsPath, prefs, error)) return true;
    dialogs_->Error(QStringLiteral("Cannot write the preferences file %1:\n%2").arg(env_.prefsPath, error));
    return false;
}

}  // namespace edsac
