// The mark under the character where the tape check found the tape wrong:
// a wavy line drawn over the editor's text, on a layer of its own, so that
// it takes no part in the editor's selections and highlights.
#pragma once

#include <QTextCursor>
#include <QWidget>

class QPlainTextEdit;

namespace edsac {

class TapeErrorMark final : public QWidget {
    Q_OBJECT

public:
    explicit TapeErrorMark(QPlainTextEdit& editor);

    // The character after `place` (at a line's end, one character's room
    // past it). The place moves with the text as it is edited.
    void Show(const QTextCursor& place);
    void Hide();
    bool Shown() const { return !place_.isNull(); }
    const QTextCursor& Place() const { return place_; }
    // Where the mark is drawn, in the editor viewport's coordinates.
    QRect MarkRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPlainTextEdit& editor_;
    QTextCursor place_;
};

}  // namespace edsac
