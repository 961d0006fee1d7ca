// The library of subroutines and postmortem routines: a submenu and a tab
// per category, built once from the catalogues; subroutines are inserted
// into the current program, postmortem routines open as programs of their
// own.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "machine_window/edsac_form.h"
#include "workbench/dialogs.h"
#include "workbench/library_catalog.h"
#include "workbench/main_window.h"
#include "workbench/prefs_storage.h"
#include "workbench/program_editor.h"
#include "workbench/tool_icons.h"

namespace edsac {

namespace {

constexpr char kSubroutineFolder[] = "Subroutine Library";
constexpr char kPostmortemFolder[] = "Postmortem Routines";
constexpr int kShownTab = 5;

}  // namespace

QString TfmMain::RoutinePath(const char* folder, const QString& code) const {
    return TapesFolder() + QLatin1Char('/') + QLatin1String(folder) + QLatin1Char('/') + code +
           QStringLiteral(".txt");
}

QWidget* TfmMain::AddLibraryTab(const QString& name) {
    auto* tab = new QWidget(PC_);
    PC_->addTab(tab, name);
    return tab;
}

// One row of buttons, 60 pixels apart.
QToolButton* TfmMain::AddLibraryButton(QWidget* tab, int index, const QString& code, const QString& hint) {
    auto* button = new QToolButton(tab);
    button->setGeometry(index * 60 + 5, 2, 55, 25);
    button->setText(code);
    button->setToolTip(hint);
    button->setIcon(ToolIcon(ToolPicture::New));
    button->setIconSize(QSize(12, 12));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TfmMain::LibrarySetup() {
    const QString tapes = TapesFolder() + QLatin1Char('/');
    const LibraryCatalog catalog =
        ReadCatalogs(LoadPrefs(tapes + QLatin1String(kSubroutineFolder) + QStringLiteral("/Catalog.ini")),
                     LoadPrefs(tapes + QLatin1String(kPostmortemFolder) + QStringLiteral("/Catalog.ini")));
    for (const LibraryCategory& category : catalog.categories) {
        const QString name = QString::fromStdString(category.name);
        QMenu* submenu = libraryMenu_->addMenu(name);
        QWidget* tab = AddLibraryTab(name);
        for (std::size_t k = 0; k < category.entries.size(); ++k) {
            const QString text = QString::fromStdString(category.entries[k].text);
            const QString code = QString::fromStdString(category.entries[k].code);
            QAction* item = submenu->addAction(text);
            connect(item, &QAction::triggered, this, [this, code] { LoadSubroutine(code); });
            QToolButton* button = AddLibraryButton(tab, static_cast<int>(k), code, text);
            connect(button, &QToolButton::clicked, this, [this, code] { LoadSubroutine(code); });
            // The table grows past any fixed size: every entry follows the
            // current program's presence.
            libraryTable_.emplace_back(item, button);
        }
    }
    QMenu* postmortem = libraryMenu_->addMenu(QStringLiteral("Postmortem Routines"));
    QWidget* tab = AddLibraryTab(QStringLiteral("Postmortem Routines"));
    for (std::size_t i = 0; i < catalog.postmortem.size(); ++i) {
        const QString text = QString::fromStdString(catalog.postmortem[i].text);
        const QString code = QString::fromStdString(catalog.postmortem[i].code);
        QAction* item = postmortem->addAction(text);
        connect(item, &QAction::triggered, this, [this, code] { LoadPostmortem(code, true); });
        QToolButton* button = AddLibraryButton(tab, static_cast<int>(i), code, text);
        connect(button, &QToolButton::clicked, this, [this, code] { LoadPostmortem(code, false); });
    }
    // The sixth tab is the postmortem one with a full library; with fewer
    // tabs the first is shown.
    PC_->setCurrentIndex(PC_->count() > kShownTab ? kShownTab : 0);
}

void TfmMain::LoadSubroutine(const QString& code) {
    if (!currentEditor_ || !ProgramPresent()) return;
    if (!dialogs_->Confirm(QStringLiteral("Insert ") + code + QLatin1Char('?'))) return;
    const QString path = RoutinePath(kSubroutineFolder, code);
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_->Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return;
    }
    currentEditor_->EditMemo->textCursor().insertText(contents.text);
    UpdateMenus();
}

void TfmMain::LoadPostmortem(const QString& code, bool asInputTape) {
    const QString path = RoutinePath(kPostmortemFolder, code);
    // Read first: a routine that cannot be read changes nothing.
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_->Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return;
    }
    if (asInputTape) {
        // The tape is replaced where it stands, not rewound: Reset goes on
        // reading the routine from there.
        const QByteArray bytes = contents.format.encoding == TextFormat::Encoding::Latin1
                                     ? contents.text.toLatin1()
                                     : contents.text.toUtf8();
        controller_.Machine().tape.SetTape(TapeFromText(std::string_view(bytes.constData(), bytes.size())));
    }
    TfmEdit* window = CreateEditor();
    --untitledCounter_;  // a routine takes no Untitled number
    window->EditMemo->LoadText(contents.text);
    window->Format = contents.format;
    window->SetCaption(code);
    SetMemo(code);
    window->FileName = code + QStringLiteral(".txt");
    UpdateMenus();
}

}  // namespace edsac
