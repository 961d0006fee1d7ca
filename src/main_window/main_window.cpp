/*
 * Builds the main window strip and wires the program's parts together. The constructor makes the
 * editors, file commands, library and preferences first, then the strip's controls and menus, then
 * the machine window, store view and dialogs. From then on the parts mostly talk through signals
 * that meet here: a change in one ends in UpdateMenus, a caption, the status bar or a call to the
 * controller. The order of construction matters, because later steps use pointers set by earlier
 * ones.
 */
#include "main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "desktop/desktop_controller.h"
#include "editor/editor_look.h"
#include "editor/editor_trace.h"
#include "editor/program_editor.h"
#include "help/about_window.h"
#include "help/help_documents.h"
#include "machine_window/edsac_form.h"
#include "main_window/dialogs.h"
#include "main_window/machine_commands.h"
#include "main_window/option_switches.h"
#include "main_window/window_order.h"
#include "options_dialog/options_dialog.h"
#include "peripherals/tape_reader.h"
#include "store_view/store_view.h"

namespace edsac {

namespace {

// The height below the menu bar, shared by the two rows, the library tabs and the status bar.
constexpr int kClientHeight = 95;
// Also the window's least width and the width of the status bar; the library area begins to the
// right of it.
constexpr int kFirstRowWidth = 640;
const QColor kMaroon(128, 0, 0);

}  // namespace

// The window flags ask for minimize and close buttons but no maximize button, in keeping with the
// fixed height that LayOut sets.
TfmMain::TfmMain(UserOptions& options, DesktopController& controller, WorkbenchEnvironment environment)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      options_(options), settings_(options.Values()), controller_(controller), env_(std::move(environment)) {
    // Dialogs given by the caller are used but not owned; otherwise the window makes Qt's and owns
    // them. This comes before CreateParts, which hands `dialogs_` on.
    if (!env_.dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>();
        env_.dialogs = ownDialogs_.get();
    }
    dialogs_ = env_.dialogs;
    if (!env_.quit) env_.quit = [] { QCoreApplication::exit(0); };
    if (!env_.openUrl) env_.openUrl = OpenInDesktopViewer;
    setWindowTitle(QStringLiteral("The Orvant Simulator"));
    setObjectName(QStringLiteral("fmMain"));

    // Made before CreateParts, which passes it to the editors by reference.
    windowOrder_ = new WindowOrder(this);
    CreateParts();
    connect(windowOrder_, &WindowOrder::activated, editors_.get(), &EditorWindows::Activated);
    windowOrder_->Add(this);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    const Conditions when = MakeConditions();
    CreateFirstRow(central, when);
    CreateSecondRow(central);
    CreateLibraryArea(central);
    // The conditions are only stored here, so they may concern windows made further down. A
    // submenu's `made` hook, however, runs during this call.
    BuildMenuBar(menuBar(), MenuRows(when), this, commandStates_);
    CreateMachineWindow();
    CreateStoreView();
    // Waits until both windows exist, since it is given their pointers.
    editors_->SetListedWindows(edsacForm_, storeView_);
    CreateMachineCommands();
    aboutWindow_ = new TfmEdAbout(QStringLiteral(EDSAC_VERSION), env_.openUrl, this);
    windowOrder_->Add(aboutWindow_);
    CreateOptionsDialog();

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Read once by hand, because dataChanged reports later changes only.
    clipboardHasText_ = !clipboard->text().isEmpty();
    // The clipboard outlives this window; with `this` as receiver the connection ends when the
    // window does.
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        clipboardHasText_ = !clipboard->text().isEmpty();
        UpdateMenus();
    });
}

// The controller is made before the window and ends after it, so its program source is cleared
// here, while this window's members still exist.
TfmMain::~TfmMain() { controller_.SetProgramSource(nullptr); }

// Makes the parts that have no place in the strip. The editors come first because the trace, the
// file commands and the library all take a reference to them.
void TfmMain::CreateParts() {
    editors_ = std::make_unique<EditorWindows>(settings_, *windowOrder_, controller_, this);
    connect(editors_.get(), &EditorWindows::programShown, this, &TfmMain::ShowProgramCaption);
    connect(editors_.get(), &EditorWindows::noProgram, this, &TfmMain::SetNoProgram);
    connect(editors_.get(), &EditorWindows::menusStale, this, &TfmMain::UpdateMenus);
    connect(editors_.get(), &EditorWindows::created, this, &TfmMain::EditorCreated);
    editorTrace_ = std::make_unique<EditorTrace>(controller_, *editors_);
    const QString tapes = QString::fromStdString(env_.folders.TapesDir);
    files_ = std::make_unique<FileCommands>(FileCommands::Folders{tapes, env_.documentsFolder}, *dialogs_, *editors_);
    connect(files_.get(), &FileCommands::programShown, this, &TfmMain::ShowProgramCaption);
    connect(files_.get(), &FileCommands::menusStale, this, &TfmMain::UpdateMenus);
    connect(files_.get(), &FileCommands::soundWanted, this, [this](SoundEffectId sound) {
        // The hook is optional, and calling an empty std::function would throw.
        if (env_.playSound) env_.playSound(sound);
    });
    library_ = std::make_unique<LibraryMenus>(tapes, *dialogs_, *editors_);
    connect(library_.get(), &LibraryMenus::programShown, this, &TfmMain::ShowProgramCaption);
    connect(library_.get(), &LibraryMenus::menusStale, this, &TfmMain::UpdateMenus);
    connect(library_.get(), &LibraryMenus::inputTapeChosen, this,
            [this](std::string_view bytes) { controller_.Session().SetInputTape(bytes); });
    // The preferences come with a path of their own and report through the same dialogs as
    // everything else.
    prefs_ = std::make_unique<PreferencesStore>(env_.prefsPath, *dialogs_);
}

