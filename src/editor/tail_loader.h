// The rest of a long text taken into a text editor's document a slice at a
// time from the event loop. A QTextDocument spends some microseconds on
// every line it is given, so half a million lines given at once would
// freeze the window for seconds; given this way the first lines show at
// once and the window answers between slices.
//
// While the rest is coming in the document has no undo history and keeps
// its modified flag as it was, and any key, click or drop anywhere in the
// application (a scroll aside) first takes in the rest at once: whatever
// the user does is done to the whole text.
#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

class QPlainTextEdit;

namespace edsac {

class TailLoader final : public QObject {
    Q_OBJECT

public:
    explicit TailLoader(QPlainTextEdit& editor);
    ~TailLoader() override;

    // The index of the line break that ends line `lines` (from 1) of text,
    // or the text's size when it has no more lines than that.
    static qsizetype EndOfLines(QStringView text, qsizetype lines);

    // The document holds text up to `from`, the line break that ends its
    // last line; the rest follows from the event loop.
    void Start(const QString& text, qsizetype from);
    // The rest now.
    void Finish();
    // Drops the rest, for a document about to be replaced.
    void Cancel();

    bool Active() const { return from_ < text_.size(); }
    // True while a slice is going into the document.
    bool Appending() const { return appending_; }
    // What is still to come, from the line break that ends the last line in
    // the document; and its number of lines.
    QStringView Rest() const { return QStringView(text_).mid(from_); }
    qsizetype RestLines() const { return restLines_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeSlice();
    void Append(qsizetype lines);
    void End();

    QPlainTextEdit& editor_;
    QTimer timer_;
    QString text_;
    qsizetype from_ = 0;
    qsizetype restLines_ = 0;
    qsizetype sliceLines_ = 0;
    bool appending_ = false;
};

}  // namespace edsac
