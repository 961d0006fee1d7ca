// The file commands: New, Open, Insert, Save, Save As, saving the machine's
// output, the recent-file list and files dropped on the machine window.
#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "machine_window/edsac_form.h"
#include "workbench/dialogs.h"
#include "workbench/main_window.h"
#include "workbench/program_editor.h"
#include "workbench/save_folder.h"
#include "workbench/screen_fit.h"
#include "workbench/window_order.h"

namespace edsac {

namespace {

const QStringList kTextFilters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};

// The file name without its folder, cut at its last ".": prog.old.txt
// gives prog.old.
QString NameWithoutExtension(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name;
}

// The file name without its folder and its last four characters (".txt").
QString NameWithoutLastFour(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.size() <= 4 ? QString() : name.left(name.size() - 4);
}

QString FileNameOf(QWidget* window) {
    auto* editor = dynamic_cast<TfmEdit*>(window);
    return editor ? editor->FileName : QString();
}

// Writes the window's text to path; on success the window is saved and
// knows the file as it now is.
bool WriteWindow(TfmEdit& window, const QString& path, Dialogs& dialogs) {
    QString error;
    if (!WriteTextFile(path, window.EditMemo->Text(), window.Format, error)) {
        dialogs.Error(QStringLiteral("Cannot save %1:\n%2").arg(path, error));
        return false;
    }
    window.Stamp = StampOf(path);
    window.EditMemo->MarkSaved();
    return true;
}

// Another program, or another editor, may have written the file since this
// window read or saved it: that text is not replaced without asking.
bool MayReplace(const TfmEdit& window, Dialogs& dialogs) {
    if (StampOf(window.FileName) == window.Stamp) return true;
    return dialogs.Confirm(QStringLiteral("%1 has changed on disk since it was opened or last saved.\n"
                                          "Replace it with the text of the window \"%2\"?")
                               .arg(window.FileName, window.Caption()));
}

}  // namespace

QString TfmMain::TapesFolder() const { return QString::fromStdString(env_.folders.TapesDir); }

// A window's place is its frame's, as the window manager shows it. It is
// set before the window is first shown: only then does Qt place the frame
// itself, while a move just after showing lands on the client area and a
// place read back would creep by the frame's size at every run.
void TfmMain::PlaceEditor(TfmEdit& window, const WindowRect& rect) {
    const WindowPlace place = BringOntoScreen({QPoint(rect.left, rect.top), QSize(rect.width, rect.height)},
                                              ExpectedTitleBar(this), ScreenAreas());
    window.resize(place.size);
    window.move(place.frameTopLeft);
}

TfmEdit* TfmMain::CreateEditor(const WindowRect& place) {
    auto* window = new TfmEdit(*this, this);
    windowOrder_->Add(window);
    UpdateMenus();
    window->SetEditorFont(QString::fromStdString(settings_.FontName), settings_.FontSize);
    PlaceEditor(*window, place);
    currentEditor_ = window;
    window->show();
    window->EditMemo->LoadText(QString());
    window->SetCaption(QStringLiteral("Untitled %1").arg(untitledCounter_));
    SetMemo(window->Caption());
    window->FileName = QLatin1Char('@') + window->Caption() + QStringLiteral(".txt");
    ++untitledCounter_;
    return window;
}

TfmEdit* TfmMain::miFileNewClick() {
    TfmEdit* window = CreateEditor();
    UpdateMenus();
    return window;
}

bool TfmMain::LoadInto(TfmEdit& window, const QString& path) {
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_->Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return false;
    }
    window.EditMemo->LoadText(contents.text);
    window.Format = contents.format;
    window.Stamp = contents.stamp;
    return true;
}

// A file opened or reopened: the window takes the file's name, marked when
// it is read-only, and the file goes to the top of the recent list.
void TfmMain::NameOpenedWindow(TfmEdit& window, const QString& path, const QString& coords) {
    const QString name = NameWithoutExtension(path);
    window.SetCaption(name + (IsReadOnlyPath(path) ? QStringLiteral(" [readonly]") : QString()));
    SetMemo(name);
    window.FileName = path;
    AddRecent(path, coords);
    UpdateMenus();
}

void TfmMain::miFileOpenClick() {
    if (!openFolderSet_) {
        openFolder_ = TapesFolder();
        openFolderSet_ = true;
    }
    const QString path = dialogs_->OpenFileName({QStringLiteral("Open file"), openFolder_, QString(), kTextFilters});
    if (path.isEmpty()) return;
    openFolder_ = QFileInfo(path).absolutePath();
    OpenFile(path);
}

void TfmMain::OpenFile(const QString& path) {
    if (WindowPresent(path) >= 0) return;
    // Only a name typed on the command line can be missing.
    if (!QFileInfo::exists(path)) {
        dialogs_->Error(QStringLiteral("Cannot find file:  ") + path);
        return;
    }
    TfmEdit* window = CreateEditor();
    if (!LoadInto(*window, path)) {
        UpdateMenus();
        return;
    }
    NameOpenedWindow(*window, path, QString());
}

