// The file commands and the files met so far: New, Open, Insert, Save,
// Save As and Close on the current program, the folders each dialog starts
// in, the recent-file list behind "Open Recent", and files dropped on the
// machine window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "files/recent_files.h"
#include "host/sound_effect_id.h"
#include "options/preferences.h"
#include "options/program_folders.h"

class QMenu;

namespace edsac {

class Dialogs;
class EditorWindows;
class TfmEdit;

class FileCommands : public QObject {
    Q_OBJECT

public:
    struct Folders {
        QString tapes;
        // Where a save starts when no folder met so far may be written;
        // empty: the user's documents folder, else home.
        QString documents;
    };

    // The commands on the current program act on the editors' program
    // window, and do nothing without one.
    FileCommands(Folders folders, Dialogs& dialogs, EditorWindows& editors, QObject* parent = nullptr);

    TfmEdit* New();
    void Open();
    void OpenFile(const QString& path);  // Open, once the dialog has chosen
    void Insert();
    bool Save();
    bool SaveAs();
    void Close();
    // Files dropped on the machine window, in the order given.
    void DropFiles(const QStringList& paths);

    // An editor asked to close: its place goes to the recent list, and a
    // modified text is saved, dropped or kept as the user answers.
    bool QueryClose(TfmEdit& window);

    // The recent list and its menu.
    void SetRecentMenu(QMenu* menu) { recentMenu_ = menu; }
    QMenu* RecentMenu() const { return recentMenu_; }
    const RecentFiles& Recent() const { return recent_; }
    void LoadRecent(std::vector<RecentEntry> entries);
    void AddRecent(const QString& path, const QString& coords);
    void OpenRecent(int entry);

    QString TapesFolder() const { return folders_.tapes; }
    // `preferred` when the user may write it, else the last folder saved
    // into, else the documents folder.
    QString SaveFolder(const QString& preferred) const;
    QString LastSaveFolder() const { return saveFolder_; }
    // A file was saved: later saves start in its folder.
    void SavedInto(const QString& path);

signals:
    // The current program's caption for the machine window.
    void programShown(const QString& caption);
    void menusStale();
    // A file named is not there: the refusal's sound.
    void soundWanted(SoundEffectId sound);

private:
    bool LoadInto(TfmEdit& window, const QString& path);
    void NameOpenedWindow(TfmEdit& window, const QString& path, const QString& coords);
    bool SaveWindow(TfmEdit& window);
    bool SaveWindowAs(TfmEdit& window);
    void RebuildRecentMenu();
    void RefuseMissing(const QString& path);
    QString Choose(const QString& title, QString& folder, bool& folderSet, const QString& firstFolder);

    Folders folders_;
    Dialogs& dialogs_;
    EditorWindows& editors_;
    RecentFiles recent_;
    QMenu* recentMenu_ = nullptr;
    bool openFolderSet_ = false, insertFolderSet_ = false;
    QString openFolder_, insertFolder_, saveFolder_;
};

}  // namespace edsac
