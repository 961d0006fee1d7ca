// The main window's menus and tool buttons as the user meets them at
// start-up with no program open: every command in its place with its
// shortcut, tick and enabled state, every tool button with its hint,
// picture or caption and place. The tables that build them must give
// exactly these.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QToolButton>
#include <functional>
#include <set>

#include "main_window/command_table.h"
#include "main_window_rig.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// One line per menu entry: its path, then the shortcut, "tick"/"ticked"
// for a checkable one, "off" when disabled, and a hint of its own.
void Describe(const QMenu& menu, const QString& path, QStringList& lines) {
    // The lines follow the order of the actions in the menu, so comparing them checks where a
    // command stands as well as what it is.
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            // A separator has no caption, so it is written as a dash; a missing or misplaced one
            // then shows up in the comparison.
            lines << path + QStringLiteral("/-");
            continue;
        }
        QString line = path + QLatin1Char('/') + WithoutMnemonic(a->text());
        // By default toString gives the portable form, so Ctrl+N is written the same way whatever
        // the platform or language.
        if (!a->shortcut().isEmpty()) line += QStringLiteral(" [") + a->shortcut().toString() + QLatin1Char(']');
        if (a->isCheckable()) line += a->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" tick");
        if (!a->isEnabled()) line += QStringLiteral(" off");
        // For an action without a hint of its own, Qt makes one from the text, without the
        // mnemonic, the dots and the outer spaces. The same trimming is done here, so a hint is
        // listed just when it differs. "Save Edsac Output As ..." becomes "Save Edsac Output As"
        // and adds nothing, while the dial's "0" in quotes has the plain hint 0 and adds hint=0.
        if (a->toolTip() != WithoutMnemonic(a->text()).remove(QStringLiteral("...")).trimmed())
            line += QStringLiteral(" hint=") + a->toolTip();
        // The suffix marks a shortcut that is not application-wide. No expected line carries it,
        // so a command whose keys would work in its own window alone fails the comparison.
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::ApplicationShortcut)
            lines << line;
        else
            lines << line + QStringLiteral(" (window shortcut)");
        // The whole line is handed down as the prefix, not the bare path, so a mark on a submenu's
        // entry is repeated before its commands: a disabled Dial would give "Edsac/Dial off/" and
        // so on. An empty submenu adds no lines, as with Open Recent at start-up.
        if (a->menu()) Describe(*a->menu(), line, lines);
    }
}

