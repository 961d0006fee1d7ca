// The five-hole code that tape and teleprinter share: 32 codes, each with a
// tape symbol and a character in each of the teleprinter's two shifts. The
// tape reader reads the symbols, the teleprinter prints the characters, and
// orders are written and read with the symbols as their letters.
#pragma once

namespace edsac {

enum class TeleprinterShift { Letters, Figures };

// The tape symbol of each code: what the tape reader reads as the code, the
// letter of the order with that function code, and what literal output
// prints.
inline constexpr char kLiteralCodeTable[] = "PQWERTYUIOJ#SZK*.F@D!HNM&LXGABCV";
static_assert(sizeof kLiteralCodeTable == 33);

// The codes the teleprinter obeys rather than prints. The bell rings in
// figure shift only; in letter shift its code prints J.
namespace tape_code {
inline constexpr int kBell = 10;
inline constexpr int kFigureShift = 11;
inline constexpr int kLetterShift = 15;
inline constexpr int kBlank = 16;
inline constexpr int kCarriageReturn = 18;
inline constexpr int kSpace = 20;
inline constexpr int kLineFeed = 24;
}  // namespace tape_code

namespace detail {
// Codes that print nothing in a shift hold 0 here.
inline constexpr char32_t kLetters[32] = {U'P', U'Q', U'W', U'E', U'R', U'T', U'Y', U'U', U'I', U'O', U'J',
                                          0,    U'S', U'Z', U'K', 0,    0,    U'F', 0,    U'D', U' ', U'H',
                                          U'N', U'M', 0,    U'L', U'X', U'G', U'A', U'B', U'C', U'V'};
inline constexpr char32_t kFigures[32] = {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', 0,
                                          0,    U'"', U'+', U'(', 0,    0,    U'$', 0,    U';', U' ', U'\u00a3',
                                          U',', U'.', 0,    U')', U'/', U'#', U'-', U'?', U':', U'='};
}  // namespace detail

// The character a printable code gives in a shift (0 for codes that print
// nothing there).
constexpr char32_t OutputCharacter(int code, TeleprinterShift shift) {
    return shift == TeleprinterShift::Letters ? detail::kLetters[code & 31] : detail::kFigures[code & 31];
}

}  // namespace edsac
