/*
 * Draws the error mark, a tint and a red wave, on a see-through widget laid over the editor's
 * viewport. Show keeps a text cursor rather than a rectangle, and MarkRect works out the pixels
 * from it at each call, so painting and hit tests follow scrolling and edits alike.
 */
#include "editor/tape_error_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace edsac {

namespace {
const QColor kMarkColour(220, 0, 0);
const QColor kTint(255, 0, 0, 56);
}  // namespace

TapeErrorMark::TapeErrorMark(QPlainTextEdit& editor) : QWidget(editor.viewport()), editor_(editor) {
    setObjectName(QStringLiteral("tapeErrorMark"));
    // Mouse and tooltip events reach the viewport beneath, which is where EditorTapeCheck's filter
    // expects them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(editor.viewport()->rect());
    editor.viewport()->installEventFilter(this);
    // Scrolling moves the viewport's children with its pixels: the layer is
    // put back over the whole viewport.
    connect(&editor, &QPlainTextEdit::updateRequest, this, [this] {
        setGeometry(editor_.viewport()->rect());
        if (Shown()) update();
    });
    hide();
}

void TapeErrorMark::Show(const QTextCursor& place) {
    place_ = place;
    place_.clearSelection();
    show();
    raise();
    update();
}

void TapeErrorMark::Hide() {
    place_ = QTextCursor();
    hide();
}

QRect TapeErrorMark::MarkRect() const {
    if (!Shown()) return {};
    const QRect at = editor_.cursorRect(place_);
    QTextCursor next = place_;
    // This width stands when the place is at the end of its line: there is no character to
    // measure, and stepping on would land in the next line.
    int width = editor_.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    if (!next.atBlockEnd() && next.movePosition(QTextCursor::NextCharacter))
        width = std::max(editor_.cursorRect(next).left() - at.left(), 2);
    return QRect(at.left(), at.top(), width, at.height());
}

void TapeErrorMark::paintEvent(QPaintEvent*) {
    if (!Shown()) return;
    const QRect r = MarkRect();
    QPainter painter(this);
    painter.fillRect(r, kTint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColour, 2));
    // A wave two pixels high along the bottom of the character.
    const qreal y = r.bottom() - 1.5;
    QPainterPath wave(QPointF(r.left(), y));
    // For a left edge of 10 and a width of 8, the points fall at x = 12, 14, 16 and 18,
    // alternately above and below y.
    for (int x = r.left() + 2, up = 1; x <= r.right() + 1; x += 2, up = -up) wave.lineTo(QPointF(x, y - 1.5 * up));
    painter.drawPath(wave);
}

bool TapeErrorMark::eventFilter(QObject* watched, QEvent* e) {
    // The event is only observed and then passed on, so the viewport still handles its own resize.
    if (watched == editor_.viewport() && e->type() == QEvent::Resize) setGeometry(editor_.viewport()->rect());
    return QWidget::eventFilter(watched, e);
}

}  // namespace edsac