TEST(CommandTables, MenusHoldEveryCommandInOrderWithItsShortcutTickAndState) {
    WorkbenchRig rig;
    QStringList lines;
    // Describe takes its menu by reference, so every entry of the bar must have one. A menu
    // without entries leaves no line at all: Window is empty here and does not appear in the list
    // below, which is why the bar itself is compared separately afterwards.
    for (QAction* top : rig.main->menuBar()->actions()) Describe(*top->menu(), WithoutMnemonic(top->text()), lines);
    // Marks stand in the order Describe appends them: shortcut, tick, off, hint. A new command
    // needs its line at the exact place where the menu shows it, with any separator beside it.
    const QStringList expected = {
        QStringLiteral("File/New [Ctrl+N]"),
        QStringLiteral("File/Open... [Ctrl+O]"),
        QStringLiteral("File/Open Recent"),
        QStringLiteral("File/Insert... off"),
        QStringLiteral("File/Save [Ctrl+S] off"),
        QStringLiteral("File/Save As... off"),
        QStringLiteral("File/Close [Ctrl+W] off"),
        QStringLiteral("File/Print... [Ctrl+P] off"),
        QStringLiteral("File/Exit [Ctrl+Q]"),
        QStringLiteral("Edit/Undo [Ctrl+Z] off"),
        QStringLiteral("Edit/Redo [Ctrl+Y] off"),
        QStringLiteral("Edit/-"),
        QStringLiteral("Edit/Cut [Ctrl+X] off"),
        QStringLiteral("Edit/Copy [Ctrl+C] off"),
        QStringLiteral("Edit/Paste [Ctrl+V] off"),
        QStringLiteral("Edit/Delete [Del] off"),
        QStringLiteral("Edit/Select All [Ctrl+A] off"),
        QStringLiteral("Edit/-"),
        QStringLiteral("Edit/Find... [Ctrl+F] off"),
        QStringLiteral("Edit/Find Next [F11] off"),
        QStringLiteral("Edit/Find Previous [Shift+F11] off"),
        QStringLiteral("Edit/Replace... [Ctrl+H] off"),
        QStringLiteral("Edit/Go to Line... [Ctrl+L] off"),
        QStringLiteral("Library/Postmortem Routines"),  // an empty catalogue
        QStringLiteral("Edsac/Initial Orders 1 tick"),
        QStringLiteral("Edsac/Initial Orders 2 ticked"),
        QStringLiteral("Edsac/-"),
        QStringLiteral("Edsac/Print Edsac Output"),
        QStringLiteral("Edsac/Save Edsac Output As ..."),
        QStringLiteral("Edsac/Discard Edsac Output off"),
        QStringLiteral("Edsac/Literal Output tick"),
        QStringLiteral("Edsac/-"),
        QStringLiteral("Edsac/Store [Ctrl+M]"),
        QStringLiteral("Edsac/Full Speed tick"),
        QStringLiteral("Edsac/Profile tick"),
        QStringLiteral("Edsac/-"),
        QStringLiteral("Edsac/Step Back [Ctrl+Shift+B] off"),
        QStringLiteral("Edsac/Run Back [Ctrl+Shift+K] off"),
        QStringLiteral("Edsac/-"),
        QStringLiteral("Edsac/Console Command"),
        QStringLiteral("Edsac/Console Command/Clear [Ctrl+Shift+C]"),
        QStringLiteral("Edsac/Console Command/Start [Ctrl+Shift+S]"),
        QStringLiteral("Edsac/Console Command/Reset [Ctrl+Shift+R]"),
        QStringLiteral("Edsac/Console Command/Single E.P. [Ctrl+Shift+X]"),
        QStringLiteral("Edsac/Console Command/Stop [Ctrl+Shift+Z]"),
        QStringLiteral("Edsac/Console Command/-"),
        QStringLiteral("Edsac/Console Command/Long Tank Up [Ctrl+Shift+U]"),
        QStringLiteral("Edsac/Console Command/Long Tank Down [Ctrl+Shift+D]"),
        QStringLiteral("Edsac/Dial"),
        QStringLiteral("Edsac/Dial/\"0\" [F10] hint=0"),
        QStringLiteral("Edsac/Dial/\"1\" [F1] hint=1"),
        QStringLiteral("Edsac/Dial/\"2\" [F2] hint=2"),
        QStringLiteral("Edsac/Dial/\"3\" [F3] hint=3"),
        QStringLiteral("Edsac/Dial/\"4\" [F4] hint=4"),
        QStringLiteral("Edsac/Dial/\"5\" [F5] hint=5"),
        QStringLiteral("Edsac/Dial/\"6\" [F6] hint=6"),
        QStringLiteral("Edsac/Dial/\"7\" [F7] hint=7"),
        QStringLiteral("Edsac/Dial/\"8\" [F8] hint=8"),
        QStringLiteral("Edsac/Dial/\"9\" [F9] hint=9"),
        QStringLiteral("Edsac/-"),
        QStringLiteral("Edsac/Options ..."),
        QStringLiteral("Help/Tutorial Guide"),
        QStringLiteral("Help/Documentation"),
        QStringLiteral("Help/-"),
        QStringLiteral("Help/About"),
    };
    // Joined into one text, a mismatch is printed by gtest as a line-by-line difference instead of
    // two long lists.
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    QStringList menus;
    for (QAction* top : rig.main->menuBar()->actions())
        menus << WithoutMnemonic(top->text()) + QLatin1Char(':') + top->menu()->objectName();
    // A menu without an object name shows nothing after the colon. The names Subr and miWindow
    // matter to the mnemonic test below, which recognises by them the two menus whose entries it
    // leaves out.
    EXPECT_EQ(menus,
              (QStringList{QStringLiteral("File:"), QStringLiteral("Edit:"), QStringLiteral("Library:Subr"),
                           QStringLiteral("Edsac:"), QStringLiteral("Window:miWindow"), QStringLiteral("Help:")}));
    // The mnemonic test passes over this submenu by the same name.
    EXPECT_EQ(rig.Action(QStringLiteral("Open Recent"))->menu()->objectName(), QStringLiteral("Recent"));
}

