/*
 * Builds the controls, menus and child windows of the main strip and ties them together with
 * callbacks. Buttons and menu entries lead to shared handlers, many of which reach the machine
 * through edsacForm_. That pointer is still null while the rows and menus are made, so the
 * handlers read it when they run and must not be called earlier. The machine window and the
 * Options dialog report back through tables of callbacks filled in here. Controls inside the strip
 * are placed by hand in pixels, and only the library area follows the window's width.
 */
#include "workbench/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "machine_window/edsac_form.h"
#include "workbench/about_window.h"
#include "workbench/dialogs.h"
#include "workbench/option_switches.h"
#include "workbench/options_dialog.h"
#include "workbench/program_editor.h"
#include "workbench/store_view.h"
#include "workbench/tool_icons.h"
#include "workbench/window_order.h"

namespace edsac {

namespace {

// Height in pixels of the area below the menu bar. The two rows end at 26 + 27 = 53, which leaves
// 42 pixels above the bottom edge for the status bar.
constexpr int kClientHeight = 95;
// Serves both rows and the status bar, and is also the window's least width and the point from
// which the library's left edge is measured.
constexpr int kFirstRowWidth = 592;
const QColor kMaroon(128, 0, 0);

// Makes a flat button at a fixed place, with no layout to move it, so a new button needs a free
// gap in the row. It takes no keyboard focus, so a click leaves the focus, and with it the text
// being edited, where it was.
QToolButton* ToolButton(QWidget* parent, const char* name, int left, int top, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setGeometry(left, top, 23, 22);
    b->setIconSize(QSize(16, 16));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Gives a button a text caption in place of an icon. A pointSize of 0 keeps the font's present
// size: FEED asks for 7, the find arrows pass 0.
void MaroonCaption(QToolButton* b, const QString& caption, int pointSize, bool bold) {
    b->setText(caption);
    QFont f = b->font();
    f.setBold(bold);
    if (pointSize > 0) f.setPointSize(pointSize);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, kMaroon);
    b->setPalette(p);
}

}  // namespace

// Takes settings by reference, so the caller's object must outlive this window. The hints name no
// maximise button, in keeping with the fixed height that LayOut sets.
TfmMain::TfmMain(Settings& settings, WorkbenchEnvironment environment)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      env_(std::move(environment)) {
    // Dialogs passed in by the caller stay the caller's and must outlive this window; only the
    // default set is owned here. env_.dialogs and dialogs_ end up pointing at the same object in
    // both cases.
    if (!env_.dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>();
        env_.dialogs = ownDialogs_.get();
    }
    dialogs_ = env_.dialogs;
    if (!env_.quit) env_.quit = [] { QCoreApplication::exit(0); };
    if (!env_.openUrl) env_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setWindowTitle(QStringLiteral("The Orvant Simulator"));
    setObjectName(QStringLiteral("fmMain"));

    windowOrder_ = new WindowOrder(this);
    // Set before the first Add, so that the handler is in place for whichever window is activated
    // first.
    windowOrder_->SetActivatedHandler([this](QWidget* w) { WindowActivated(w); });
    windowOrder_->Add(this);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The order matters. CreateMenus connects the Undo and Redo buttons made in the first row, and
    // the machine window's callbacks write to the status bar made in the second.
    CreateFirstRow(central);
    CreateSecondRow(central);
    CreateLibraryArea(central);
    CreateMenus();
    CreateMachineWindow();
    CreateStoreView();
    // env_.openUrl has had its default filled in above, so the About window is handed a function
    // that can be called.
    aboutWindow_ = new TfmEdAbout(QStringLiteral(EDSAC_VERSION), env_.openUrl, this);
    windowOrder_->Add(aboutWindow_);
    CreateOptionsDialog();

    QClipboard* clipboard = QGuiApplication::clipboard();
    // dataChanged tells only of later changes, so the present content is read once here. Content
    // without text, such as a picture, gives an empty string and counts as no text.
    clipboardHasText_ = !clipboard->text().isEmpty();
    // The clipboard belongs to the application and can outlive this window; naming this as the
    // context drops the connection when the window goes.
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        clipboardHasText_ = !clipboard->text().isEmpty();
        UpdateMenus();
    });
}

// Defaulted here and not in the header, because ownDialogs_ is a unique_ptr to Dialogs, which the
// header only declares; destroying it needs the full type from dialogs.h.
TfmMain::~TfmMain() = default;