// A new editor window tells this window of its closing, its changes, its
// context menu and its messages for the status bar, and the debugger of
// its gutter's clicks and edits.
void TfmMain::EditorCreated(TfmEdit* window) {
    // The status bar must exist by the time this runs, as the connections below use it as their
    // receiver. So no editor window may be created before CreateSecondRow.
    editorTrace_->Attach(*window);
    connect(window, &TfmEdit::closeAsked, this, [this, window] {
        // The window goes only if QueryClose agrees; on false nothing more happens and it stays
        // open.
        if (files_->QueryClose(*window)) EditorClosed(*window);
    });
    connect(window, &TfmEdit::changed, this, [this, window] {
        // The menus are refreshed for the current editor only, so a change in another one is
        // passed over.
        if (window == editors_->Current()) UpdateMenus();
    });
    connect(window, &TfmEdit::contextMenuAsked, this,
            [this, window](const QPoint& globalPos) { EditorContextMenu(*window, globalPos); });
    connect(window, &TfmEdit::barMessage, this, &TfmMain::EditorMessage);
    connect(window, &TfmEdit::statusShown, StatusBar_, [this](const QString& text) { StatusBar_->showMessage(text); });
    connect(window, &TfmEdit::statusWithdrawn, StatusBar_, [this](const QString& text) {
        // Clears the bar only while it still shows this very text, so withdrawing an old message
        // does not wipe out a newer one.
        if (StatusBar_->currentMessage() == text) StatusBar_->clearMessage();
    });
}

// The tool buttons from their table, then the Find box between Redo and
// the help buttons.
void TfmMain::CreateFirstRow(QWidget* central, const Conditions& when) {
    auto* row = new QWidget(central);
    row->setObjectName(QStringLiteral("Panel1"));
    row->setGeometry(0, 0, kFirstRowWidth, 25);
    BuildToolButtons(row, ToolRows(when), this, commandStates_);

    auto* label1 = new QLabel(QStringLiteral("Find:"), row);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(326, 5, 32, 16);
    Edit1_ = new QLineEdit(row);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setGeometry(358, 2, 80, 20);
    connect(Edit1_, &QLineEdit::returnPressed, this, [this] { Find(true); });
}

void TfmMain::CreateSecondRow(QWidget* central) {
    auto* row = new QWidget(central);
    row->setObjectName(QStringLiteral("EdsacPanel"));
    row->setGeometry(0, 26, kFirstRowWidth, 27);

    cmboIOs_ = new QComboBox(row);
    cmboIOs_->setObjectName(QStringLiteral("cmboIOs"));
    cmboIOs_->addItems(OptionChoiceCaptions(&Settings::InitialOrders));
    cmboIOs_->setGeometry(4, 0, 120, 24);
    cmboIOs_->setFocusPolicy(Qt::NoFocus);
    // Connected after the items are added: the first item put into an empty box becomes current,
    // and that would otherwise be stored as the user's choice. The signal also fires when the
    // program sets the index.
    connect(cmboIOs_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no item is selected, so there is no value to store.
        if (index < 0) return;
        // The option holds a value, not a position in the list; ChoiceValue turns one into the
        // other, and ChoiceIndex goes the opposite way.
        options_.Set(&Settings::InitialOrders, ChoiceValue(&Settings::InitialOrders, index));
        UpdateMenus();
    });

    switches_ = new OptionSwitches(row, options_, {&Settings::RealTime, &Settings::Hints, &Settings::ShortTanks});
    // One handler serves all three switches and tells them apart by the settings field. Two
    // branches use the machine window, which is made later, so no switch may change before then.
    connect(switches_, &OptionSwitches::switched, this, [this](SwitchField field, bool on) {
        if (field == &Settings::RealTime) {
            controller_.Session().SetRealTime(on);
            UpdateMenus();  // Full Speed's switch follows
        } else if (field == &Settings::Hints) {
            edsacForm_->SetHints(on);
            // A hint already on show would otherwise stay in the bar after hints are switched off.
            if (!on) StatusBar_->clearMessage();
        } else if (field == &Settings::ShortTanks) {
            edsacForm_->ShortTanksChanged(on);
        }
    });

    // A plain child of the central widget, not the main window's own status bar, so LayOut has to
    // place it by hand.
    StatusBar_ = new QStatusBar(central);
    StatusBar_->setObjectName(QStringLiteral("StatusBar"));
    StatusBar_->setSizeGripEnabled(false);
    // The strip is narrow: a long sentence is cut at its edge, and whole in
    // the bar's hint.
    connect(StatusBar_, &QStatusBar::messageChanged, StatusBar_,
            [this](const QString& message) { StatusBar_->setToolTip(message); });
    notice_ = new QLabel(StatusBar_);
    notice_->setObjectName(QStringLiteral("laNotice"));
    // A permanent widget is not covered by the passing messages, so the notice stays visible
    // beside them.
    StatusBar_->addPermanentWidget(notice_);
}

