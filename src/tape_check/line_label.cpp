/*
 * Turns the words loaded from a tape line into display text: a compact label built from the
 * addresses, and a hint with one block per word. Both take the θ part from the same helper, and
 * nothing is kept between calls.
 */
#include "tape_check/line_label.h"

#include "core/word_text.h"
#include "tape_check/order_meaning.h"

namespace edsac {

namespace {

// An offset of 0 still shows as "θ+0"; only a negative one becomes empty text, which both callers
// test to leave out their separators.
std::string Theta(const LoadedWord& word) {
    const int offset = word.ThetaOffset();
    return offset < 0 ? std::string() : "θ+" + std::to_string(offset);
}

// Compares neighbours in the order given, so 65, 64 or a repeated cell breaks the run.
bool OneRun(std::span<const LoadedWord> words) {
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i].address != words[i - 1].address + 1) return false;
    return true;
}

}  // namespace

std::string LineLabel(std::span<const LoadedWord> words) {
    if (words.empty()) return {};
    std::string label = std::to_string(words.front().address);
    if (words.size() > 1) label += OneRun(words) ? "–" + std::to_string(words.back().address) : "…";
    const std::string theta = Theta(words.front());
    if (!theta.empty()) label += " " + theta;
    return label;
}

std::string WordHint(const LoadedWord& word, int initialOrders) {
    const std::string theta = Theta(word);
    std::string hint = "Loads " + std::to_string(word.address) + (theta.empty() ? "" : " (" + theta + ")") + ": " +
                       OrderText(word.word, initialOrders) + "\n";
    hint += OrderMeaning(word.word) + "\n";
    hint += "as a number: " + IntegerText(word.word) + " = " + FractionText(word.word, 0, 0, 0, kShortFractionDigits);
    return hint;
}

std::string LineHint(std::span<const LoadedWord> words, int initialOrders) {
    std::string hint;
    for (const LoadedWord& word : words) {
        if (!hint.empty()) hint += "\n\n";
        hint += WordHint(word, initialOrders);
    }
    return hint;
}

}  // namespace edsac
