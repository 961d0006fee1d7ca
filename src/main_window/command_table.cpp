/*
 * Turns rows of data into Qt menus and tool buttons, then keeps their enabled, ticked and hint
 * state in step with the program. The builders create each action or button, connect its handlers
 * with `context` as receiver, and hand its conditions to a CommandStates. They only store the
 * conditions: nothing is evaluated until Update runs, so it has to be called after building and
 * again whenever something a condition reads has changed.
 */
#include "main_window/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace edsac {

namespace {

const QColor kMaroon(128, 0, 0);

QAction* AddCommand(QMenu* menu, const MenuRow& row, QObject* context, CommandStates& states) {
    QAction* a = menu->addAction(row.caption);
    if (!row.key.isEmpty()) {
        a->setShortcut(row.key);
        // Shortcuts act from every window of the program.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (!row.hint.isEmpty()) a->setToolTip(row.hint);
    if (row.toggle || row.checkedWhen) a->setCheckable(true);
    // The lambda keeps its own copy of `run`, so the table may be gone by the time of a trigger.
    // It also drops the checked flag that the signal carries.
    if (row.run) QObject::connect(a, &QAction::triggered, context, [run = row.run] { run(); });
    // Triggered comes from the user's choice and not from setChecked, so a tick set by Update does
    // not run the handler.
    if (row.toggle) QObject::connect(a, &QAction::triggered, context, row.toggle);
    if (row.enabledWhen || row.checkedWhen) states.Follow(a, row.enabledWhen, row.checkedWhen);
    return a;
}

// Fills one menu from its row's `rows` and calls itself for nested submenus, so tables may be
// nested to any depth.
void FillMenu(QMenu* menu, const MenuRow& submenu, QObject* context, CommandStates& states) {
    if (!submenu.objectName.isEmpty()) menu->setObjectName(submenu.objectName);
    for (const MenuRow& row : submenu.rows) {
        switch (row.kind) {
            case MenuRow::Kind::Command: AddCommand(menu, row, context, states); break;
            case MenuRow::Kind::Separator: menu->addSeparator(); break;
            case MenuRow::Kind::Submenu: FillMenu(menu->addMenu(row.caption), row, context, states); break;
        }
    }
    // Called last, so the hook finds the menu with its table rows already in place and can add
    // after them.
    if (submenu.made) submenu.made(menu);
}

// The hint is set here, before the button is followed: Follow reads it back from the button as the
// hint to fall back on.
QToolButton* MakeButton(QWidget* parent, const ToolRow& row) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(row.name));
    b->setAutoRaise(true);
    b->setGeometry(row.left, row.top, row.width, 22);
    b->setIconSize(QSize(16, 16));
    b->setToolTip(HintWithShortcut(row.hint, row.key));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void MaroonCaption(QToolButton* b, const QString& caption, int pointSize) {
    b->setText(caption);
    QFont f = b->font();
    f.setBold(true);
    // Zero keeps the size the button's font already has.
    if (pointSize > 0) f.setPointSize(pointSize);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, kMaroon);
    b->setPalette(p);
}

}  // namespace

QString WithoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an ampersand is taken as it stands, so "A&&B" gives "A&B". An
        // ampersand at the very end has nothing to mark and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QString HintWithShortcut(const QString& hint, const QKeySequence& key) {
    if (key.isEmpty()) return hint;
    // Both values go in with one call, so a "%2" inside the hint itself is not replaced by the
    // shortcut.
    return QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText));
}

void CommandStates::Follow(QAction* action, Predicate enabledWhen, Predicate checkedWhen) {
    // The entry holds a plain pointer and is not removed again, so the action must outlive every
    // later Update.
    entries_.push_back({action, nullptr, std::move(enabledWhen), std::move(checkedWhen), {}, {}});
}

void CommandStates::Follow(QAbstractButton* button, Predicate enabledWhen, Predicate checkedWhen, HintNow hint) {
    // The button's present tool tip is saved as its own hint; one set later is lost when Update
    // falls back to it.
    entries_.push_back(
        {nullptr, button, std::move(enabledWhen), std::move(checkedWhen), std::move(hint), button->toolTip()});
}

// Goes through the entries in the order they were followed. An empty condition leaves that part of
// the state alone.
void CommandStates::Update() const {
    for (const Entry& e : entries_) {
        if (e.hint && e.button) {
            const QString now = e.hint();
            e.button->setToolTip(now.isEmpty() ? e.ownHint : now);
        }
        if (e.enabledWhen) {
            const bool on = e.enabledWhen();
            if (e.action) e.action->setEnabled(on);
            if (e.button) e.button->setEnabled(on);
        }
        if (!e.checkedWhen) continue;
        // Only a change: a switch's own handler runs on every change.
        const bool ticked = e.checkedWhen();
        if (e.action && e.action->isChecked() != ticked) e.action->setChecked(ticked);
        if (e.button && e.button->isChecked() != ticked) e.button->setChecked(ticked);
    }
}

MenuRow Command(const QString& caption, const QKeySequence& key, std::function<void()> run, Predicate enabledWhen) {
    MenuRow row;
    row.caption = caption;
    row.key = key;
    row.run = std::move(run);
    row.enabledWhen = std::move(enabledWhen);
    return row;
}

MenuRow Separator() {
    MenuRow row;
    row.kind = MenuRow::Kind::Separator;
    return row;
}

MenuRow Submenu(const QString& caption, std::vector<MenuRow> rows, const QString& objectName,
                std::function<void(QMenu*)> made) {
    MenuRow row;
    row.kind = MenuRow::Kind::Submenu;
    row.caption = caption;
    row.rows = std::move(rows);
    row.objectName = objectName;
    row.made = std::move(made);
    return row;
}

void BuildMenuBar(QMenuBar* bar, const std::vector<MenuRow>& menus, QObject* context, CommandStates& states) {
    for (const MenuRow& menu : menus) FillMenu(bar->addMenu(menu.caption), menu, context, states);
}

// Rows are placed by their own left and top within `row`; no layout moves them afterwards.
void BuildToolButtons(QWidget* row, const std::vector<ToolRow>& buttons, QObject* context, CommandStates& states) {
    for (const ToolRow& tool : buttons) {
        QToolButton* b = MakeButton(row, tool);
        if (tool.picture)
            b->setIcon(ToolIcon(*tool.picture));
        else
            MaroonCaption(b, tool.caption, tool.captionPointSize);
        // Holds until the first Update, and for good when the row has no enabledWhen.
        if (!tool.startsEnabled) b->setEnabled(false);
        if (tool.toggle) {
            b->setCheckable(true);
            // Unlike a menu's triggered, toggled also fires when Update sets the button, so the
            // handler must cope with changes that are not the user's.
            QObject::connect(b, &QToolButton::toggled, context, tool.toggle);
        }
        if (tool.run) QObject::connect(b, &QToolButton::clicked, context, [run = tool.run] { run(); });
        if (tool.enabledWhen || tool.checkedWhen || tool.hintNow)
            states.Follow(b, tool.enabledWhen, tool.checkedWhen, tool.hintNow);
    }
}

}  // namespace edsac
