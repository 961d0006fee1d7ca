/*
 * Carries program texts between disk and editor windows. A file's text, format and stamp go into a
 * window, which then takes the path as its FileName while the path joins the recent list;
 * WriteWindow takes the text back out and renews the stamp. A plain save compares stamps first, to
 * notice a file changed on disk meanwhile. A FileName that starts with "@" marks a window with no
 * file yet, whose save becomes a Save As. The recent menu must be set before the list is loaded or
 * added to, since both rebuild it.
 */
#include "files/file_commands.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "editor/edit_window.h"
#include "editor/editor_windows.h"
#include "editor/program_editor.h"
#include "files/save_folder.h"
#include "main_window/dialogs.h"
#include "main_window/screen_fit.h"

namespace edsac {

namespace {

const QStringList kTextFilters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};

// The file name without its folder, cut at its last ".": prog.old.txt
// gives prog.old.
QString NameWithoutExtension(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot stays whole; ".txt" alone gives an empty name.
    if (dot >= 0) name.truncate(dot);
    return name;
}

// The file name without its folder and its last four characters (".txt").
QString NameWithoutLastFour(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Cuts by count without looking for a dot: "squares.txt" gives "squares", and a name of four
    // characters or fewer gives an empty one.
    return name.size() <= 4 ? QString() : name.left(name.size() - 4);
}

// Writes the window's text to path; on success the window is saved and
// knows the file as it now is.
bool WriteWindow(TfmEdit& window, const QString& path, Dialogs& dialogs) {
    QString error;
    // A failed write returns before the stamp and the saved mark are touched, so the text still
    // counts as unsaved and QueryClose will keep its window.
    if (!WriteTextFile(path, window.EditMemo->Text(), window.Format, error)) {
        dialogs.Error(QStringLiteral("Cannot save %1:\n%2").arg(path, error));
        return false;
    }
    // Taken after the write, so that the next save does not mistake this one for a change made by
    // someone else.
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

// Shows the error itself, so a caller has only to give up on false.
bool ReadOrSay(const QString& path, TextFileContents& contents, Dialogs& dialogs) {
    QString error;
    if (ReadTextFile(path, contents, error)) return true;
    dialogs.Error(QStringLiteral("Cannot read %1:\n%2").arg(path, error));
    return false;
}

}  // namespace

// The dialogs and the editors are held by reference and must outlive this object.
FileCommands::FileCommands(Folders folders, Dialogs& dialogs, EditorWindows& editors, QObject* parent)
    : QObject(parent), folders_(std::move(folders)), dialogs_(dialogs), editors_(editors) {}

TfmEdit* FileCommands::New() {
    TfmEdit* window = editors_.Create();
    emit menusStale();
    return window;
}

// Reads the file completely before touching the window, so a failed read leaves the window's text,
// format and stamp as they were. The name is left to NameOpenedWindow.
bool FileCommands::LoadInto(TfmEdit& window, const QString& path) {
    TextFileContents contents;
    if (!ReadOrSay(path, contents, dialogs_)) return false;
    window.EditMemo->LoadText(contents.text);
    window.Format = contents.format;
    window.Stamp = contents.stamp;
    return true;
}

// A file opened or reopened: the window takes the file's name, marked when
// it is read-only, and the file goes to the top of the recent list.
void FileCommands::NameOpenedWindow(TfmEdit& window, const QString& path, const QString& coords) {
    const QString name = NameWithoutExtension(path);
    window.SetCaption(name + (IsReadOnlyPath(path) ? QStringLiteral(" [readonly]") : QString()));
    // The signal carries the bare name: for a read-only prog.txt the window's caption is "prog
    // [readonly]", but "prog" is sent.
    emit programShown(name);
    window.FileName = path;
    AddRecent(path, coords);
    emit menusStale();
}

// The Open and Insert dialogs each start where they last ended, the first
// time in the tapes folder.
QString FileCommands::Choose(const QString& title, QString& folder, bool& folderSet, const QString& firstFolder) {
    // The folder and its flag are the caller's own members, one pair for Open and one for Insert,
    // so neither dialog moves the other's starting place.
    if (!folderSet) {
        folder = firstFolder;
        folderSet = true;
    }
    const QString path = dialogs_.OpenFileName({title, folder, QString(), kTextFilters});
    // A cancelled dialog gives an empty path and leaves the remembered folder alone.
    if (!path.isEmpty()) folder = QFileInfo(path).absolutePath();
    return path;
}

void FileCommands::Open() {
    const QString path = Choose(QStringLiteral("Open file"), openFolder_, openFolderSet_, TapesFolder());
    if (!path.isEmpty()) OpenFile(path);
}

void FileCommands::OpenFile(const QString& path) {
    if (editors_.Present(path) >= 0) return;
    // Only a name typed on the command line can be missing.
    if (!QFileInfo::exists(path)) {
        dialogs_.Error(QStringLiteral("Cannot find file:  ") + path);
        return;
    }
    TfmEdit* window = editors_.Create();
    if (!LoadInto(*window, path)) {
        // The window already exists although the read failed, so the menus still have to be told.
        emit menusStale();
        return;
    }
    NameOpenedWindow(*window, path, QString());
}

void FileCommands::Insert() {
    TfmEdit* window = editors_.ProgramWindow();
    if (!window) return;
    const QString path =
        Choose(QStringLiteral("Insert file"), insertFolder_, insertFolderSet_, TapesFolder() + QLatin1Char('/'));
    if (path.isEmpty()) return;
    TextFileContents contents;
    if (!ReadOrSay(path, contents, dialogs_)) return;
    // One edit of the editor's own: undoable, and it marks the text modified.
    window->EditMemo->FinishLoading();
    // Replaces the selection if there is one. Only the text is taken from the file: the window
    // keeps its own name, format and stamp, so a later save still goes to its own file.
    window->EditMemo->textCursor().insertText(contents.text);
    emit menusStale();
}

// True only when the text was written. A read-only file and a refused replacement both give false,
// with the window's text and name unchanged.
bool FileCommands::SaveWindow(TfmEdit& window) {
    if (window.FileName.startsWith(QLatin1Char('@'))) return SaveWindowAs(window);
    bool saved = false;
    if (IsReadOnlyPath(window.FileName)) {
        dialogs_.Error(QStringLiteral(
            "This is a read only file. Use Save As to save with a new name or in a different location."));
    } else if (MayReplace(window, dialogs_)) {
        saved = WriteWindow(window, window.FileName, dialogs_);
    }
    emit menusStale();
    return saved;
}

QString FileCommands::SaveFolder(const QString& preferred) const {
    return SaveStartFolder(preferred, saveFolder_,
                           folders_.documents.isEmpty() ? DocumentsFolder() : folders_.documents);
}

void FileCommands::SavedInto(const QString& path) { saveFolder_ = QFileInfo(path).absolutePath(); }

bool FileCommands::SaveWindowAs(TfmEdit& window) {
    // Without a file there is no folder to prefer, so the tapes folder is offered in its place.
    const bool neverSaved = window.FileName.startsWith(QLatin1Char('@'));
    const QString folder =
        SaveFolder(neverSaved ? TapesFolder() + QLatin1Char('/') : QFileInfo(window.FileName).absolutePath());
    const QString path = dialogs_.SaveFileName(
        {QString(), folder, window.Caption() + QStringLiteral(".txt"), {QStringLiteral("Text File (*.txt)")}});
    bool saved = false;
    if (!path.isEmpty()) {
        // Remembered before the write, so the next save dialog can start in the chosen folder even
        // if this write fails.
        SavedInto(path);
        // The window takes the new caption and path only once the write has succeeded; after a
        // failure it still belongs to its old file.
        if (WriteWindow(window, path, dialogs_)) {
            window.SetCaption(NameWithoutLastFour(path));
            emit programShown(window.Caption());
            window.FileName = path;
            AddRecent(path, QString());
            saved = true;
        }
    }
    emit menusStale();
    return saved;
}

bool FileCommands::Save() {
    TfmEdit* window = editors_.ProgramWindow();
    // False both when there is no program window and when the save did not go through.
    return window && SaveWindow(*window);
}

bool FileCommands::SaveAs() {
    TfmEdit* window = editors_.ProgramWindow();
    return window && SaveWindowAs(*window);
}

void FileCommands::Close() {
    if (TfmEdit* window = editors_.ProgramWindow()) window->close();
}

bool FileCommands::QueryClose(TfmEdit& window) {
    const QPoint frame = window.pos();
    // The order is top, left, height, width: a window at x 40, y 30 that is 600 wide and 400 high
    // gives {30, 40, 400, 600}. This is recorded before the question, so the place is passed on
    // even when the user then cancels.
    const std::string coords = EncodeCoords(WindowRect{frame.y(), frame.x(), window.height(), window.width()});
    recent_.SetCoords(window.FileName.toStdString(), coords);
    if (!window.EditMemo->document()->isModified()) return true;
    switch (dialogs_.Question(QStringLiteral("Save changes to ") + window.Caption() + QLatin1Char('?'))) {
        case Answer::Yes:
            // The result is not used; the file name and the modified flag are looked at
            // afterwards, when a Save As may have changed the name.
            SaveWindow(window);
            // A refused, failed or cancelled save keeps the window and its text.
            return !IsReadOnlyPath(window.FileName) && !window.EditMemo->document()->isModified();
        case Answer::No: return true;
        case Answer::Cancel: return false;
    }
    return false;
}

void FileCommands::LoadRecent(std::vector<RecentEntry> entries) {
    recent_.Load(std::move(entries));
    RebuildRecentMenu();
}

void FileCommands::AddRecent(const QString& path, const QString& coords) {
    recent_.AddRecent(path.toStdString(), coords.toStdString());
    RebuildRecentMenu();
}

// Each action keeps its entry's index, not its path, so the menu has to be rebuilt whenever the
// list changes order or length; otherwise a click would open a different file.
void FileCommands::RebuildRecentMenu() {
    recentMenu_->clear();
    const auto& entries = recent_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* a = recentMenu_->addAction(QString::fromStdString(entries[i].path));
        connect(a, &QAction::triggered, this, [this, i] { OpenRecent(static_cast<int>(i)); });
    }
}

