// The main window's command tables: its menus and tool buttons, each row
// with its caption, shortcut or picture, handler and the conditions that
// enable or tick it. UpdateMenus evaluates the conditions.
#include <QAction>
#include <QMenu>

#include "desktop/desktop_controller.h"
#include "editor/find_bar.h"
#include "editor/program_editor.h"
#include "help/about_window.h"
#include "main_window/machine_commands.h"
#include "main_window/main_window.h"
#include "main_window/option_switches.h"

namespace edsac {

namespace {

// Builds the rows from which the window's menus and tool buttons are made; nothing here creates a
// button or runs a command. MakeConditions gives a set of predicates that read the live state, and
// MenuRows and ToolRows copy them into their rows, so a menu command and its button are enabled by
// the same test. The handlers capture the window and look up its parts when they run, so those
// parts may be created after the tables but must exist before a command is used. Edit commands go
// through EditCommand, machine commands mostly through MachineCommands.
QKeySequence Key(const char* text) { return QKeySequence(QString::fromLatin1(text)); }

// The shortcuts that a menu command and its tool button share.
constexpr char kNewKey[] = "Ctrl+N";
constexpr char kOpenKey[] = "Ctrl+O";
constexpr char kSaveKey[] = "Ctrl+S";
constexpr char kPrintKey[] = "Ctrl+P";
constexpr char kUndoKey[] = "Ctrl+Z";
constexpr char kRedoKey[] = "Ctrl+Y";
constexpr char kStoreKey[] = "Ctrl+M";
// Beside the console's Ctrl+Shift keys; B for back.
constexpr char kStepBackKey[] = "Ctrl+Shift+B";
constexpr char kRunBackKey[] = "Ctrl+Shift+K";

// A caption from the option table with its mnemonic before the character
// at `at`.
QString Mnemonic(QString caption, qsizetype at) { return caption.insert(at, QLatin1Char('&')); }

// These share one plain signature so that the Edit menu and the tool buttons can pass them by name
// to EditCommand. It calls them only with the window of a present program, so none checks for a
// missing editor.
void Undo(TfmEdit& w) { w.EditMemo->undo(); }
void Redo(TfmEdit& w) { w.EditMemo->redo(); }
void Cut(TfmEdit& w) { w.EditMemo->cut(); }
void Copy(TfmEdit& w) { w.EditMemo->copy(); }
void Paste(TfmEdit& w) { w.EditMemo->paste(); }
// The cursor returned is a copy, but it edits the document itself. With nothing selected it
// removes nothing, unlike the Delete key in a text box, which takes the next character.
void Delete(TfmEdit& w) { w.EditMemo->textCursor().removeSelectedText(); }
void SelectAll(TfmEdit& w) { w.EditMemo->selectAll(); }
// The flag tells the find bar's two uses apart: false for Find, true for Replace.
void OpenFind(TfmEdit& w) { w.OpenFind(false); }
void OpenReplace(TfmEdit& w) { w.OpenFind(true); }
// True searches forward and false backward, the same sense as in TfmMain::Find.
void FindNext(TfmEdit& w) { w.Finder->FindNext(true); }
void FindPrevious(TfmEdit& w) { w.Finder->FindNext(false); }
void OpenGoToLine(TfmEdit& w) { w.OpenGoToLine(); }

// The handler receives the new on or off state, where a plain command's handler takes no argument.
// There is no parameter for an enabling condition: a caller that needs one sets enabledWhen on the
// returned row, as EdsacMenu does for Full Speed. Without checkedWhen, as for Literal Output, the
// row carries no condition for its tick.
MenuRow Toggle(const QString& caption, std::function<void(bool)> toggle, Predicate checkedWhen = {}) {
    MenuRow row;
    row.caption = caption;
    row.toggle = std::move(toggle);
    row.checkedWhen = std::move(checkedWhen);
    return row;
}

// The base of the tool rows: Captioned and Switch start from it and then replace what differs.
// Name and hint are narrow strings and the hint is read as Latin-1, so text beyond that set has to
// be put into the row as a QString afterwards.
ToolRow Button(const char* name, int left, int top, const char* hint, ToolPicture picture, std::function<void()> run,
               Predicate enabledWhen = {}) {
    ToolRow row;
    row.name = name;
    row.left = left;
    row.top = top;
    row.hint = QString::fromLatin1(hint);
    row.picture = picture;
    row.run = std::move(run);
    row.enabledWhen = std::move(enabledWhen);
    return row;
}

// The caption is a QString because it may lie outside Latin-1, as the Greek letter on sbUp does.
ToolRow Captioned(const char* name, int left, int top, const char* hint, const QString& caption,
                  std::function<void()> run) {
    ToolRow row = Button(name, left, top, hint, ToolPicture::New, std::move(run));
    // Button demands a picture, so New is passed only as a filler. Without this reset the row
    // would hold the New picture as well as its caption.
    row.picture.reset();
    row.caption = caption;
    return row;
}

// Passes Button an empty hint and no run handler, then fills in the hint, which comes as a QString
// from the option table, and the toggle handler in place of run.
ToolRow Switch(const char* name, int left, int top, const QString& hint, ToolPicture picture,
               std::function<void(bool)> toggle, Predicate checkedWhen) {
    ToolRow row = Button(name, left, top, "", picture, {});
    row.hint = hint;
    row.toggle = std::move(toggle);
    row.checkedWhen = std::move(checkedWhen);
    return row;
}

// Like Keyed and StartsDisabled, takes a row by value and returns it changed, so that these
// wrappers can be nested around a Button in any order.
ToolRow SmallCaption(ToolRow row, int width, int pointSize) {
    row.width = width;
    row.captionPointSize = pointSize;
    return row;
}

ToolRow Keyed(ToolRow row, const char* key) {
    row.key = Key(key);
    return row;
}

// Enabled only once its condition holds, before the first UpdateMenus.
ToolRow StartsDisabled(ToolRow row) {
    // UpdateMenus returns at once until the machine window exists, so this is the state that the
    // button shows until the conditions can first be evaluated.
    row.startsEnabled = false;
    return row;
}

// For a choice among several rather than a switch: the handler takes no state and runs the same
// way whether or not the row is already ticked. The tick follows from the condition, not from the
// click.
MenuRow Ticked(const QString& caption, std::function<void()> run, Predicate checkedWhen) {
    MenuRow row = Command(caption, QKeySequence(), std::move(run));
    row.checkedWhen = std::move(checkedWhen);
    return row;
}

}  // namespace

// Each predicate is a closure that reads the state afresh whenever it is called, so the copies
// held by the rows never go stale. They hold a pointer to this window and must not be called after
// it is gone.
TfmMain::Conditions TfmMain::MakeConditions() {
    // Looks up the editor at each call, since the current window changes while the predicates live
    // on. It gives null when no program is present, so every user tests the result before
    // following it.
    const auto memo = [this]() -> ProgramEditor* {
        TfmEdit* window = ProgramWindow();
        return window ? window->EditMemo : nullptr;
    };
    Conditions when;
    when.programPresent = [this] { return ProgramPresent(); };
    when.modified = [memo] { return memo() && memo()->document()->isModified(); };
    when.undoAvailable = [memo] { return memo() && memo()->document()->isUndoAvailable(); };
    when.redoAvailable = [memo] { return memo() && memo()->document()->isRedoAvailable(); };
    when.selection = [memo] { return memo() && memo()->textCursor().hasSelection(); };
    // Reads the kept flag, not the clipboard, so Paste is only as up to date as clipboardHasText_
    // and the last UpdateMenus.
    when.pasteable = [this] { return ProgramPresent() && clipboardHasText_; };
    // True once SimTime is anything but zero, also while the machine stands still. It decides
    // whether there is a clock reading to zeroize, not whether the machine is running.
    when.clockRunning = [this] { return controller_.Machine().state.SimTime != 0; };
    when.outputPresent = [this] { return controller_.Machine().teleprinter.Paper().HasOutput; };
    // This and the next predicate compare one setting with 1 and with 2, so at most one of the two
    // menu rows is ticked.
    when.initialOrders1 = [this] { return settings_.InitialOrders == 1; };
    when.initialOrders2 = [this] { return settings_.InitialOrders == 2; };
    // Real Time overrides Full Speed: its switch shows it out of effect and
    // cannot be changed, while the option keeps its value.
    when.realTimeOff = [this] { return !settings_.RealTime; };
    when.fullSpeed = [this] { return settings_.FullSpeed && !settings_.RealTime; };
    when.historyBack = [this] { return controller_.Session().CanGoBack(); };
    // Empty while Real Time is off. The switch also has the plain option caption as its fixed
    // hint, set in FullSpeedSwitch.
    when.fullSpeedHint = [this] {
        return settings_.RealTime
                   ? OptionCaption(&Settings::FullSpeed) + QStringLiteral(": not in effect while Real Time is on")
                   : QString();
    };
    return when;
}

// The order of the list is the order of the menus. Library and Window have no rows of their own;
// each passes a callback that receives the finished QMenu. PC_ is read when the library callback
// runs, so the tabs must have been created by then for Attach to receive them.
std::vector<MenuRow> TfmMain::MenuRows(const Conditions& when) {
    const auto library = [this](QMenu* menu) { library_->Attach(menu, PC_); };
    const auto window = [this](QMenu* menu) {
        windowMenu_ = menu;
        // Filled each time the menu is about to open, so that it lists the editor windows of that
        // moment; windows opened or closed in between need no update here.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { editors_->FillWindowMenu(*menu); });
    };
    return {FileMenu(when),
            EditMenu(when),
            Submenu(QStringLiteral("&Library"), {}, QStringLiteral("Subr"), library),
            EdsacMenu(when),
            Submenu(QStringLiteral("&Window"), {}, QStringLiteral("miWindow"), window),
            HelpMenu()};
}

// Save depends on the text being modified, while the other program commands need only a program.
// Exit calls close(), so it passes through closeEvent just as the window's own close button does
// and can be turned down there.
MenuRow TfmMain::FileMenu(const Conditions& when) {
    const auto recent = [this](QMenu* menu) { files_->SetRecentMenu(menu); };
    return Submenu(QStringLiteral("&File"),
                   {Command(QStringLiteral("&New"), Key(kNewKey), [this] { files_->New(); }),
                    Command(QStringLiteral("&Open..."), Key(kOpenKey), [this] { files_->Open(); }),
                    Submenu(QStringLiteral("Open &Recent"), {}, QStringLiteral("Recent"), recent),
                    Command(
                        QStringLiteral("&Insert..."), {}, [this] { files_->Insert(); }, when.programPresent),
                    Command(
                        QStringLiteral("&Save"), Key(kSaveKey), [this] { files_->Save(); }, when.modified),
                    Command(
                        QStringLiteral("Save &As..."), {}, [this] { files_->SaveAs(); }, when.programPresent),
                    Command(
                        QStringLiteral("&Close"), Key("Ctrl+W"), [this] { files_->Close(); }, when.programPresent),
                    Command(
                        QStringLiteral("&Print..."), Key(kPrintKey), [this] { PrintProgram(); }, when.programPresent),
                    Command(QStringLiteral("E&xit"), Key("Ctrl+Q"), [this] { close(); })});
}

MenuRow TfmMain::EditMenu(const Conditions& when) {
    // Turns one of the functions above into a handler: edit(Cut) gives a closure that calls
    // EditCommand(Cut). That finds the program's window at the time of the click, does nothing if
    // there is none, and refreshes the menus afterwards, so that after a Cut, for example, Undo
    // becomes available at once.
    const auto edit = [this](void (*command)(TfmEdit&)) { return [this, command] { EditCommand(command); }; };
    // The editors' context menus show the same commands, up to Select All.
    const auto made = [this](QMenu* menu) {
        // Goes through the finished menu in order and collects Undo, Redo, Cut, Copy, Paste,
        // Delete and Select All. The list is appended to and not cleared, so this must run once
        // only.
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            editActions_ << a;
            // The loop stops by caption, compared without its ampersand. If Select All were
            // renamed here or in the table alone, the find commands would join the context menus
            // too; a command moved below it would drop out of them.
            if (WithoutMnemonic(a->text()) == QLatin1String("Select All")) break;
        }
    };
    // F3 and Ctrl+G, the usual keys for the next match, are the dial's 3
    // (F1 to F10 are the dial's alone, with or without Shift and Ctrl) and
    // Go to Address: Find Next takes the first function key after the
    // dial's, and in the find bar Enter and Shift+Enter step through the
    // matches as everywhere.
    return Submenu(
        QStringLiteral("&Edit"),
        {Command(QStringLiteral("&Undo"), Key(kUndoKey), edit(Undo), when.undoAvailable),
         Command(QStringLiteral("&Redo"), Key(kRedoKey), edit(Redo), when.redoAvailable), Separator(),
         Command(QStringLiteral("Cu&t"), Key("Ctrl+X"), edit(Cut), when.selection),
         Command(QStringLiteral("&Copy"), Key("Ctrl+C"), edit(Copy), when.selection),
         Command(QStringLiteral("&Paste"), Key("Ctrl+V"), edit(Paste), when.pasteable),
         Command(QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete), edit(Delete), when.selection),
         Command(QStringLiteral("Select &All"), Key("Ctrl+A"), edit(SelectAll), when.programPresent), Separator(),
         Command(QStringLiteral("&Find..."), Key("Ctrl+F"), edit(OpenFind), when.programPresent),
         Command(QStringLiteral("Find &Next"), Key("F11"), edit(FindNext), when.programPresent),
         Command(QStringLiteral("Find Pre&vious"), Key("Shift+F11"), edit(FindPrevious), when.programPresent),
         Command(QStringLiteral("R&eplace..."), Key("Ctrl+H"), edit(OpenReplace), when.programPresent),
         Command(QStringLiteral("Go to &Line..."), Key("Ctrl+L"), edit(OpenGoToLine), when.programPresent)},
        {}, made);
}

