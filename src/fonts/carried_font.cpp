/*
 * Adds the built-in monospaced font once and remembers the family name Qt gives for it.
 */
#include "fonts/carried_font.h"

#include <QFontDatabase>
#include <QStringList>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCarriedFontResource() { Q_INIT_RESOURCE(carried_font); }

namespace edsac {

QString CarriedMonospacedFamily() {
    static const QString family = [] {
        RegisterCarriedFontResource();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
        // A failed addition gives id -1, for which Qt lists no families, so the result is empty.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

}  // namespace edsac