TEST(CommandTables, ToolButtonsStandInOrderWithTheirHintsPicturesAndStates) {
    WorkbenchRig rig;
    QStringList lines;
    // findChildren follows the panel's list of children, so the expected lines fix the buttons'
    // order among the children as well as their coordinates, which rise from left to right.
    for (const QToolButton* b : rig.main->findChild<QWidget*>(QStringLiteral("Panel1"))->findChildren<QToolButton*>()) {
        const QRect g = b->geometry();
        // The hint goes in last, because a further arg call would also replace a percent sign and
        // digit inside text already inserted.
        QString line = QStringLiteral("%1 %2,%3 %4x%5 \"%6\"")
                           .arg(b->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(b->toolTip());
        if (!b->icon().isNull()) line += QStringLiteral(" picture");
        // Weight, size and colour are described just for a button with a caption. Any colour other
        // than this dark red is written as black, so black here means no more than "not maroon".
        if (!b->text().isEmpty())
            line += QStringLiteral(" text=%1 %2 pt=%3 %4")
                        .arg(b->text(), b->font().bold() ? QStringLiteral("bold") : QStringLiteral("plain"))
                        .arg(b->font().pointSize())
                        .arg(b->palette().color(QPalette::ButtonText) == QColor(128, 0, 0) ? QStringLiteral("maroon")
                                                                                           : QStringLiteral("black"));
        if (b->isCheckable()) line += b->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" tick");
        if (!b->isEnabled()) line += QStringLiteral(" off");
        // Written for a button that breaks the rule, and no expected line has it. A button that
        // accepted focus could take the keyboard away from the editor when clicked.
        if (b->focusPolicy() != Qt::NoFocus || !b->autoRaise()) line += QStringLiteral(" (takes focus or raised)");
        lines << line;
    }
    // The two find buttons use the point size of the main window's font, which may differ between
    // machines, so it is read at run time. FEED has a fixed 7 points instead.
    const int pt = rig.main->font().pointSize();
    const QString captionPt = QString::number(pt);
    // The character 0x039B is the Greek capital lambda, which looks like a V turned upside down
    // and so pairs with the V of the button beside it.
    const QStringList expected = {
        QStringLiteral("sbNew 5,1 23x22 \"New (Ctrl+N)\" picture"),
        QStringLiteral("sbOpen 34,1 23x22 \"Open (Ctrl+O)\" picture"),
        QStringLiteral("sbSave 63,1 23x22 \"Save (Ctrl+S)\" picture off"),
        QStringLiteral("sbPrint 92,1 23x22 \"Print (Ctrl+P)\" picture off"),
        QStringLiteral("sbOptions 128,0 23x22 \"Options\" picture"),
        QStringLiteral("sbClock 160,1 23x22 \"Zeroize Clock\" picture off"),
        QStringLiteral("sbDiscardEdsacOutput 192,1 23x22 \"Discard Output\" picture off"),
        QStringLiteral("sbFeed 224,1 34x22 \"Linefeed\" text=FEED bold pt=7 maroon"),
        QStringLiteral("sbUndo 263,2 23x22 \"Undo (Ctrl+Z)\" picture off"),
        QStringLiteral("sbRedo 287,2 23x22 \"Redo (Ctrl+Y)\" picture off"),
        QStringLiteral("sbDown 439,2 23x22 \"Find down\" text=V bold pt=%1 maroon").arg(captionPt),
        QStringLiteral("sbUp 461,2 23x22 \"Find up\" text=%1 bold pt=%2 maroon").arg(QChar(0x039B)).arg(captionPt),
        QStringLiteral("sbEdTutorialGuide 488,1 23x22 \"Tutorial Guide\" picture"),
        QStringLiteral("sbEdDocumentation 512,1 23x22 \"Documentation\" picture"),
        QStringLiteral("sbStore 541,1 23x22 \"Store (Ctrl+M)\" picture"),
        QStringLiteral("sbFullSpeed 565,1 23x22 \"Full Speed\" picture tick"),
        QStringLiteral("sbStepBack 589,1 23x22 \"Step Back (Ctrl+Shift+B)\" picture off"),
        QStringLiteral("sbRunBack 613,1 23x22 \"Run Back (Ctrl+Shift+K)\" picture off"),
    };
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

// Uses a small menu bar and button row built here instead of the whole workbench, so the
// conditions are two local flags. A plain flag cannot announce that it changed; the widgets catch
// up when Update is called.
TEST(CommandTables, StatesFollowTheirConditionsAndASwitchHearsOnlyChanges) {
    QMenuBar bar;
    QWidget row;
    CommandStates states;
    bool present = false, fast = false;
    int runs = 0;
    // The menu item and the button both write here, so the length tells how often either of them
    // spoke.
    std::vector<bool> heard;
    MenuRow ticked;
    ticked.caption = QStringLiteral("Fast");
    ticked.toggle = [&heard](bool on) { heard.push_back(on); };
    ticked.checkedWhen = [&fast] { return fast; };
    BuildMenuBar(&bar,
                 {Submenu(QStringLiteral("M"), {Command(
                                                    QStringLiteral("Go"), QKeySequence(QStringLiteral("Ctrl+G")),
                                                    [&runs] { ++runs; }, [&present] { return present; }),
                                                Separator(), ticked})},
                 &bar, states);
    // One flag, fast, drives the ticks of both this button and the menu row; the button alone also
    // depends on present.
    ToolRow button;
    button.name = "sbFast";
    button.picture = ToolPicture::FullSpeed;
    button.toggle = [&heard](bool on) { heard.push_back(on); };
    button.checkedWhen = [&fast] { return fast; };
    button.enabledWhen = [&present] { return present; };
    BuildToolButtons(&row, {button}, &row, states);
    // The separator counts as an action, so Go is at 0 and Fast at 2.
    QMenu* menu = bar.actions().at(0)->menu();
    QAction* go = menu->actions().at(0);
    QAction* fastItem = menu->actions().at(2);
    auto* fastButton = row.findChild<QToolButton*>(QStringLiteral("sbFast"));

    // Both flags are still false: Go and the button become disabled, and both ticks are already
    // right. This update must report nothing, or the later check for exactly one value in heard
    // would fail.
    states.Update();
    EXPECT_FALSE(go->isEnabled());
    EXPECT_FALSE(fastButton->isEnabled());
    go->trigger();
    EXPECT_EQ(runs, 0) << "a disabled command does nothing";
    present = true;
    fast = true;
    // Both ticks go from off to on in this one update. The button's toggle runs and the menu
    // item's does not, so heard gains one value, not two.
    states.Update();
    EXPECT_TRUE(go->isEnabled());
    EXPECT_TRUE(fastItem->isChecked());
    EXPECT_TRUE(fastButton->isChecked());
    EXPECT_EQ(heard, std::vector<bool>{true}) << "the switch hears its tick set; the menu item's trigger alone speaks";
    states.Update();
    EXPECT_EQ(heard.size(), 1u) << "an unchanged tick is not set again";
    go->trigger();
    // Triggering the ticked item flips it to off and passes false to its toggle. The flag fast
    // stays true, because the toggle merely records what it is given.
    fastItem->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Alt and a letter opens a menu, another letter picks its command: every
// menu and command has a mnemonic, none shared within its menu, while the
// captions read and are found as before.
TEST(CommandTables, EveryMenuAndCommandHasItsOwnMnemonicAndIsFoundByItsCaption) {
    WorkbenchRig rig;
    // Gives the letter after the first ampersand in upper case, so that letters differing just in
    // case still clash: "E&xit" gives X. Without an ampersand, or with nothing after it, the
    // result is a null character, which the check below reports.
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
    };
    // The set of letters starts empty for each menu, so a letter may recur in different menus: F
    // serves both "&File" in the bar and "&Full Speed" under Edsac. The checks do not stop the
    // test, so one run lists all the clashes.
    const auto checkMenu = [&mnemonic](const QList<QAction*>& actions, const QString& where) {
        QSet<QChar> letters;
        for (const QAction* a : actions) {
            if (a->isSeparator()) continue;
            const QChar letter = mnemonic(a->text());
            EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << a->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << where.toStdString() << ": " << a->text().toStdString();
            letters.insert(letter);
        }
    };
    QStringList tops;
    const QList<QAction*> menus = rig.main->menuBar()->actions();
    checkMenu(menus, QStringLiteral("menu bar"));
    for (QAction* top : menus) {
        // Taken before the skip below, so Library and Window are still compared by their captions
        // although their entries are not checked.
        tops << top->text();
        // The library's and the window list's entries are the routines' and
        // windows' own names.
        if (top->menu()->objectName() == QLatin1String("Subr") ||
            top->menu()->objectName() == QLatin1String("miWindow"))
            continue;
        checkMenu(top->menu()->actions(), top->text());
        // Goes one level deeper, which reaches Console Command and Dial; neither has a submenu of
        // its own.
        for (QAction* a : top->menu()->actions())
            if (a->menu() && a->menu()->objectName() != QLatin1String("Recent"))
                checkMenu(a->menu()->actions(), a->text());
    }
    // Edit already has E, so Edsac is opened with D.
    EXPECT_EQ(tops, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Library"),
                                 QStringLiteral("E&dsac"), QStringLiteral("&Window"), QStringLiteral("&Help")}));
    struct Found {
        const char* caption;
        const char* text;
    };
    // The lookup goes by the caption without its ampersand, wherever that stands: at the start in
    // "&Save", inside a word in "E&xit", before the last character in "Initial Orders &1".
    const Found found[] = {{"Save", "&Save"},
                           {"Open...", "&Open..."},
                           {"Initial Orders 1", "Initial Orders &1"},
                           {"Full Speed", "&Full Speed"},
                           {"Single E.P.", "Single &E.P."},
                           {"Exit", "E&xit"}};
    for (const Found& f : found) {
        QAction* a = rig.FindAction(QString::fromLatin1(f.caption));
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(a, nullptr) << f.caption;
        EXPECT_EQ(a->text(), QString::fromLatin1(f.text));
    }
    // In Qt a doubled ampersand stands for a literal one, so it must shrink to a single character
    // while the mnemonic's marker disappears.
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("Tom && &Jerry")), QStringLiteral("Tom & Jerry"));
}