void TfmMain::miFileInsertClick() {
    TfmEdit* window = currentEditor_;
    if (!window || !ProgramPresent()) return;
    if (!insertFolderSet_) {
        insertFolder_ = TapesFolder() + QLatin1Char('/');
        insertFolderSet_ = true;
    }
    const QString path =
        dialogs_->OpenFileName({QStringLiteral("Insert file"), insertFolder_, QString(), kTextFilters});
    if (path.isEmpty()) return;
    insertFolder_ = QFileInfo(path).absolutePath();
    TextFileContents contents;
    QString error;
    if (!ReadTextFile(path, contents, error)) {
        dialogs_->Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
        return;
    }
    // One edit of the editor's own: undoable, and it marks the text modified.
    window->EditMemo->FinishLoading();
    window->EditMemo->textCursor().insertText(contents.text);
    UpdateMenus();
}

bool TfmMain::SaveWindow(TfmEdit& window) {
    if (window.FileName.startsWith(QLatin1Char('@'))) return SaveWindowAs(window);
    bool saved = false;
    if (IsReadOnlyPath(window.FileName)) {
        dialogs_->Error(QStringLiteral(
            "This is a read only file. Use Save As to save with a new name or in a different location."));
    } else if (MayReplace(window, *dialogs_)) {
        saved = WriteWindow(window, window.FileName, *dialogs_);
    }
    UpdateMenus();
    return saved;
}

QString TfmMain::SaveFolder(const QString& preferred) const {
    return SaveStartFolder(preferred, saveFolder_,
                           env_.documentsFolder.isEmpty() ? DocumentsFolder() : env_.documentsFolder);
}

bool TfmMain::SaveWindowAs(TfmEdit& window) {
    const bool neverSaved = window.FileName.startsWith(QLatin1Char('@'));
    const QString folder =
        SaveFolder(neverSaved ? TapesFolder() + QLatin1Char('/') : QFileInfo(window.FileName).absolutePath());
    const QString path = dialogs_->SaveFileName(
        {QString(), folder, window.Caption() + QStringLiteral(".txt"), {QStringLiteral("Text File (*.txt)")}});
    bool saved = false;
    if (!path.isEmpty()) {
        saveFolder_ = QFileInfo(path).absolutePath();
        if (WriteWindow(window, path, *dialogs_)) {
            window.SetCaption(NameWithoutLastFour(path));
            SetMemo(window.Caption());
            window.FileName = path;
            AddRecent(path, QString());
            saved = true;
        }
    }
    UpdateMenus();
    return saved;
}

bool TfmMain::miFileSaveClick() {
    if (!currentEditor_ || !ProgramPresent()) return false;
    return SaveWindow(*currentEditor_);
}

bool TfmMain::miFileSaveAsClick() {
    if (!currentEditor_ || !ProgramPresent()) return false;
    return SaveWindowAs(*currentEditor_);
}

void TfmMain::miFileCloseClick() {
    if (currentEditor_ && ProgramPresent()) currentEditor_->close();
}

void TfmMain::miFileExitClick() { close(); }

int TfmMain::WindowPresent(const QString& path) {
    const QList<QWidget*> order = windowOrder_->Windows();
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        if (FileNameOf(order[i]) != path) continue;
        order[i]->show();
        order[i]->raise();
        order[i]->activateWindow();
        return static_cast<int>(i);
    }
    return -1;
}

void TfmMain::AddRecent(const QString& path, const QString& coords) {
    recent_.AddRecent(path.toStdString(), coords.toStdString());
    RebuildRecentMenu();
}

void TfmMain::RebuildRecentMenu() {
    recentMenu_->clear();
    const auto& entries = recent_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* a = recentMenu_->addAction(QString::fromStdString(entries[i].path));
        connect(a, &QAction::triggered, this, [this, i] { RecentClick(static_cast<int>(i)); });
    }
}

void TfmMain::RecentClick(int entry) {
    const auto& entries = recent_.Entries();
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries.size()) return;
    const RecentEntry chosen = entries[static_cast<std::size_t>(entry)];
    const QString path = QString::fromStdString(chosen.path);
    if (WindowPresent(path) >= 0) return;
    if (!QFileInfo::exists(path)) {
        if (env_.playSound) env_.playSound(kSoundRefusal);
        dialogs_->Error(QStringLiteral("Cannot find file:  ") + path);
        return;
    }
    WindowRect place = chosen.coords.empty() ? kDefaultEditorRect : DecodeCoords(chosen.coords);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    place = KeepOnScreen(place, screen.width(), screen.height());
    TfmEdit* window = CreateEditor(place);
    --untitledCounter_;  // a reopened file takes no number
    if (!LoadInto(*window, path)) {
        UpdateMenus();
        return;
    }
    NameOpenedWindow(*window, path, QString::fromStdString(chosen.coords));
}

void TfmMain::FormDropFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A folder or an unreadable item is skipped with a word to the user;
        // the rest of the drop still opens.
        if (info.isDir()) {
            dialogs_->Error(QStringLiteral("%1 is a folder, not a program tape; it was not opened.").arg(path));
            continue;
        }
        TextFileContents contents;
        QString error;
        if (!ReadTextFile(path, contents, error)) {
            dialogs_->Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
            continue;
        }
        TfmEdit* window = CreateEditor();
        window->EditMemo->LoadText(contents.text);
        window->Format = contents.format;
        window->Stamp = contents.stamp;
        window->SetCaption(NameWithoutLastFour(path));
        SetMemo(window->Caption());
        window->FileName = path;
        AddRecent(path, QString());
    }
    UpdateMenus();
}

}  // namespace edsac
