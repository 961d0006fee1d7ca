// The main window's menus and tool buttons as the user meets them at
// start-up with no program open: every command in its place with its
// shortcut, tick and enabled state, every tool button with its hint,
// picture or caption and place. The tables that build them must give
// exactly these.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QToolButton>

#include "main_window_rig.h"
#include "workbench/command_table.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// One line per menu entry: its path, then the shortcut, "tick"/"ticked"
// for a checkable one, "off" when disabled, and a hint of its own.
void Describe(const QMenu& menu, const QString& path, QStringList& lines) {
    // Walks one menu depth first: an entry's own line goes out before the lines of its submenu, so
    // the order of the list is the order on screen and a moved command shows up as a difference.
    for (QAction* a : menu.actions()) {
        // Separators get a line too, such as Edit/-, so a group divided at another place changes
        // the list. They skip the rest, since they have no caption or state worth comparing.
        if (a->isSeparator()) {
            lines << path + QStringLiteral("/-");
            continue;
        }
        QString line = path + QLatin1Char('/') + a->text();
        // toString gives the portable form by default, so Ctrl+S reads the same whatever the
        // platform or language. The marks are added in a fixed order, as in "File/Save [Ctrl+S]
        // off", and the expected lines must keep it.
        if (!a->shortcut().isEmpty()) line += QStringLiteral(" [") + a->shortcut().toString() + QLatin1Char(']');
        if (a->isCheckable()) line += a->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" tick");
        if (!a->isEnabled()) line += QStringLiteral(" off");
        // Qt makes up a tooltip from the caption when none was set, dropping the dots, so
        // "Open..." gives "Open" and adds nothing here. The dial entry "0", with quotes in its
        // caption, has the tooltip 0 without them, which differs and is listed as hint=0.
        if (a->toolTip() != QString(a->text()).remove(QStringLiteral("...")).trimmed()) line += QStringLiteral(" hint=") + a->toolTip();
        // An action's shortcut works in its own window by default. No expected line carries the
        // window mark, so each shortcut listed must have been given the application-wide context.
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::ApplicationShortcut) lines << line;
        else lines << line + QStringLiteral(" (window shortcut)");
        // The finished line, not the bare caption, becomes the path of the submenu's entries. A
        // shortcut or "off" on a submenu would therefore appear in front of each of its children
        // as well.
        if (a->menu()) Describe(*a->menu(), line, lines);
    }
}

TEST(CommandTables, MenusHoldEveryCommandInOrderWithItsShortcutTickAndState) {
    WorkbenchRig rig;
    QStringList lines;
    // Each entry of the bar must own a menu, as it is dereferenced unchecked. An empty menu adds
    // no lines: Window is missing from the list below and is seen only in the check of object
    // names.
    for (QAction* top : rig.main->menuBar()->actions()) Describe(*top->menu(), top->text(), lines);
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
    // Joined into one text, the lists are compared as many-line strings, for which the test
    // library prints a line by line difference instead of two long lists.
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    QStringList menus;
    for (QAction* top : rig.main->menuBar()->actions()) menus << top->text() + QLatin1Char(':') + top->menu()->objectName();
    // A menu without an object name leaves nothing after the colon, so this also pins down which
    // menus have none.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("File:"), QStringLiteral("Edit:"), QStringLiteral("Library:Subr"),
                                  QStringLiteral("Edsac:"), QStringLiteral("Window:miWindow"), QStringLiteral("Help:")}));
    EXPECT_EQ(rig.Action(QStringLiteral("Open Recent"))->menu()->objectName(), QStringLiteral("Recent"));
}