void TfmMain::CreateFirstRow(QWidget* central) {
    Panel1_ = new QWidget(central);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setGeometry(0, 0, kFirstRowWidth, 25);
    QWidget* row = Panel1_;

    sbNew_ = ToolButton(row, "sbNew", 5, 1, QStringLiteral("New"));
    sbNew_->setIcon(ToolIcon(ToolPicture::New));
    connect(sbNew_, &QToolButton::clicked, this, [this] { miFileNewClick(); });
    sbOpen_ = ToolButton(row, "sbOpen", 34, 1, QStringLiteral("Open"));
    sbOpen_->setIcon(ToolIcon(ToolPicture::Open));
    connect(sbOpen_, &QToolButton::clicked, this, [this] { miFileOpenClick(); });
    sbSave_ = ToolButton(row, "sbSave", 63, 1, QStringLiteral("Save"));
    sbSave_->setIcon(ToolIcon(ToolPicture::Save));
    connect(sbSave_, &QToolButton::clicked, this, [this] { miFileSaveClick(); });
    sbPrint_ = ToolButton(row, "sbPrint", 92, 1, QStringLiteral("Print"));
    sbPrint_->setIcon(ToolIcon(ToolPicture::Print));
    connect(sbPrint_, &QToolButton::clicked, this, [this] { PrintProgram(); });
    sbOptions_ = ToolButton(row, "sbOptions", 128, 0, QStringLiteral("Options"));
    sbOptions_->setIcon(ToolIcon(ToolPicture::Options));
    connect(sbOptions_, &QToolButton::clicked, this, [this] { miEdsacOptionsClick(); });
    sbClock_ = ToolButton(row, "sbClock", 160, 1, QStringLiteral("Zeroize Clock"));
    sbClock_->setIcon(ToolIcon(ToolPicture::Clock));
    sbClock_->setEnabled(false);
    // The machine window does not exist yet when this is connected. The lambda captures this and
    // looks up edsacForm_ at the click, as the output and feed buttons also do.
    connect(sbClock_, &QToolButton::clicked, this, [this] {
        edsacForm_->Machine().console.ZeroizeClock();
        UpdateMenus();
    });
    sbDiscardEdsacOutput_ = ToolButton(row, "sbDiscardEdsacOutput", 192, 1, QStringLiteral("Discard Output"));
    sbDiscardEdsacOutput_->setIcon(ToolIcon(ToolPicture::DiscardOutput));
    sbDiscardEdsacOutput_->setEnabled(false);
    connect(sbDiscardEdsacOutput_, &QToolButton::clicked, this,
            [this] { edsacForm_->Machine().teleprinter.DiscardOutput(); });
    sbFeed_ = ToolButton(row, "sbFeed", 224, 1, QStringLiteral("Linefeed"));
    // Wider than the 23 pixels ToolButton gives, to make room for the word: it ends at 224 + 34 =
    // 258, just short of the Undo button at 263.
    sbFeed_->resize(34, 22);
    MaroonCaption(sbFeed_, QStringLiteral("FEED"), 7, true);
    connect(sbFeed_, &QToolButton::clicked, this, [this] { edsacForm_->Machine().teleprinter.PrintCode(24); });
    // Undo and Redo get no handler here, since the actions they set off do not exist until
    // CreateMenus makes them.
    sbUndo_ = ToolButton(row, "sbUndo", 263, 2, QStringLiteral("Undo"));
    sbUndo_->setIcon(ToolIcon(ToolPicture::Undo));
    sbRedo_ = ToolButton(row, "sbRedo", 287, 2, QStringLiteral("Redo"));
    sbRedo_->setIcon(ToolIcon(ToolPicture::Redo));

    auto* label1 = new QLabel(QStringLiteral("Find:"), row);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(326, 5, 32, 16);
    Edit1_ = new QLineEdit(row);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setGeometry(358, 2, 80, 20);
    // Enter in the find box searches downwards, the same as the V button.
    connect(Edit1_, &QLineEdit::returnPressed, this, [this] { sbDownClick(); });
    sbDown_ = ToolButton(row, "sbDown", 439, 2, QStringLiteral("Find down"));
    MaroonCaption(sbDown_, QStringLiteral("V"), 0, true);
    connect(sbDown_, &QToolButton::clicked, this, [this] { sbDownClick(); });
    sbUp_ = ToolButton(row, "sbUp", 461, 2, QStringLiteral("Find up"));
    // U+039B is the Greek capital lambda, which looks like an upturned V and so pairs with the
    // caption of sbDown_.
    MaroonCaption(sbUp_, QString(QChar(0x039B)), 0, true);
    connect(sbUp_, &QToolButton::clicked, this, [this] { sbUpClick(); });
    sbEdTutorialGuide_ = ToolButton(row, "sbEdTutorialGuide", 488, 1, QStringLiteral("Tutorial Guide"));
    sbEdTutorialGuide_->setIcon(ToolIcon(ToolPicture::TutorialGuide));
    connect(sbEdTutorialGuide_, &QToolButton::clicked, this,
            [this] { ShowHelpDocument(QStringLiteral("OrvantTG.pdf")); });
    sbEdDocumentation_ = ToolButton(row, "sbEdDocumentation", 512, 1, QStringLiteral("Documentation"));
    sbEdDocumentation_->setIcon(ToolIcon(ToolPicture::Documentation));
    connect(sbEdDocumentation_, &QToolButton::clicked, this,
            [this] { ShowHelpDocument(QStringLiteral("OrvantDoc.pdf")); });
    sbStore_ = ToolButton(row, "sbStore", 541, 1, QStringLiteral("Store"));
    sbStore_->setIcon(ToolIcon(ToolPicture::Store));
    connect(sbStore_, &QToolButton::clicked, this, [this] { miEdsacStoreClick(); });
    sbFullSpeed_ = ToolButton(row, "sbFullSpeed", 565, 1, OptionCaption(&Settings::FullSpeed));
    sbFullSpeed_->setIcon(ToolIcon(ToolPicture::FullSpeed));
    sbFullSpeed_->setCheckable(true);
    // toggled also fires when code changes the button's checked state, not just on a click, so
    // setting the button from a program calls SetFullSpeed as well.
    connect(sbFullSpeed_, &QToolButton::toggled, this, [this](bool on) { SetFullSpeed(on); });
}

