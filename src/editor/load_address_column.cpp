/*
 * Paints one label a line in two parts, so that addresses share a right edge and what follows them
 * starts there. SetFont measures the labels for both widths, which Paint relies on; LinesMoved
 * shifts labels without measuring again.
 */
#include "editor/load_address_column.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace edsac {

namespace {

const QColor kAddressColour(30, 80, 160);
constexpr int kPad = 6;

// "67 θ+3" -> "67" and "θ+3".
std::pair<QString, QString> Parts(const QString& label) {
    const qsizetype space = label.indexOf(QLatin1Char(' '));
    if (space < 0) return {label, QString()};
    return {label.left(space), label.mid(space + 1)};
}

}  // namespace

void LoadAddressColumn::SetLabels(QVector<QString> labels, const QFont& font) {
    labels_ = std::move(labels);
    SetFont(font);
}

void LoadAddressColumn::SetFont(const QFont& font) {
    font_ = font;
    font_.setUnderline(false);
    const QFontMetrics metrics(font_);
    int widestAddress = 0;
    int widestRest = 0;
    for (const QString& label : labels_) {
        if (label.isEmpty()) continue;
        const auto [address, rest] = Parts(label);
        widestAddress = std::max(widestAddress, metrics.horizontalAdvance(address));
        if (!rest.isEmpty()) widestRest = std::max(widestRest, metrics.horizontalAdvance(QLatin1Char(' ') + rest));
    }
    addressWidth_ = widestAddress;
    // With no address to show the padding goes too, which hides the column. Widths of 20 and 25
    // give 20 + 25 + 12 = 57.
    width_ = widestAddress == 0 ? 0 : widestAddress + widestRest + 2 * kPad;
}

void LoadAddressColumn::LinesMoved(int line, int delta) {
    const int at = line + 1;
    if (at < 0 || at > labels_.size() || delta == 0) return;
    if (delta > 0)
        labels_.insert(at, delta, QString());
    else
        labels_.remove(at, std::min<qsizetype>(-delta, labels_.size() - at));
}

QString LoadAddressColumn::Label(int line) const {
    // The list may be shorter than the text; lines past its end have no label.
    return line >= 0 && line < labels_.size() ? labels_[line] : QString();
}

void LoadAddressColumn::Paint(QPainter& painter, const QTextBlock& block, const QRectF& cell) const {
    const QString label = Label(block.blockNumber());
    if (label.isEmpty()) return;
    // The gutter sets its font and pen once for all its line numbers, so they must be put back.
    painter.save();
    painter.setFont(font_);
    painter.setPen(kAddressColour);
    const auto [address, rest] = Parts(label);
    const QRectF addressCell(cell.left() + kPad, cell.top(), addressWidth_, cell.height());
    painter.drawText(addressCell, Qt::AlignRight, address);
    if (!rest.isEmpty())
        painter.drawText(QRectF(addressCell.right(), cell.top(), cell.right() - addressCell.right(), cell.height()),
                         Qt::AlignLeft, QLatin1Char(' ') + rest);
    painter.restore();
}

}  // namespace edsac
