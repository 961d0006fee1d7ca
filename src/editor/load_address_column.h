// The load addresses beside a tape's lines, as an assembler listing shows
// them: a gutter column of the program editor, filled from the tape check.
// The labels follow the lines when lines are added or taken away, until
// the next check brings them up to date.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

#include "editor/program_editor.h"

namespace edsac {

class LoadAddressColumn final : public GutterColumn {
public:
    // labels: one a line from the first; an empty one for a line that
    // loads nothing. The font is the one the labels are painted in.
    void SetLabels(QVector<QString> labels, const QFont& font);
    // The same labels in another font (the editor's, when it changes).
    void SetFont(const QFont& font);
    // `delta` lines were added (or, negative, taken away) after `line`.
    void LinesMoved(int line, int delta);
    QString Label(int line) const;

    int Width() const override { return width_; }
    void Paint(QPainter& painter, const QTextBlock& block, const QRectF& cell) const override;

private:
    QVector<QString> labels_;
    QFont font_;
    int width_ = 0;
    // The address stands right-aligned, what follows it (θ+n) left-aligned
    // after a space, so that both read down the column.
    int addressWidth_ = 0;
};

}  // namespace edsac