void TfmMain::CreateSecondRow(QWidget* central) {
    EdsacPanel_ = new QWidget(central);
    EdsacPanel_->setObjectName(QStringLiteral("EdsacPanel"));
    EdsacPanel_->setGeometry(0, 26, kFirstRowWidth, 27);
    QWidget* row = EdsacPanel_;

    cmboIOs_ = new QComboBox(row);
    cmboIOs_->setObjectName(QStringLiteral("cmboIOs"));
    // Filled before the signal is connected. The first item added to an empty box moves the index
    // from -1 to 0, and with the handler in place that would overwrite the user's InitialOrders
    // and call UpdateMenus before the menus exist.
    cmboIOs_->addItems(OptionChoiceCaptions(&Settings::InitialOrders));
    cmboIOs_->setGeometry(4, 0, 120, 24);
    cmboIOs_->setFocusPolicy(Qt::NoFocus);
    connect(cmboIOs_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The box reports -1 when nothing is selected, and no setting belongs to that.
        if (index < 0) return;
        // Row numbers are not setting values, so the row goes through ChoiceValue here and through
        // ChoiceIndex on the way back.
        settings_.InitialOrders = ChoiceValue(&Settings::InitialOrders, index);
        UpdateMenus();
    });

    // Pairs each setting with the callback that carries its change into the running machine
    // window. As with the buttons, edsacForm_ is looked up only when a switch is used.
    switches_ = new OptionSwitches(row, settings_,
                                   {{&Settings::RealTime, [this](bool on) { edsacForm_->SetRealTime(on); }},
                                    {&Settings::Hints,
                                     [this](bool on) {
                                         edsacForm_->SetHints(on);
                                         // A hint already on show would otherwise stay in the
                                         // status bar after hints are turned off.
                                         if (!on) StatusBar_->clearMessage();
                                     }},
                                    {&Settings::ShortTanks, [this](bool on) { edsacForm_->ShortTanksChanged(on); }}});

    // A plain child of the central widget, not installed with setStatusBar, so QMainWindow does
    // not place it and LayOut must. Use this member: QMainWindow's own statusBar() would create a
    // second, empty bar.
    StatusBar_ = new QStatusBar(central);
    StatusBar_->setObjectName(QStringLiteral("StatusBar"));
    StatusBar_->setSizeGripEnabled(false);
}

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
    // No layout gives the label a size, so it takes that of its text here; PlaceLibrary only moves
    // it.
    stSRlib_->adjustSize();
}