// The Initial Orders rows count in two ways: places 0 and 1 index the option table's captions,
// while SelectInitialOrders and the setting use 1 and 2.
MenuRow TfmMain::EdsacMenu(const Conditions& when) {
    // "Initial Orders 1": the digit is the mnemonic.
    const auto initialOrders = [](int place) {
        const QString caption = OptionChoiceCaptions(&Settings::InitialOrders)[place];
        // "Initial Orders 1" has 16 characters, so the ampersand goes in at 15, giving "Initial
        // Orders &1". This relies on the caption ending in its digit.
        return Mnemonic(caption, caption.size() - 1);
    };
    MenuRow fullSpeed = Toggle(
        Mnemonic(OptionCaption(&Settings::FullSpeed), 0), [this](bool on) { machineCommands_->SetFullSpeed(on); },
        when.fullSpeed);
    // The same condition as on the tool button in FullSpeedSwitch, so that both are locked and
    // released together. Toggle cannot take it, which is why this row is built ahead of the list.
    fullSpeed.enabledWhen = when.realTimeOff;
    return Submenu(
        QStringLiteral("E&dsac"),
        {Ticked(
             initialOrders(0), [this] { machineCommands_->SelectInitialOrders(1); }, when.initialOrders1),
         Ticked(
             initialOrders(1), [this] { machineCommands_->SelectInitialOrders(2); }, when.initialOrders2),
         Separator(), Command(QStringLiteral("&Print Edsac Output"), {}, [this] { machineCommands_->PrintOutput(); }),
         Command(QStringLiteral("Sa&ve Edsac Output As ..."), {}, [this] { machineCommands_->SaveOutputAs(); }),
         Command(
             QStringLiteral("D&iscard Edsac Output"), {}, [this] { machineCommands_->DiscardOutput(); },
             when.outputPresent),
         Toggle(QStringLiteral("&Literal Output"), [this](bool on) { machineCommands_->SetLiteralOutput(on); }),
         Separator(), Command(QStringLiteral("&Store"), Key(kStoreKey), [this] { machineCommands_->OpenStore(); }),
         std::move(fullSpeed),
         Toggle(
             Mnemonic(OptionCaption(&Settings::Profile), 1),
             [this](bool on) { controller_.Session().SetProfiling(on); }, [this] { return settings_.Profile; }),
         Separator(),
         Command(
             QStringLiteral("Step &Back"), Key(kStepBackKey), [this] { machineCommands_->StepBack(); },
             when.historyBack),
         Command(
             QStringLiteral("Ru&n Back"), Key(kRunBackKey), [this] { machineCommands_->RunBack(); }, when.historyBack),
         Separator(), ConsoleMenu(), DialMenu(), Separator(),
         Command(QStringLiteral("&Options ..."), {}, [this] { miEdsacOptionsClick(); })});
}

