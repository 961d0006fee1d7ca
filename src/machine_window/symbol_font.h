// The dial's circled digits need the symbol font "Wingdings"; without it the
// dial falls back to plain digits in the default font.
#pragma once

#include <QStringList>

namespace edsac {

inline constexpr char kSymbolFontName[] = "Wingdings";

// True unless one of the names equals "Wingdings" exactly, case included.
bool SymbolFontMissing(const QStringList& installedFamilies);

// The same over the fonts installed on this system; needs a GUI application.
bool SymbolFontMissing();

}  // namespace edsac
