// The teleprinter's paper as the machine window shows it: a read-only,
// fixed-pitch text view. It follows the paper, redrawing only the lines
// that changed; a click in it never moves where the teleprinter prints.
// It holds no copy of the paper beyond its document, which keeps what the
// paper keeps: as lines are torn off the top of the paper they go from the
// pane too, and a first line tells how many went.
#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <string>

namespace edsac {

struct TeleprinterPaper;

class OutputPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit OutputPane(QWidget* parent);
    // However much was printed, or dropped, since the last sync.
    void Sync(const TeleprinterPaper& paper);
    void SetFontSize(int pointSize);

private:
    void Rebuild(const TeleprinterPaper& paper);
    int NoticeLines() const { return first_ > 0 ? 1 : 0; }
    void ReplaceBlock(int number, const std::u32string& text);
    void RemoveBlocks(int from, int count);
    void InsertFirstBlock(const std::u32string& text);
    void AppendBlock(const std::u32string& text);

    // The paper's lines shown, numbered since the last discard: first_ up
    // to first_ + count_ - 1, below the notice line when first_ > 0.
    std::uint64_t first_ = 0;
    std::uint64_t count_ = 1;
    // The last of them, the only one the teleprinter can still change.
    std::u32string last_;
};

}  // namespace edsac