MenuRow TfmMain::ConsoleMenu() {
    // Wraps a pointer to a member function of Console, so that a row only names the control to
    // work and ConsoleCommand does the rest. The Long Tank commands are not members of Console and
    // call MachineCommands directly.
    const auto console = [this](void (Console::*command)()) {
        return [this, command] { machineCommands_->ConsoleCommand(command); };
    };
    return Submenu(
        QStringLiteral("&Console Command"),
        {Command(QStringLiteral("C&lear"), Key("Ctrl+Shift+C"), console(&Console::Clear)),
         Command(QStringLiteral("&Start"), Key("Ctrl+Shift+S"), console(&Console::Start)),
         Command(QStringLiteral("&Reset"), Key("Ctrl+Shift+R"), console(&Console::Reset)),
         Command(QStringLiteral("Single &E.P."), Key("Ctrl+Shift+X"), console(&Console::SingleEP)),
         Command(QStringLiteral("S&top"), Key("Ctrl+Shift+Z"), console(&Console::Stop)), Separator(),
         Command(QStringLiteral("Long Tank &Up"), Key("Ctrl+Shift+U"), [this] { machineCommands_->LongTankUp(); }),
         Command(QStringLiteral("Long Tank &Down"), Key("Ctrl+Shift+D"),
                 [this] { machineCommands_->LongTankDown(); })});
}

