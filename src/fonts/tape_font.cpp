/*
 * Chooses a font for tape text by measuring candidates. TapeFont settles the size and the list of
 * families, and FirstMonospaced tries them in turn with IsMonospaced.
 */
#include "fonts/tape_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include "fonts/carried_font.h"

namespace edsac {

namespace {

// Where a desktop's fixed font is not monospaced, one of these often is.
const QStringList kCommonMonospaced = {
    QStringLiteral("DejaVu Sans Mono"),
    QStringLiteral("Liberation Mono"),
    QStringLiteral("Noto Sans Mono"),
};

constexpr int kLastResortPoints = 9;

}  // namespace

bool IsMonospaced(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('i'));
    // An advance of 0 is refused, since a face without usable glyphs would otherwise pass with
    // three equal widths.
    return advance > 0 && metrics.horizontalAdvance(QLatin1Char('W')) == advance &&
           metrics.horizontalAdvance(QLatin1Char('0')) == advance;
}

QFont FirstMonospaced(const QStringList& families, int pointSize) {
    for (const QString& family : families) {
        if (family.isEmpty()) continue;
        QFont font(family);
        font.setPointSize(pointSize);
        if (IsMonospaced(font)) return font;
    }
    // The carried face is returned without being measured.
    QFont carried(CarriedMonospacedFamily());
    carried.setPointSize(pointSize);
    return carried;
}

QFont TapeFont(const QString& family, int pointSize) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1, hence the fallback.
    if (pointSize <= 0) pointSize = desktop.pointSize() > 0 ? desktop.pointSize() : kLastResortPoints;
    return FirstMonospaced(QStringList{family, desktop.family()} + kCommonMonospaced, pointSize);
}

}  // namespace edsac