// F1 to F10 are the dial's: no other command of any window takes one.
TEST(CommandTables, OnlyTheDialTakesFunctionKeysOneToTen) {
    WorkbenchRig rig;
    // The store view is opened before the search so that its commands are there to be found.
    rig.main->MachineMenu().OpenStore();
    rig.Settle();
    // A set, so a final size of ten means ten different keys, not ten entries.
    std::set<int> dialed;
    QStringList others;
    const auto look = [&](const QKeySequence& key, const QString& owner, bool dial) {
        if (key.isEmpty()) return;
        // The first key of a sequence decides. The range test relies on Qt numbering F1 to F10
        // consecutively; F11 and Shift+F11, used by Find Next and Find Previous, fall outside it.
        const int k = key[0].key();
        if (k < Qt::Key_F1 || k > Qt::Key_F10) return;
        // With a modifier, a function key in this range counts as taken by another command, even
        // on a dial entry: Shift+F5 would be listed as an offence.
        if (dial && key[0].keyboardModifiers() == Qt::NoModifier)
            dialed.insert(k);
        else
            others << owner + QLatin1Char(' ') + key.toString();
    };
    QMenu* dialMenu = rig.Action(QStringLiteral("Dial"))->menu();
    // Every window is the main window's child: the machine window, the store
    // view and their menus among them.
    for (QAction* a : rig.main->findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts()) look(key, a->text(), dialMenu->actions().contains(a));
    // Shortcuts that belong to no action are searched separately. None of them can be a dial
    // entry, so any of the ten keys found here is an offence.
    for (QShortcut* s : rig.main->findChildren<QShortcut*>())
        for (const QKeySequence& key : s->keys()) look(key, s->objectName(), false);
    EXPECT_TRUE(others.isEmpty()) << others.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(dialed.size(), 10u);
}