MenuRow TfmMain::DialMenu() {
    std::vector<MenuRow> digits;
    for (int digit = 0; digit <= 9; ++digit) {
        // The keys follow the dial, where 0 comes last: 1 gives F1 + 0, or F1, 9 gives F1 + 8, or
        // F9, and 0 is set apart as F10. The sum relies on Qt numbering its function keys
        // consecutively.
        const QKeySequence key(digit == 0 ? Qt::Key_F10 : static_cast<Qt::Key>(Qt::Key_F1 + digit - 1));
        // The digit is captured by value, so each row keeps its own. For 3 the caption is "&3"
        // with its quotation marks, which makes the digit the mnemonic.
        MenuRow row =
            Command(QStringLiteral("\"&%1\"").arg(digit), key, [this, digit] { machineCommands_->DialDigit(digit); });
        // The hint is the bare digit, without the quotation marks and ampersand of the caption.
        row.hint = QString::number(digit);
        digits.push_back(std::move(row));
    }
    return Submenu(QStringLiteral("Di&al"), std::move(digits));
}

// The two document names appear again in ToolRows, for the buttons that open the same guides, so a
// renamed file must be changed in both places.
MenuRow TfmMain::HelpMenu() {
    return Submenu(
        QStringLiteral("&Help"),
        {Command(QStringLiteral("&Tutorial Guide"), {}, [this] { ShowHelpDocument(QStringLiteral("OrvantTG.pdf")); }),
         Command(QStringLiteral("&Documentation"), {}, [this] { ShowHelpDocument(QStringLiteral("OrvantDoc.pdf")); }),
         Separator(), Command(QStringLiteral("&About"), {}, [this] { aboutWindow_->exec(); })});
}