// Used for recent entries; OpenFile shows the same message without the sound.
void FileCommands::RefuseMissing(const QString& path) {
    emit soundWanted(kSoundRefusal);
    dialogs_.Error(QStringLiteral("Cannot find file:  ") + path);
}

void FileCommands::OpenRecent(int entry) {
    const auto& entries = recent_.Entries();
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries.size()) return;
    // A copy, not a reference, because opening the file adds it to the list again and may move the
    // entries.
    const RecentEntry chosen = entries[static_cast<std::size_t>(entry)];
    const QString path = QString::fromStdString(chosen.path);
    if (editors_.Present(path) >= 0) return;
    if (!QFileInfo::exists(path)) {
        RefuseMissing(path);
        return;
    }
    // An entry has no place until one is recorded at closing, so it may be empty; the default
    // place then serves.
    WindowRect place = chosen.coords.empty() ? kDefaultEditorRect : DecodeCoords(chosen.coords);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The stored place may come from a larger screen, so it is fitted to the present primary one.
    place = KeepOnScreen(place, screen.width(), screen.height());
    // A reopened file takes no number.
    TfmEdit* window = editors_.Create(place, false);
    if (!LoadInto(*window, path)) {
        emit menusStale();
        return;
    }
    // The stored place is handed back as it was, not as fitted to this screen, so the renewed
    // entry keeps it.
    NameOpenedWindow(*window, path, QString::fromStdString(chosen.coords));
}

void FileCommands::DropFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        // A folder or an unreadable item is skipped with a word to the user;
        // the rest of the drop still opens.
        if (QFileInfo(path).isDir()) {
            dialogs_.Error(QStringLiteral("%1 is a folder, not a program tape; it was not opened.").arg(path));
            continue;
        }
        TextFileContents contents;
        // Read before a window is created, so an unreadable file leaves no empty window behind.
        if (!ReadOrSay(path, contents, dialogs_)) continue;
        TfmEdit* window = editors_.Create();
        window->EditMemo->LoadText(contents.text);
        window->Format = contents.format;
        window->Stamp = contents.stamp;
        window->SetCaption(NameWithoutLastFour(path));
        // Sent for each file opened, so after a drop of several the last one opened is the one
        // shown.
        emit programShown(window->Caption());
        window->FileName = path;
        AddRecent(path, QString());
    }
    emit menusStale();
}

}  // namespace edsac