// Makes the tabs and their heading without a position; PlaceLibrary gives them one.
void TfmMain::CreateLibraryArea(QWidget* central) {
    PC_ = new QTabWidget(central);
    PC_->setObjectName(QStringLiteral("PC"));
    PC_->setFocusPolicy(Qt::NoFocus);
    stSRlib_ = new QLabel(QStringLiteral("Subroutine Library"), central);
    stSRlib_->setObjectName(QStringLiteral("stSRlib"));
    stSRlib_->setAlignment(Qt::AlignCenter);
    QPalette p = stSRlib_->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    stSRlib_->setPalette(p);
    // No layout manages the label, so it must be sized to its text here.
    stSRlib_->adjustSize();
}

void TfmMain::CreateMachineWindow() {
    edsacForm_ = new TEdsacForm(controller_, this);
    connect(edsacForm_, &TEdsacForm::hintShown, StatusBar_, [this](const QString& text) {
        // An empty text means the hint is over.
        if (text.isEmpty())
            StatusBar_->clearMessage();
        else
            StatusBar_->showMessage(text);
    });
    connect(edsacForm_, &TEdsacForm::filesDropped, files_.get(), &FileCommands::DropFiles);
    // It has a parent, so the flag is what makes it a window of its own and not a panel inside
    // this one.
    edsacForm_->setWindowFlag(Qt::Window, true);
    windowOrder_->Add(edsacForm_);
    ObserveController();
}

void TfmMain::CreateOptionsDialog() {
    OptionsDialogServices services;
    // Asked through the dialogs interface, so a replacement for Qt's dialogs also decides which
    // fonts are offered.
    services.fontFamilies = [this] { return dialogs_->FontFamilies(); };
    optionsDialog_ = new TfmEdOptions(options_, std::move(services), this);
    connect(optionsDialog_, &TfmEdOptions::writeRequested, this,
            [this](const Settings& values) { prefs_->WriteOptions(values); });
    connect(optionsDialog_, &TfmEdOptions::menusStale, this, &TfmMain::UpdateMenus);
    // The choice goes by way of the combo box: if the index changes, the box's own handler stores
    // the option and refreshes the menus.
    connect(optionsDialog_, &TfmEdOptions::initialOrdersChosen, this,
            [this](int io) { cmboIOs_->setCurrentIndex(ChoiceIndex(&Settings::InitialOrders, io)); });
    connect(optionsDialog_, &TfmEdOptions::edsacApplied, this, [this] {
        edsacForm_->SetOutputFontSize(settings_.EdsacFontSize);
        edsacForm_->FormShow();
    });
    connect(optionsDialog_, &TfmEdOptions::editorFontApplied, editors_.get(), &EditorWindows::ApplyFont);
    connect(optionsDialog_, &TfmEdOptions::editorLookApplied, this, [this] {
        // Goes to every open editor, not just the current one.
        for (TfmEdit* window : editors_->All()) ApplyEditorLook(*window, settings_);
    });
    windowOrder_->Add(optionsDialog_);
}

// Sets the sizes that depend on the style's own measures, the heights of the status bar and the
// menu bar. The controls must all have been made before.
void TfmMain::LayOut() {
    centralWidget()->setFixedHeight(kClientHeight);
    const int statusHeight = StatusBar_->sizeHint().height();
    // Stands on the bottom edge: a bar 22 high starts at 73 of the 95.
    StatusBar_->setGeometry(0, kClientHeight - statusHeight, kFirstRowWidth, statusHeight);
    PlaceLibrary();
    stSRlib_->show();
    // Only the width can change: the strip's height is fixed.
    const int height = menuBar()->sizeHint().height() + kClientHeight;
    // Equal limits fix the height; a menu bar of 24 gives 119 for both.
    setMinimumHeight(height);
    setMaximumHeight(height);
    setMinimumWidth(kFirstRowWidth);
}

// The library tabs stand right of the first row and stretch with the
// window's width.
void TfmMain::PlaceLibrary() {
    const int left = kFirstRowWidth + 10;
    const int top = 21;
    // At the least width of 640 the sum is 640 - 650, so the width is held at 0 and the tabs have
    // no room. At 1000 they get 350.
    PC_->setGeometry(left, top, std::max(0, centralWidget()->width() - left), kClientHeight - top);
    stSRlib_->move(left + 200, 2);
}

// PlaceLibrary needs the tabs and their label, which the constructor has made before the window
// can be shown and resized.
void TfmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceLibrary();
}

// The passing message only, empty when there is none; the permanent notice is not part of it.
QString TfmMain::HintText() const { return StatusBar_->currentMessage(); }

}  // namespace edsac