// Positions are absolute and the rows run from left to right, so a button added or widened means
// moving those after it by hand. FEED, for example, starts at 224 and is 34 wide, so it ends at
// 258, just short of Undo at 263. No button stands between Redo at 287 and Find down at 439.
std::vector<ToolRow> TfmMain::ToolRows(const Conditions& when) {
    using P = ToolPicture;
    const auto help = [this](const char* file) {
        // Only the pointer is captured, so the name must outlive the button. String literals do; a
        // temporary buffer would not.
        return [this, file] { ShowHelpDocument(QString::fromLatin1(file)); };
    };
    return {
        Keyed(Button("sbNew", 5, 1, "New", P::New, [this] { files_->New(); }), kNewKey),
        Keyed(Button("sbOpen", 34, 1, "Open", P::Open, [this] { files_->Open(); }), kOpenKey),
        Keyed(Button(
                  "sbSave", 63, 1, "Save", P::Save, [this] { files_->Save(); }, when.modified),
              kSaveKey),
        Keyed(Button(
                  "sbPrint", 92, 1, "Print", P::Print, [this] { PrintProgram(); }, when.programPresent),
              kPrintKey),
        Button("sbOptions", 128, 0, "Options", P::Options, [this] { miEdsacOptionsClick(); }),
        StartsDisabled(Button(
            "sbClock", 160, 1, "Zeroize Clock", P::Clock, [this] { machineCommands_->ZeroizeClock(); },
            when.clockRunning)),
        StartsDisabled(Button(
            "sbDiscardEdsacOutput", 192, 1, "Discard Output", P::DiscardOutput,
            [this] { machineCommands_->DiscardOutput(); }, when.outputPresent)),
        SmallCaption(
            Captioned("sbFeed", 224, 1, "Linefeed", QStringLiteral("FEED"), [this] { machineCommands_->Feed(); }), 34,
            7),
        Keyed(Button(
                  "sbUndo", 263, 2, "Undo", P::Undo, [this] { EditCommand(Undo); }, when.undoAvailable),
              kUndoKey),
        Keyed(Button(
                  "sbRedo", 287, 2, "Redo", P::Redo, [this] { EditCommand(Redo); }, when.redoAvailable),
              kRedoKey),
        Captioned("sbDown", 439, 2, "Find down", QStringLiteral("V"), [this] { Find(true); }),
        Captioned("sbUp", 461, 2, "Find up", QString(QChar(0x039B)), [this] { Find(false); }),
        Button("sbEdTutorialGuide", 488, 1, "Tutorial Guide", P::TutorialGuide, help("OrvantTG.pdf")),
        Button("sbEdDocumentation", 512, 1, "Documentation", P::Documentation, help("OrvantDoc.pdf")),
        Keyed(Button("sbStore", 541, 1, "Store", P::Store, [this] { machineCommands_->OpenStore(); }), kStoreKey),
        FullSpeedSwitch(when),
        StartsDisabled(Keyed(Button(
                                 "sbStepBack", 589, 1, "Step Back", P::StepBack,
                                 [this] { machineCommands_->StepBack(); }, when.historyBack),
                             kStepBackKey)),
        StartsDisabled(Keyed(
            Button(
                "sbRunBack", 613, 1, "Run Back", P::RunBack, [this] { machineCommands_->RunBack(); }, when.historyBack),
            kRunBackKey)),
    };
}

// Tick, enabling and hint all depend on Real Time. With FullSpeed and RealTime both true the
// switch is unticked, disabled and explains itself in its hint. When RealTime goes off, the next
// UpdateMenus ticks and enables it again, because FullSpeed was never changed.
ToolRow TfmMain::FullSpeedSwitch(const Conditions& when) {
    ToolRow row = Switch(
        "sbFullSpeed", 565, 1, OptionCaption(&Settings::FullSpeed), ToolPicture::FullSpeed,
        [this](bool on) { machineCommands_->SetFullSpeed(on); }, when.fullSpeed);
    row.enabledWhen = when.realTimeOff;
    row.hintNow = when.fullSpeedHint;
    return row;
}

}  // namespace edsac
