/*
 * Reads the tape colours out of the settings as QColors and writes a QColor back as text. Both
 * readers go through OptionColour, which tries the stored string first and takes the option
 * table's default when that string yields no valid colour.
 */
#include "editor/tape_colours.h"

#include <QRegularExpression>

#include "options/option_table.h"

namespace edsac {

namespace {

QColor FromText(std::string_view text) {
    // QColor by itself also accepts names such as "red" and short forms such as "#f00"; the
    // pattern turns these down, and the invalid QColor returned sends OptionColour to the default.
    static const QRegularExpression kHex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return kHex.match(s).hasMatch() ? QColor(s) : QColor();
}

}  // namespace

QColor OptionColour(const Settings& settings, ColourField field) {
    const QColor stored = FromText(settings.*field);
    if (stored.isValid()) return stored;
    return FromText(std::get<std::string_view>(OptionRowOf(field).preference));
}

std::string ColourText(const QColor& colour) { return colour.name(QColor::HexRgb).toStdString(); }

TapeColours TapeColoursOf(const Settings& settings) {
    TapeColours colours;
    for (const TapeColourPart& part : kTapeColourParts) colours.*part.colour = OptionColour(settings, part.field);
    return colours;
}

}  // namespace edsac