// Real Time overrides Full Speed: while it is on, Full Speed's tick and
// button show it out of effect and cannot be changed; the option keeps its
// value and shows again once Real Time is off.
TEST(CommandTables, RealTimeShowsFullSpeedOutOfEffectAndKeepsItsValue) {
    WorkbenchRig rig;
    QAction* item = rig.Action(QStringLiteral("Full Speed"));
    auto* button = rig.main->findChild<QToolButton*>(QStringLiteral("sbFullSpeed"));
    auto* realTime = rig.main->findChild<QCheckBox*>(QStringLiteral("cbRealTime"));
    // The option and what the widgets show are separate fields because they part company while
    // Real Time is on.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool fullSpeed;  // the option
        bool shown;      // ticked and pressed
        bool enabled;
        const char* hint;
    };
    // The steps share one workbench, and each starts from the state the one before it left. Their
    // order therefore matters: the second Real Time round begins with the option off, while the
    // first begins with it on.
    const Step steps[] = {
        {"Full Speed on", [&] { button->click(); }, true, true, true, "Full Speed"},
        {"Real Time on", [&] { realTime->setChecked(true); }, true, false, false,
         "Full Speed: not in effect while Real Time is on"},
        {"a disabled tick does nothing", [&] { item->trigger(); }, true, false, false,
         "Full Speed: not in effect while Real Time is on"},
        {"Real Time off", [&] { realTime->setChecked(false); }, true, true, true, "Full Speed"},
        {"Full Speed off by the menu", [&] { item->trigger(); }, false, false, true, "Full Speed"},
        {"Real Time on again", [&] { realTime->setChecked(true); }, false, false, false,
         "Full Speed: not in effect while Real Time is on"},
        {"and off", [&] { realTime->setChecked(false); }, false, false, true, "Full Speed"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The checks follow at once, without settling or an explicit update, so the workbench must
        // have refreshed the tick, the button and the hint by the time the action returns.
        s.act();
        // Guards against the display writing back. A tool button's toggle also hears a tick
        // changed by an update, so clearing the tick when Real Time comes on must not store false:
        // the option has to stay true in that step.
        EXPECT_EQ(rig.settings.Values().FullSpeed, s.fullSpeed);
        // What the machine does combines both settings: with Full Speed stored as true and Real
        // Time on, the result is false, and it is true again once Real Time goes off.
        EXPECT_EQ(rig.Controller().FullSpeedActive(), s.fullSpeed && !rig.settings.Values().RealTime);
        EXPECT_EQ(item->isChecked(), s.shown);
        EXPECT_EQ(button->isChecked(), s.shown);
        EXPECT_EQ(item->isEnabled(), s.enabled);
        EXPECT_EQ(button->isEnabled(), s.enabled);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(s.hint));
    }
}

}  // namespace
}  // namespace edsac
