/*
 * Finds the next tape line that gives a word, checking the tape again only when its text or the
 * options differ from the last check.
 */
#include "session/tape_book.h"

#include <algorithm>

namespace edsac {

std::optional<int> TapeBook::WordLineAtOrAfter(ProgramId program, int line, const TapeCheckOptions& options) {
    std::string text = TapeText(program);
    if (text.empty()) return line;
    if (text != checkedText_ || !(options == checkedWith_)) {
        check_ = CheckTape(text, options);
        checkedText_ = std::move(text);
        checkedWith_ = options;
    }
    return edsac::WordLineAtOrAfter(check_, line);
}

std::optional<int> WordLineAtOrAfter(const TapeCheck& check, int line) {
    if (check.Failed() && line >= check.errorLine) return line;
    // The binary search needs the words in ascending line order.
    const auto word = std::lower_bound(check.words.begin(), check.words.end(), line,
                                       [](const LoadedWord& w, int l) { return w.line < l; });
    if (word != check.words.end()) return word->line;
    if (check.Failed()) return line;
    return std::nullopt;
}

}  // namespace edsac
