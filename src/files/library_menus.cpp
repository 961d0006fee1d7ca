/*
 * Builds menu items and tab buttons from the library catalogues and loads the routine file behind
 * whichever one is used. Attach must come before Setup, which fills both widgets and records the
 * subroutine pairs that SetEnabled later switches. An item and its button share a loader:
 * subroutines go into the current program's text, postmortem routines into a new editor window.
 * Both loaders read the file before they change any text, and report a failed read in an error
 * box.
 */
#include "files/library_menus.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "editor/edit_window.h"
#include "editor/editor_windows.h"
#include "editor/program_editor.h"
#include "files/library_catalog.h"
#include "main_window/dialogs.h"
#include "main_window/tool_icons.h"
#include "options/prefs_file.h"

namespace edsac {

namespace {

constexpr char kSubroutineFolder[] = "Subroutine Library";
constexpr char kPostmortemFolder[] = "Postmortem Routines";
// Counts from 0, so Setup needs at least six tabs before it can select this one.
constexpr int kShownTab = 5;

// (text, code) of each entry.
std::vector<std::pair<QString, QString>> Entries(const std::vector<LibraryEntry>& entries) {
    std::vector<std::pair<QString, QString>> out;
    for (const LibraryEntry& e : entries)
        out.emplace_back(QString::fromStdString(e.text), QString::fromStdString(e.code));
    return out;
}

}  // namespace

LibraryMenus::LibraryMenus(QString tapesFolder, Dialogs& dialogs, EditorWindows& editors, QObject* parent)
    : QObject(parent), tapesFolder_(std::move(tapesFolder)), dialogs_(dialogs), editors_(editors) {}

// Only stores the pointers. Setup uses both without a test, so neither may be null by then.
void LibraryMenus::Attach(QMenu* menu, QTabWidget* tabs) {
    menu_ = menu;
    tabs_ = tabs;
}

// Code "R2" in the subroutine folder gives tapesFolder_ followed by "/Subroutine Library/R2.txt".
QString LibraryMenus::RoutinePath(const char* folder, const QString& code) const {
    return tapesFolder_ + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + code + QStringLiteral(".txt");
}

QWidget* LibraryMenus::AddTab(const QString& name) {
    // The page gets no layout, which is why AddButton places its buttons by coordinates.
    auto* tab = new QWidget(tabs_);
    tabs_->addTab(tab, name);
    return tab;
}

// One row of buttons, 60 pixels apart.
QToolButton* LibraryMenus::AddButton(QWidget* tab, int index, const QString& code, const QString& hint) {
    auto* button = new QToolButton(tab);
    // Button 0 starts at x = 5 and button 1 at 65; a width of 55 leaves 5 pixels between them.
    button->setGeometry(index * 60 + 5, 2, 55, 25);
    button->setText(code);
    button->setToolTip(hint);
    button->setIcon(ToolIcon(ToolPicture::New));
    button->setIconSize(QSize(12, 12));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A click leaves the keyboard focus where it was, so typing can go on in the editor.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

namespace {

// A folder's catalogue; a missing one lists nothing.
PrefsFile Catalog(const QString& folder) {
    return PrefsFile::Load((folder + QStringLiteral("/Catalog.ini")).toStdString());
}

}  // namespace

// Adds to what the menu and tabs already hold and clears nothing, so a second call would list
// every entry twice.
void LibraryMenus::Setup() {
    const QString tapes = tapesFolder_ + QLatin1Char('/');
    const LibraryCatalog catalog = ReadCatalogs(Catalog(tapes + QLatin1String(kSubroutineFolder)),
                                                Catalog(tapes + QLatin1String(kPostmortemFolder)));
    for (const LibraryCategory& category : catalog.categories) {
        const QString name = QString::fromStdString(category.name);
        QMenu* submenu = menu_->addMenu(name);
        QWidget* tab = AddTab(name);
        int index = 0;
        for (const auto& [text, code] : Entries(category.entries)) {
            QAction* item = submenu->addAction(text);
            // The lambda holds its own copy of code, because the list from Entries is gone once
            // the loop ends, before the user can click.
            connect(item, &QAction::triggered, this, [this, code] { LoadSubroutine(code); });
            QToolButton* button = AddButton(tab, index++, code, text);
            connect(button, &QToolButton::clicked, this, [this, code] { LoadSubroutine(code); });
            // The table grows past any fixed size: every entry follows the
            // current program's presence.
            subroutines_.emplace_back(item, button);
        }
    }
    // Comes after the categories so that the postmortem tab is last: five categories put it at
    // index 5.
    AddPostmortemRoutines(Entries(catalog.postmortem));
    // The sixth tab is the postmortem one with a full library; with fewer
    // tabs the first is shown.
    tabs_->setCurrentIndex(tabs_->count() > kShownTab ? kShownTab : 0);
}

// These items and buttons are not recorded in subroutines_, so SetEnabled leaves them alone: a
// postmortem routine opens its own window and needs no current program.
void LibraryMenus::AddPostmortemRoutines(const std::vector<std::pair<QString, QString>>& routines) {
    QMenu* postmortem = menu_->addMenu(QStringLiteral("Postmortem Routines"));
    QWidget* tab = AddTab(QStringLiteral("Postmortem Routines"));
    int index = 0;
    for (const auto& [text, code] : routines) {
        QAction* item = postmortem->addAction(text);
        // The item passes true and the button below passes false, so only the menu replaces the
        // input tape as well as opening the window.
        connect(item, &QAction::triggered, this, [this, code] { LoadPostmortem(code, true); });
        QToolButton* button = AddButton(tab, index++, code, text);
        connect(button, &QToolButton::clicked, this, [this, code] { LoadPostmortem(code, false); });
    }
}

void LibraryMenus::SetEnabled(bool programPresent) {
    // Before Setup the list is empty and nothing happens, so the state must be set again once the
    // entries exist.
    for (const auto& [item, button] : subroutines_) {
        item->setEnabled(programPresent);
        button->setEnabled(programPresent);
    }
}

void LibraryMenus::LoadSubroutine(const QString& code) {
    TfmEdit* window = editors_.ProgramWindow();
    // Without a program window there is nowhere to insert, so this leaves before the user is
    // asked.
    if (!window) return;
    if (!dialogs_.Confirm(QStringLiteral("Insert ") + code + QLatin1Char('?'))) return;
    const QString path = RoutinePath(kSubroutineFolder, code);
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_.Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return;
    }
    // Inserts at the cursor, in place of any selection. ReadTextFile has taken off the file's
    // final line break, so text after the cursor continues the routine's last line.
    window->EditMemo->textCursor().insertText(contents.text);
    emit menusStale();
}

void LibraryMenus::LoadPostmortem(const QString& code, bool asInputTape) {
    const QString path = RoutinePath(kPostmortemFolder, code);
    // Read first: a routine that cannot be read changes nothing.
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_.Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return;
    }
    if (asInputTape) {
        // The tape is replaced where it stands, not rewound: Reset goes on
        // reading the routine from there.
        const QByteArray bytes = contents.format.encoding == TextFormat::Encoding::Latin1 ? contents.text.toLatin1()
                                                                                          : contents.text.toUtf8();
        // The view points into bytes, which is destroyed at the end of this block: a receiver must
        // use or copy the data during the signal, and a queued connection would come too late.
        emit inputTapeChosen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    // A routine takes no Untitled number.
    TfmEdit* window = editors_.Create(kDefaultEditorRect, false);
    window->EditMemo->LoadText(contents.text);
    // LoadText gets only decoded text, so the encoding and line breaks found in the file are
    // handed to the window separately.
    window->Format = contents.format;
    window->SetCaption(code);
    emit programShown(code);
    window->FileName = code + QStringLiteral(".txt");
    emit menusStale();
}

}  // namespace edsac
