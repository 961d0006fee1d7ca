// The tape check in an editor window: after every edit, once typing has
// paused (kDelayMs), the tape is loaded in a scratch machine of its own
// (tape_check/tape_check.h) on a worker thread, with the initial orders and
// Ignore Case of the user's options; its load then shows in the window:
// - the load address beside each line (a gutter column);
// - an error where the load stops on the tape (an illegal character, the
//   end of the tape, a code that names no order, a load that never ends),
//   marked under its character with the machine's own message in the
//   hint there and in the main window's status bar;
// - a hint on every line that loads a word: the word, what it does, its
//   value as a number.
// Nothing is shown of an error that typing may yet put right: one on the
// caret's line waits until the caret leaves the line or typing has paused
// for kTypingPauseMs. An illegal character is shown at once, since nothing
// typed after it makes it legal.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVector>
#include <memory>

#include "tape_check/tape_check.h"

class QInputDialog;
class QTimer;
template <typename T>
class QFutureWatcher;

namespace edsac {

struct Settings;
class TfmEdit;
class ProgramEditor;
class LoadAddressColumn;
class TapeErrorMark;

inline constexpr char kGoToAddressKey[] = "Ctrl+G";

class EditorTapeCheck final : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 200;
    static constexpr int kTypingPauseMs = 1000;

    // A child of its window, which holds it from its making: it goes
    // with the window.
    EditorTapeCheck(TfmEdit& window, const Settings& settings);
    ~EditorTapeCheck() override;

    // Brings the check up to date now, on this thread, when an edit or an
    // option change has made it stale.
    void CheckNow();
    // The latest check applied; null before the first.
    const TapeCheck* Latest() const { return latest_.get(); }

    struct Result;
    // A check is waiting for typing to pause, or running.
    bool Pending() const;

    // The error marked in the text, and its message; empty when none is.
    QString ShownError() const;
    QTextCursor ErrorPlace() const;
    // The load address shown beside a line (from 0).
    QString AddressLabel(int line) const;
    // The hint for a point of the editor's viewport: the error's message
    // over its mark, else what the line there loads; empty for nothing.
    // Where the debugger's marks have a hint of their own (the gutter's
    // strip, the running line), the event filter leaves it to them.
    // Both bring the check up to date first.
    QString HintAt(const QPoint& viewportPos);
    QString LineHint(int line);

    // Every line's load address as the column shows it once up to date,
    // for a printout.
    QStringList PrintedAddresses();

    // The caret to the line that loads `address` (its word selected), and
    // true; false, with a word in the status bar, when no line does.
    bool GoToAddress(int address);
    // Go to Address (kGoToAddressKey in the window): opens the window's
    // box asking for a store address (not modal to the application), its
    // child named "dlgGoToAddress". The store view has its own Ctrl+G;
    // each acts in its own window, the one that is active.
    QInputDialog* AskGoToAddress();

    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    // For the status bar: a message to show, and one to take away if it
    // is still the one shown.
    void statusShown(const QString& text);
    void statusWithdrawn(const QString& text);

private:
    TapeCheckOptions Options() const;
    void Edited(int position, int charsRemoved, int charsAdded);
    void StartCheck();
    void Finished();
    void Apply(Result result);
    void ShowLabels(QVector<QString> labels);
    void PlaceError();
    void ShowErrorIfDue();
    void SetErrorShown(bool shown);
    bool ErrorWaits() const;
    int CaretLine() const;
    bool OverErrorMark(const QPoint& viewportPos) const;

    TfmEdit& window_;
    // The editor goes before this check when the window is taken apart.
    QPointer<ProgramEditor> editor_;
    const Settings& settings_;
    std::unique_ptr<LoadAddressColumn> column_;
    TapeErrorMark* mark_;
    QTimer* delay_;
    QTimer* pause_;
    QFutureWatcher<Result>* watcher_;
    std::shared_ptr<TapeCheck> latest_;
    TapeCheckOptions checkedWith_;
    // Edits are counted; a check applies only to the text it was given.
    std::uint64_t edits_ = 0;
    std::uint64_t runningEdits_ = 0;
    TapeCheckOptions runningWith_;
    int revision_ = 0;
    bool stale_ = true;
    bool running_ = false;
    bool rerun_ = false;
    int blocks_ = 1;
    QElapsedTimer sinceTyping_;
    QTextCursor errorPlace_;
    QString errorMessage_;
    QString statusShown_;
};

}  // namespace edsac
