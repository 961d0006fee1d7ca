// The teleprinter's paper as the machine window shows it: a read-only,
// fixed-pitch text view. It follows the paper, redrawing only the lines
// that changed; a click in it never moves where the teleprinter prints.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace edsac {

struct TeleprinterPaper;

class OutputPane : public QPlainTextEdit {
public:
    explicit OutputPane(QWidget* parent);
    // However much was printed since the last sync.
    void Sync(const TeleprinterPaper& paper);
    void SetFontSize(int pointSize);

private:
    void Rebuild(const TeleprinterPaper& paper);
    void ReplaceLine(int index, const std::u32string& text);
    void AppendLine(const std::u32string& text);

    std::vector<std::u32string> shown_;
};

}  // namespace edsac
