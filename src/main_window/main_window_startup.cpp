// Start-up and shut-down of the program: the preferences store's places,
// recent list and options applied, and the places written back.
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "machine_window/edsac_form.h"
#include "machine_window/machine_window_layout.h"
#include "main_window/dialogs.h"
#include "main_window/main_window.h"
#include "main_window/option_switches.h"
#include "main_window/screen_fit.h"

namespace edsac {

namespace {

ScreenSize PrimaryScreenSize() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return ScreenSize{screen.width(), screen.height()};
}

}  // namespace

void TfmMain::StartUp() {
    LayOut();
    StartUpPrefs prefs = prefs_->ReadAtStartUp(PrimaryScreenSize());
    options_.SetAll(prefs.options);
    const WindowPlaces& places = prefs.places;
    files_->LoadRecent(std::move(prefs.recent));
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

    const QString tapes = files_->TapesFolder();
    if (QFileInfo(tapes).isDir())
        library_->Setup();
    else
        dialogs_->Abort(QStringLiteral("Cannot find directory \"Edsac Tapes\"") + tapes);

    const RecentFiles& recent = files_->Recent();
    if (recent.RecentCount() > 0 && settings_.AutoOpenRecent &&
        QFileInfo::exists(QString::fromStdString(recent.Entries().front().path)))
        files_->OpenRecent(0);
    UpdateMenus();
}

void TfmMain::ApplyPlaces(const WindowPlaces& places) {
    // Before the first show, so that the frame lands there (see
    // EditorWindows::Place). A place from a damaged file, or from a screen
    // no longer there, is brought onto a screen now, so that it is also
    // saved so.
    const WindowPlace strip = BringOntoScreen(
        {QPoint(places.toolbarLeft, places.toolbarTop), QSize(std::max(places.toolbarWidth, minimumWidth()), height())},
        ExpectedTitleBar(nullptr), ScreenAreas());
    resize(strip.size.width(), height());
    move(strip.frameTopLeft);
}

WindowPlaces TfmMain::CurrentPlaces() const {
    const QPoint strip = pos();
    const QPoint machine = edsacForm_->pos();
    return WindowPlaces{strip.y(), strip.x(), width(), machine.y(), machine.x()};
}

bool TfmMain::FormCloseQuery() {
    for (TfmEdit* editor : editors_->All())
        if (!files_->QueryClose(*editor)) return false;
    return true;
}

void TfmMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    WritePrefsToFile();
    event->accept();
    env_.quit();
}

bool TfmMain::WritePrefsToFile() { return prefs_->WritePlaces(CurrentPlaces(), files_->Recent().Entries()); }

}  // namespace edsac
