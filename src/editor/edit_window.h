// An editor window: one program tape as plain text. Its FileName says what
// it stands for: "@Untitled N.txt" before it is first saved, a file's full
// path, a library routine's "CODE.txt", or "disabled" once closed. Closed
// windows are hidden, never destroyed, and never come back into use.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "files/text_file.h"

namespace edsac {

class FindBar;
class LineBar;
class ProgramEditor;

inline constexpr char kDisabled[] = "disabled";

class TfmEdit : public QWidget {
public:
    // What the window asks of the main window.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual bool EditorCloseQuery(TfmEdit& window) = 0;
        virtual void EditorClosed(TfmEdit& window) = 0;
        virtual void EditorChanged(TfmEdit& window) = 0;
        virtual void EditorContextMenu(TfmEdit& window, const QPoint& globalPos) = 0;
        // What the find and go-to-line bars have to tell, for the status
        // bar; refused: with a beep. An empty text withdraws the last one.
        virtual void EditorMessage(TfmEdit& /*window*/, const QString& /*text*/, bool /*refused*/) {}
    };

    TfmEdit(Owner& owner, QWidget* parent);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString FileName;
    ProgramEditor* EditMemo = nullptr;
    // Along the bottom, one at a time: Find and Replace, Go to Line.
    FindBar* Finder = nullptr;
    LineBar* LineFinder = nullptr;
    // How the file's text is written back: its encoding and line breaks.
    TextFormat Format;
    // The file as this window last read or wrote it; Save asks before
    // replacing a file that has changed since.
    FileStamp Stamp;

    bool Closed() const { return FileName == QLatin1String(kDisabled); }
    // A program window: one that may become the current program when
    // another closes, and that the Window menu lists.
    bool IsProgramWindow() const { return FileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive); }
    // The tape the machine reads: the lines joined by line feeds, in the
    // file's own encoding.
    std::string TapeText() const;

    void SetEditorFont(const QString& family, int pointSize);
    QString EditorFontFamily() const { return fontFamily_; }

    // The Edit menu's Find..., Replace... and Go to Line... for this window.
    void OpenFind(bool withReplace);
    void OpenGoToLine();

    // Turns the window into a closed one and hides it.
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Owner& owner_;
    QString fontFamily_;
};

}  // namespace edsac