void TfmMain::CreateMenus() {
    // Adds one command to a menu and returns its action, so that those whose state changes later
    // can be kept in a member. An empty key means no shortcut.
    auto add = [this](QMenu* menu, const QString& caption, const QKeySequence& key, auto handler) {
        QAction* a = menu->addAction(caption);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            // Shortcuts act from every window of the program.
            a->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    const QKeySequence none;

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    add(file, QStringLiteral("New"), QKeySequence(QStringLiteral("Ctrl+N")), [this] { miFileNewClick(); });
    add(file, QStringLiteral("Open..."), QKeySequence(QStringLiteral("Ctrl+O")), [this] { miFileOpenClick(); });
    recentMenu_ = file->addMenu(QStringLiteral("Open Recent"));
    recentMenu_->setObjectName(QStringLiteral("Recent"));
    miFileInsert_ = add(file, QStringLiteral("Insert..."), none, [this] { miFileInsertClick(); });
    miFileSave_ = add(file, QStringLiteral("Save"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { miFileSaveClick(); });
    miFileSaveAs_ = add(file, QStringLiteral("Save As..."), none, [this] { miFileSaveAsClick(); });
    miFileClose_ = add(file, QStringLiteral("Close"), QKeySequence(QStringLiteral("Ctrl+W")), [this] { miFileCloseClick(); });
    miFilePrint_ = add(file, QStringLiteral("Print..."), QKeySequence(QStringLiteral("Ctrl+P")), [this] { PrintProgram(); });
    add(file, QStringLiteral("Exit"), QKeySequence(QStringLiteral("Ctrl+Q")), [this] { miFileExitClick(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    // The edit entries hand EditCommand a function to apply to an editor window and do not bind a
    // window now: the current editor changes while the menus stay the same.
    miEditUndo_ = add(edit, QStringLiteral("Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
                      [this] { EditCommand([](TfmEdit& w) { w.EditMemo->undo(); }); });
    miEditRedo_ = add(edit, QStringLiteral("Redo"), QKeySequence(QStringLiteral("Ctrl+Y")),
                      [this] { EditCommand([](TfmEdit& w) { w.EditMemo->redo(); }); });
    edit->addSeparator();
    miEditCut_ = add(edit, QStringLiteral("Cut"), QKeySequence(QStringLiteral("Ctrl+X")),
                     [this] { EditCommand([](TfmEdit& w) { w.EditMemo->cut(); }); });
    miEditCopy_ = add(edit, QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
                      [this] { EditCommand([](TfmEdit& w) { w.EditMemo->copy(); }); });
    miEditPaste_ = add(edit, QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")),
                       [this] { EditCommand([](TfmEdit& w) { w.EditMemo->paste(); }); });
    // textCursor returns a copy, yet an edit made through it reaches the document. With nothing
    // selected it removes nothing, where a plain Delete key would take the next character.
    miEditDelete_ = add(edit, QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
                        [this] { EditCommand([](TfmEdit& w) { w.EditMemo->textCursor().removeSelectedText(); }); });
    miEditSelectAll_ = add(edit, QStringLiteral("Select All"), QKeySequence(QStringLiteral("Ctrl+A")),
                           [this] { EditCommand([](TfmEdit& w) { w.EditMemo->selectAll(); }); });
    // The buttons trigger the menu actions and do not repeat the commands, so one that is pressed
    // while its action is disabled does nothing.
    connect(sbUndo_, &QToolButton::clicked, miEditUndo_, &QAction::trigger);
    connect(sbRedo_, &QToolButton::clicked, miEditRedo_, &QAction::trigger);

    libraryMenu_ = menuBar()->addMenu(QStringLiteral("Library"));
    libraryMenu_->setObjectName(QStringLiteral("Subr"));

    QMenu* machine = menuBar()->addMenu(QStringLiteral("Edsac"));
    // The captions come from the same option table as the combo box, so both read alike. The list
    // counts from 0 while the settings count from 1: caption 0 goes with value 1, caption 1 with
    // value 2.
    const QStringList initialOrders = OptionChoiceCaptions(&Settings::InitialOrders);
    miEdsacIO1_ = add(machine, initialOrders[0], none, [this] { SelectInitialOrders(1); });
    miEdsacIO2_ = add(machine, initialOrders[1], none, [this] { SelectInitialOrders(2); });
    miEdsacIO1_->setCheckable(true);
    miEdsacIO2_->setCheckable(true);
    machine->addSeparator();
    add(machine, QStringLiteral("Print Edsac Output"), none, [this] { PrintOutput(); });
    add(machine, QStringLiteral("Save Edsac Output As ..."), none, [this] { miEdsacSaveAsClick(); });
    miEdsacDiscardOutput_ = add(machine, QStringLiteral("Discard Edsac Output"), none,
                                [this] { edsacForm_->Machine().teleprinter.DiscardOutput(); });
    // The lambda must go through the member, as the action does not exist until add returns. Qt
    // flips the tick before it sends triggered, so isChecked already gives the new state.
    miEdsacLiteralOutput_ = add(machine, QStringLiteral("Literal Output"), none, [this] {
        edsacForm_->Machine().teleprinter.SetLiteralOutput(miEdsacLiteralOutput_->isChecked());
    });
    miEdsacLiteralOutput_->setCheckable(true);
    machine->addSeparator();
    add(machine, QStringLiteral("Store"), QKeySequence(QStringLiteral("Ctrl+M")), [this] { miEdsacStoreClick(); });
    // triggered, unlike the button's toggled, is not sent when code calls setChecked, so ticking
    // this entry from a program does not run SetFullSpeed.
    miEdsacFullSpeed_ = add(machine, OptionCaption(&Settings::FullSpeed), none,
                            [this] { SetFullSpeed(miEdsacFullSpeed_->isChecked()); });
    miEdsacFullSpeed_->setCheckable(true);
    machine->addSeparator();

    QMenu* console = machine->addMenu(QStringLiteral("Console Command"));
    // commands and keys run in parallel and are matched by position: entry 3, Single E.P., gets
    // Ctrl+Shift+X. A new command needs its key at the same place, or the loop reads past the end
    // of keys.
    const std::pair<const char*, void (Console::*)()> commands[] = {
        {"Clear", &Console::Clear}, {"Start", &Console::Start}, {"Reset", &Console::Reset},
        {"Single E.P.", &Console::SingleEP}, {"Stop", &Console::Stop}};
    const char* keys[] = {"Ctrl+Shift+C", "Ctrl+Shift+S", "Ctrl+Shift+R", "Ctrl+Shift+X", "Ctrl+Shift+Z"};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        // Copied out so that the lambda holds the member pointer itself; the array is gone once
        // CreateMenus returns.
        auto command = commands[i].second;
        add(console, QString::fromLatin1(commands[i].first), QKeySequence(QString::fromLatin1(keys[i])),
            [this, command] { edsacForm_->ConsoleCommand(command); });
    }
    console->addSeparator();
    add(console, QStringLiteral("Long Tank Up"), QKeySequence(QStringLiteral("Ctrl+Shift+U")),
        [this] { edsacForm_->LongTankUp(); });
    add(console, QStringLiteral("Long Tank Down"), QKeySequence(QStringLiteral("Ctrl+Shift+D")),
        [this] { edsacForm_->LongTankDown(); });

    QMenu* dial = machine->addMenu(QStringLiteral("Dial"));
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 sit on F1 to F9, so digit 4 gives F1 + 4 - 1 = F4. Digit 0 comes after 9
        // on F10, as it does on a telephone dial.
        const QKeySequence key(digit == 0 ? Qt::Key_F10 : static_cast<Qt::Key>(Qt::Key_F1 + digit - 1));
        // The dial's tenth hole gives ten pulses: digit 0 dials 10.
        const int pulses = digit == 0 ? 10 : digit;
        QAction* item = add(dial, QStringLiteral("\"%1\"").arg(digit), key,
                            [this, pulses] { edsacForm_->DoDial(pulses); });
        item->setToolTip(QString::number(digit));
    }
    machine->addSeparator();
    add(machine, QStringLiteral("Options ..."), none, [this] { miEdsacOptionsClick(); });

    windowMenu_ = menuBar()->addMenu(QStringLiteral("Window"));
    windowMenu_->setObjectName(QStringLiteral("miWindow"));
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { miWindowClick(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    add(help, QStringLiteral("Tutorial Guide"), none, [this] { ShowHelpDocument(QStringLiteral("OrvantTG.pdf")); });
    add(help, QStringLiteral("Documentation"), none, [this] { ShowHelpDocument(QStringLiteral("OrvantDoc.pdf")); });
    help->addSeparator();
    add(help, QStringLiteral("About"), none, [this] { ShowAbout(); });
}

// Fills in the callbacks through which the machine window reports to this one. Messages arrive as
// string views, which need not end in a null, so their length is passed along; fromLatin1 makes a
// copy, and the view has to live only for the call.
void TfmMain::CreateMachineWindow() {
    MachineWindowServices services;
    // May be empty, since the constructor gives playSound no default.
    services.playSound = env_.playSound;
    services.showError = [this](std::string_view message) {
        dialogs_->Error(QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())));
    };
    services.updateMenus = [this] { UpdateMenus(); };
    services.showHint = [this](const QString& text) {
        if (text.isEmpty())
            StatusBar_->clearMessage();
        else
            StatusBar_->showMessage(text);
    };
    services.filesDropped = [this](const QStringList& paths) { FormDropFiles(paths); };
    services.stopPointReached = [this](std::string_view message) {
        StopPointReached(QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())));
    };
    services.commandRefused = [this](std::string_view reason) {
        ShowRefusal(QString::fromLatin1(reason.data(), static_cast<qsizetype>(reason.size())));
    };
    services.tapeStopped = [this] { ShowTapeStop(); };
    services.machineChanged = [this] { MachineChanged(); };
    // Made a child of this window, so it is deleted along with it.
    edsacForm_ = new TEdsacForm(settings_, std::move(services), this);
    // A widget with a parent is drawn inside that parent unless it carries this flag; with it the
    // machine stands as a window of its own.
    edsacForm_->setWindowFlag(Qt::Window, true);
    // This window acts as the ProgramSource, so the machine asks it for the tape and no editor has
    // to push its text across.
    edsacForm_->SetProgramSource(this);
    windowOrder_->Add(edsacForm_);
}

void TfmMain::CreateOptionsDialog() {
    OptionsDialogActions actions;
    actions.fontFamilies = [this] { return dialogs_->FontFamilies(); };
    actions.writeOptions = [this](const Settings& values) { WriteOptionsToFile(values); };
    actions.updateMenus = [this] { UpdateMenus(); };
    actions.selectInitialOrders = [this](int io) {
        // Moves the combo box and leaves the rest to its change handler, which stores the setting
        // and updates the menus. If the box already stands on that row, no signal is sent and
        // neither happens.
        cmboIOs_->setCurrentIndex(ChoiceIndex(&Settings::InitialOrders, io));
    };
    actions.edsacApply = [this] {
        edsacForm_->SetOutputFontSize(settings_.EdsacFontSize);
        edsacForm_->FormShow();
    };
    actions.editorFontApply = [this](bool withFontName) { ApplyEditorFont(withFontName); };
    // The callbacks are moved into the dialog, so actions must be complete by this point.
    optionsDialog_ = new TfmEdOptions(settings_, std::move(actions), this);
    windowOrder_->Add(optionsDialog_);
}

// Fixes the strip's height and places what no layout manages. It needs the menus to be filled
// already, because the menu bar's height is part of the sum.
void TfmMain::LayOut() {
    centralWidget()->setFixedHeight(kClientHeight);
    // The bar's height depends on font and style, so it is asked for and measured up from the
    // bottom edge: a bar 20 high would stand at 95 - 20 = 75.
    const int statusHeight = StatusBar_->sizeHint().height();
    StatusBar_->setGeometry(0, kClientHeight - statusHeight, kFirstRowWidth, statusHeight);
    PlaceLibrary();
    stSRlib_->show();
    // Only the width can change: the strip's height is fixed.
    const int height = menuBar()->sizeHint().height() + kClientHeight;
    // Equal minimum and maximum lock the height: with a menu bar 22 high, both are 22 + 95 = 117.
    setMinimumHeight(height);
    setMaximumHeight(height);
    // At this least width the two rows are still whole, while the library tabs have no room left.
    setMinimumWidth(kFirstRowWidth);
}

// The library tabs stand right of the first row and stretch with the
// window's width.
void TfmMain::PlaceLibrary() {
    const int left = kFirstRowWidth + 10;
    const int top = 21;
    // The width is held at 0 or more. The tabs begin at 592 + 10 = 602, so a strip 1000 wide gives
    // them 398, while one of 592 would give -10.
    PC_->setGeometry(left, top, std::max(0, centralWidget()->width() - left), kClientHeight - top);
    stSRlib_->move(left + 200, 2);
}

// PlaceLibrary works from the central widget's current width, so it has to run again after each
// resize and not just from LayOut.
void TfmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceLibrary();
}

// Searches all descendants, including the windows that are children of this one, and returns the
// first match. The text must match exactly, dots and spaces too: "Open..." is found, "Open" is
// not. Callers must be ready for null.
QAction* TfmMain::Action(const QString& caption) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == caption) return a;
    return nullptr;
}

// Returns whatever message the bar shows at the moment, hint or not, and an empty string when it
// is clear.
QString TfmMain::HintText() const { return StatusBar_->currentMessage(); }

}  // namespace edsac
