// The library of subroutines and postmortem routines: a submenu and a tab
// per category, built once from the catalogues; subroutines are inserted
// into the current program, postmortem routines open as programs of their
// own.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;

namespace edsac {

class Dialogs;
class EditorWindows;
class TfmEdit;

class LibraryMenus : public QObject {
    Q_OBJECT

public:
    LibraryMenus(QString tapesFolder, Dialogs& dialogs, EditorWindows& editors, QObject* parent = nullptr);

    // Where the library shows: the menu bar's Library menu and the tabs.
    void Attach(QMenu* menu, QTabWidget* tabs);
    QMenu* Menu() const { return menu_; }
    QTabWidget* Tabs() const { return tabs_; }

    // Reads the catalogues and fills the menu and the tabs.
    void Setup();
    // Every subroutine entry's menu item and button follow whether a
    // program is present.
    void SetEnabled(bool programPresent);

    void LoadSubroutine(const QString& code);
    // From the menu the routine also becomes the machine's input tape.
    void LoadPostmortem(const QString& code, bool asInputTape);

signals:
    void programShown(const QString& caption);
    void menusStale();
    // A postmortem routine chosen from the menu becomes the machine's
    // input tape: the routine's bytes in its file's encoding.
    void inputTapeChosen(std::string_view bytes);

private:
    QString RoutinePath(const char* folder, const QString& code) const;
    QWidget* AddTab(const QString& name);
    QToolButton* AddButton(QWidget* tab, int index, const QString& code, const QString& hint);
    void AddPostmortemRoutines(const std::vector<std::pair<QString, QString>>& routines);

    QString tapesFolder_;
    Dialogs& dialogs_;
    EditorWindows& editors_;
    QMenu* menu_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<std::pair<QAction*, QToolButton*>> subroutines_;
};

}  // namespace edsac
