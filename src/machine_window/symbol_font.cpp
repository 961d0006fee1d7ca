/*
 * Looks for the symbol font by its exact name, in a given list or among the installed families.
 */
#include "machine_window/symbol_font.h"

#include <QFontDatabase>

namespace edsac {

bool SymbolFontMissing(const QStringList& installedFamilies) {
    return !installedFamilies.contains(QLatin1String(kSymbolFontName), Qt::CaseSensitive);
}

bool SymbolFontMissing() { return SymbolFontMissing(QFontDatabase::families()); }

}  // namespace edsac