TEST(CommandTables, ToolButtonsStandInOrderWithTheirHintsPicturesAndStates) {
    WorkbenchRig rig;
    QStringList lines;
    // findChildren returns siblings in the order of the parent's child list, normally that of
    // their creation. The buttons must therefore be created in the order expected, whatever their
    // x positions.
    for (const QToolButton* b : rig.main->findChild<QWidget*>(QStringLiteral("Panel1"))->findChildren<QToolButton*>()) {
        const QRect g = b->geometry();
        // Each arg call fills the lowest numbered place left, so the order of the calls matters.
        // The tooltip comes last, so a percent sign in it cannot be taken for a place still to be
        // filled.
        QString line = QStringLiteral("%1 %2,%3 %4x%5 \"%6\"")
                           .arg(b->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(b->toolTip());
        // Only the presence of a picture is recorded, not which one it is.
        if (!b->icon().isNull()) line += QStringLiteral(" picture");
        // The two-text form of arg fills %1 and %2 in one go, so a caption is not searched for
        // places. The size and colour then take %3 and %4.
        if (!b->text().isEmpty())
            line += QStringLiteral(" text=%1 %2 pt=%3 %4")
                        .arg(b->text(), b->font().bold() ? QStringLiteral("bold") : QStringLiteral("plain"))
                        .arg(b->font().pointSize())
                        .arg(b->palette().color(QPalette::ButtonText) == QColor(128, 0, 0) ? QStringLiteral("maroon")
                                                                                          : QStringLiteral("black"));
        if (b->isCheckable()) line += b->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" tick");
        if (!b->isEnabled()) line += QStringLiteral(" off");
        // No expected line has this mark, so one button that takes the keyboard focus or is drawn
        // raised fails the comparison.
        if (b->focusPolicy() != Qt::NoFocus || !b->autoRaise()) line += QStringLiteral(" (takes focus or raised)");
        lines << line;
    }
    // The captions of sbDown and sbUp follow the window's font size, which depends on the machine,
    // so it is read here. FEED has a fixed size of 7.
    const int pt = rig.main->font().pointSize();
    const QString captionPt = QString::number(pt);
    const QStringList expected = {
        QStringLiteral("sbNew 5,1 23x22 \"New\" picture"),
        QStringLiteral("sbOpen 34,1 23x22 \"Open\" picture"),
        QStringLiteral("sbSave 63,1 23x22 \"Save\" picture off"),
        QStringLiteral("sbPrint 92,1 23x22 \"Print\" picture off"),
        QStringLiteral("sbOptions 128,0 23x22 \"Options\" picture"),
        QStringLiteral("sbClock 160,1 23x22 \"Zeroize Clock\" picture off"),
        QStringLiteral("sbDiscardEdsacOutput 192,1 23x22 \"Discard Output\" picture off"),
        QStringLiteral("sbFeed 224,1 34x22 \"Linefeed\" text=FEED bold pt=7 maroon"),
        QStringLiteral("sbUndo 263,2 23x22 \"Undo\" picture off"),
        QStringLiteral("sbRedo 287,2 23x22 \"Redo\" picture off"),
        QStringLiteral("sbDown 439,2 23x22 \"Find down\" text=V bold pt=%1 maroon").arg(captionPt),
        QStringLiteral("sbUp 461,2 23x22 \"Find up\" text=%1 bold pt=%2 maroon").arg(QChar(0x039B)).arg(captionPt),
        QStringLiteral("sbEdTutorialGuide 488,1 23x22 \"Tutorial Guide\" picture"),
        QStringLiteral("sbEdDocumentation 512,1 23x22 \"Documentation\" picture"),
        QStringLiteral("sbStore 541,1 23x22 \"Store\" picture"),
        QStringLiteral("sbFullSpeed 565,1 23x22 \"Full Speed\" picture tick"),
    };
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST(CommandTables, StatesFollowTheirConditionsAndASwitchHearsOnlyChanges) {
    QMenuBar bar;
    QWidget row;
    CommandStates states;
    // The conditions and handlers below capture these by reference. Changing one has no effect on
    // the controls until the next Update asks the conditions again.
    bool present = false, fast = false;
    int runs = 0;
    std::vector<bool> heard;
    MenuRow ticked;
    ticked.caption = QStringLiteral("Fast");
    ticked.toggle = [&heard](bool on) { heard.push_back(on); };
    ticked.checkedWhen = [&fast] { return fast; };
    BuildMenuBar(&bar,
                 {Submenu(QStringLiteral("M"),
                          {Command(QStringLiteral("Go"), QKeySequence(QStringLiteral("Ctrl+G")), [&runs] { ++runs; },
                                   [&present] { return present; }),
                           Separator(), ticked})},
                 &bar, states);
    ToolRow button;
    button.name = "sbFast";
    button.picture = ToolPicture::FullSpeed;
    button.toggle = [&heard](bool on) { heard.push_back(on); };
    button.checkedWhen = [&fast] { return fast; };
    button.enabledWhen = [&present] { return present; };
    BuildToolButtons(&row, {button}, &row, states);
    // The menu's actions are Go at 0, the separator at 1 and Fast at 2.
    QMenu* menu = bar.actions().at(0)->menu();
    QAction* go = menu->actions().at(0);
    QAction* fastItem = menu->actions().at(2);
    auto* fastButton = row.findChild<QToolButton*>(QStringLiteral("sbFast"));

    states.Update();
    EXPECT_FALSE(go->isEnabled());
    EXPECT_FALSE(fastButton->isEnabled());
    go->trigger();
    EXPECT_EQ(runs, 0) << "a disabled command does nothing";
    present = true;
    fast = true;
    states.Update();
    EXPECT_TRUE(go->isEnabled());
    EXPECT_TRUE(fastItem->isChecked());
    EXPECT_TRUE(fastButton->isChecked());
    // Both controls were ticked by the one Update and both write to the same list, so a single
    // entry shows that only the button reported. In Qt, setting a tick in code emits toggled but
    // not triggered.
    EXPECT_EQ(heard, std::vector<bool>{true}) << "the switch hears its tick set; the menu item's trigger alone speaks";
    states.Update();
    EXPECT_EQ(heard.size(), 1u) << "an unchanged tick is not set again";
    go->trigger();
    // Triggering flips the tick from true to false and reports the new value, the second entry.
    // The handler only records it: fast itself stays true.
    fastItem->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace edsac
