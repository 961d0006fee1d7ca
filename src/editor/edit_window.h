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

class EditorTapeCheck;
class FindBar;
class LineBar;
class ProgramEditor;
class TapeHighlighter;
struct Settings;

inline constexpr char kDisabled[] = "disabled";

class TfmEdit : public QWidget {
    Q_OBJECT

public:
    // The window's tape check follows the options of `settings`, which
    // outlive it.
    TfmEdit(const Settings& settings, QWidget* parent);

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

    // Its own parts, made with it: the tape check (with Go to Address) and
    // the colours of the tape.
    EditorTapeCheck& TapeCheck() const { return *tapeCheck_; }
    TapeHighlighter& Highlighter() const { return *highlighter_; }

signals:
    // The user closes the open window; it stays open until told FormClose.
    void closeAsked();
    // The text, the selection or the undo and redo states changed.
    void changed();
    void contextMenuAsked(const QPoint& globalPos);
    // The window's status channel, for the main window's status bar. What
    // the find and go-to-line bars have to tell (refused: with a beep; an
    // empty text withdraws the last one), and the tape check's error: a
    // message to show, and one to take away if it is still the one shown.
    void barMessage(const QString& text, bool refused);
    void statusShown(const QString& text);
    void statusWithdrawn(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EditorTapeCheck* tapeCheck_;
    TapeHighlighter* highlighter_;
    QString fontFamily_;
};

}  // namespace edsac
