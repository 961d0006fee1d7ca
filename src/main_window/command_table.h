// Menus and tool buttons described as tables: each row gives a command's
// caption, shortcut, picture, what it does and when it is enabled or ticked.
// The builders turn the rows into Qt menus and buttons; CommandStates then
// re-evaluates every row's conditions whenever the commands' states may have
// changed.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "main_window/tool_icons.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QToolButton;
class QWidget;

namespace edsac {

using Predicate = std::function<bool()>;
// A tool tip that changes with the program's state; empty: the row's own.
using HintNow = std::function<QString()>;

// A caption as the user reads it: "&File" is "File", "&&" one ampersand.
// Captions carry their mnemonics; commands are found by this.
QString WithoutMnemonic(const QString& caption);
// "Save (Ctrl+S)": a tool button's hint with its command's shortcut.
QString HintWithShortcut(const QString& hint, const QKeySequence& key);

class CommandStates {
public:
    void Follow(QAction* action, Predicate enabledWhen, Predicate checkedWhen);
    void Follow(QAbstractButton* button, Predicate enabledWhen, Predicate checkedWhen, HintNow hint = {});
    // Every followed command takes the state its conditions give now.
    void Update() const;

private:
    struct Entry {
        QAction* action = nullptr;
        QAbstractButton* button = nullptr;
        Predicate enabledWhen, checkedWhen;
        HintNow hint;
        QString ownHint;
    };
    std::vector<Entry> entries_;
};

struct MenuRow {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    QString caption;
    QKeySequence key;
    std::function<void()> run;         // on trigger
    std::function<void(bool)> toggle;  // a tick the user sets: on trigger, with the new tick
    Predicate enabledWhen;             // none: always enabled
    Predicate checkedWhen;             // a tick the program keeps
    QString hint;
    // A submenu's rows, its object name, and a hook that receives it built
    // (for the menus other parts fill in).
    std::vector<MenuRow> rows;
    QString objectName;
    std::function<void(QMenu*)> made;
};

MenuRow Command(const QString& caption, const QKeySequence& key, std::function<void()> run, Predicate enabledWhen = {});
MenuRow Separator();
MenuRow Submenu(const QString& caption, std::vector<MenuRow> rows, const QString& objectName = {},
                std::function<void(QMenu*)> made = {});

// The top-level rows become the menu bar's menus, in order. Actions with a
// shortcut act from every window of the program.
void BuildMenuBar(QMenuBar* bar, const std::vector<MenuRow>& menus, QObject* context, CommandStates& states);

struct ToolRow {
    const char* name = "";
    int left = 0, top = 0;
    QString hint;
    // The shortcut of the menu command the button repeats, named in its hint.
    QKeySequence key;
    std::optional<ToolPicture> picture;
    // Buttons without a picture show a bold maroon caption.
    QString caption;
    int width = 23;
    int captionPointSize = 0;          // 0: the button's own size
    std::function<void()> run;         // on click
    std::function<void(bool)> toggle;  // a switch: on every change of its state
    Predicate enabledWhen;
    Predicate checkedWhen;
    HintNow hintNow;
    bool startsEnabled = true;
};

void BuildToolButtons(QWidget* row, const std::vector<ToolRow>& buttons, QObject* context, CommandStates& states);

}  // namespace edsac
