#include "editor/gutter_marks.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "editor/program_editor.h"

namespace edsac {

namespace {

const QColor kBreakpointRed(0xd0, 0x20, 0x20);
// The store view's colour for the next order: the same order, seen from
// the tape.
const QColor kRunningColour(0xff, 0xf4, 0xb0);
const QColor kRunningWordColour(0xff, 0xe0, 0x50);
const QColor kChangedColour(0xff, 0xd0, 0xa0);
const QColor kChangedWordColour(0xff, 0x98, 0x40);
constexpr int kHeatWidth = 4;

// From a pale orange for a line that ran a little to a deep red for the
// heaviest.
QColor HeatColour(int level) {
    const double t = static_cast<double>(level) / GutterMarks::kHeatLevels;
    return QColor::fromRgbF(1.0, static_cast<float>(0.85 - 0.75 * t), static_cast<float>(0.6 - 0.6 * t));
}

}  // namespace

GutterMarks::GutterMarks(ProgramEditor& editor) : QObject(&editor), editor_(editor) {
    connect(editor.document(), &QTextDocument::contentsChanged, this, [this] { Follow(); });
    editor.viewport()->installEventFilter(this);
    editor.GutterWidget()->installEventFilter(this);
}

QColor GutterMarks::RunningColour() { return kRunningColour; }
QColor GutterMarks::ChangedColour() { return kChangedColour; }

int GutterMarks::StripWidth() const { return kHeatWidth + editor_.fontMetrics().height(); }

void GutterMarks::PaintLine(QPainter& painter, const QTextBlock& block, const QRectF& strip) const {
    const int line = block.blockNumber();
    const int heat = HeatLevel(line);
    if (heat > 0) painter.fillRect(QRectF(strip.left(), strip.top(), kHeatWidth, strip.height()), HeatColour(heat));
    if (!HasBreakpoint(line)) return;
    const bool off = BreakpointOff(line);
    const qreal size = std::min(strip.width() - kHeatWidth, qreal(editor_.fontMetrics().height())) * 0.7;
    const QRectF dot(strip.left() + kHeatWidth + (strip.width() - kHeatWidth - size) / 2,
                     strip.top() + (std::min(strip.height(), qreal(editor_.fontMetrics().height())) - size) / 2, size,
                     size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (off) {
        painter.setPen(QPen(kBreakpointRed, std::max<qreal>(1.0, size / 6)));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBreakpointRed);
    }
    painter.drawEllipse(dot);
    painter.restore();
}

std::vector<int> GutterMarks::BreakpointLines() const { return lines_; }

bool GutterMarks::HasBreakpoint(int line) const { return std::binary_search(lines_.begin(), lines_.end(), line); }

void GutterMarks::Place(Anchor& anchor, int line) {
    const QTextBlock block = editor_.document()->findBlockByNumber(line);
    anchor.start = QTextCursor(editor_.document());
    anchor.start.setPosition(block.position());
    anchor.end = QTextCursor(editor_.document());
    anchor.end.setPosition(block.position() + block.length() - 1);
    anchor.line = line;
}

void GutterMarks::SetBreakpointLines(const std::vector<int>& lines, const std::vector<int>& off) {
    off_ = off;
    std::sort(off_.begin(), off_.end());
    std::vector<Anchor> kept;
    std::vector<int> now;
    for (int line : lines) {
        if (line < 0 || line >= editor_.document()->blockCount()) continue;
        if (std::find(now.begin(), now.end(), line) != now.end()) continue;
        const auto found = std::find_if(anchors_.begin(), anchors_.end(),
                                        [line](const Anchor& a) { return a.start.blockNumber() == line; });
        Anchor anchor;
        if (found != anchors_.end()) {
            anchor = *found;
            anchor.line = line;
        } else {
            Place(anchor, line);
        }
        kept.push_back(anchor);
        now.push_back(line);
    }
    anchors_ = std::move(kept);
    std::sort(now.begin(), now.end());
    lines_ = std::move(now);
    editor_.MarksChanged();
}

// After every edit: the cursors have moved with the text. A line whose
// start and end met has lost all its text. Text typed at the line's start
// goes before the start, which stays with the line's own text, so that a
// line break typed after it (a comment typed above, a key at a time)
// carries the line down; the end is put back at the end of the line the
// start is on now, so that the line split keeps the dot on its first part.
void GutterMarks::PlaceEnd(Anchor& anchor) {
    const QTextBlock block = anchor.start.block();
    anchor.end.setPosition(block.position() + block.length() - 1);
}

void GutterMarks::Follow() {
    if (anchors_.empty()) return;
    std::vector<Anchor> kept;
    std::vector<int> now;
    std::vector<LineMove> moves;
    for (Anchor& anchor : anchors_) {
        const int was = anchor.line;
        const int line = anchor.start.block().blockNumber();
        if (anchor.start.position() >= anchor.end.position() || std::find(now.begin(), now.end(), line) != now.end()) {
            moves.push_back({was, -1});
            continue;
        }
        PlaceEnd(anchor);
        anchor.line = line;
        if (line != was) moves.push_back({was, line});
        kept.push_back(anchor);
        now.push_back(line);
    }
    anchors_ = std::move(kept);
    std::sort(now.begin(), now.end());
    if (now == lines_) return;
    lines_ = std::move(now);
    for (int& line : off_)
        for (const LineMove& move : moves)
            if (move.from == line) {
                line = move.to;
                break;
            }
    std::erase(off_, -1);
    std::sort(off_.begin(), off_.end());
    editor_.MarksChanged();
    emit breakpointsMoved(moves);
}

void GutterMarks::SetHeat(std::map<int, std::uint64_t> counts) {
    heat_ = std::move(counts);
    hottest_ = 0;
    for (const auto& [line, orders] : heat_) hottest_ = std::max(hottest_, orders);
    editor_.MarksChanged();
}

int GutterMarks::HeatLevel(int line) const {
    const auto it = heat_.find(line);
    if (it == heat_.end() || it->second == 0 || hottest_ == 0) return 0;
    // On the logarithm of the count: a loop within a loop stands out from
    // the loop about it, and that from the lines obeyed once, where a
    // straight share of the heaviest would leave all but the innermost
    // loop at the palest mark. Rounded up, so that a line that ran at all
    // shows.
    const double share = std::log1p(static_cast<double>(it->second)) / std::log1p(static_cast<double>(hottest_));
    return std::clamp(static_cast<int>(std::ceil(share * kHeatLevels - 1e-9)), 1, kHeatLevels);
}

void GutterMarks::ShowRunningLine(int line, int first, int last, bool changed, const QString& hint) {
    const QTextBlock block = editor_.document()->findBlockByNumber(line);
    if (!block.isValid()) {
        ClearRunningLine();
        return;
    }
    runningLine_ = line;
    runningChanged_ = changed;
    runningHint_ = hint;
    QTextEdit::ExtraSelection whole;
    whole.format.setBackground(changed ? kChangedColour : kRunningColour);
    whole.format.setProperty(QTextFormat::FullWidthSelection, true);
    whole.cursor = QTextCursor(block);
    selections_ = {whole};
    const int length = block.length() - 1;
    if (first >= 0 && first < length) {
        QTextEdit::ExtraSelection word;
        word.format.setBackground(changed ? kChangedWordColour : kRunningWordColour);
        word.cursor = QTextCursor(block);
        word.cursor.setPosition(block.position() + first);
        word.cursor.setPosition(block.position() + std::min(std::max(last, first) + 1, length),
                                QTextCursor::KeepAnchor);
        selections_ << word;
    }
    editor_.MarksChanged();
    QTextCursor caret(block);
    editor_.setTextCursor(caret);
    editor_.ensureCursorVisible();
}

void GutterMarks::ClearRunningLine() {
    if (runningLine_ < 0 && selections_.isEmpty()) return;
    runningLine_ = -1;
    runningChanged_ = false;
    runningHint_.clear();
    selections_.clear();
    editor_.MarksChanged();
}

int GutterMarks::LineAtY(int y) const {
    const QTextCursor at = editor_.cursorForPosition(QPoint(0, y));
    const QRect rect = editor_.cursorRect(at);
    if (y < rect.top() || y > rect.bottom()) return -1;
    return at.blockNumber();
}

QString GutterMarks::GutterHint(int line) const {
    QString hint = !HasBreakpoint(line) ? QStringLiteral("Click: breakpoint on this line")
                   : BreakpointOff(line)
                       ? QStringLiteral("Breakpoint turned off: right-click to turn it on, click to take it off")
                       : QStringLiteral("Breakpoint: click to take it off, right-click to turn it off");
    const auto it = heat_.find(line);
    if (it != heat_.end() && it->second > 0) hint += QStringLiteral("\n%1 orders obeyed on this line").arg(it->second);
    return hint;
}

QString GutterMarks::HintAt(const QObject* watched, const QPoint& pos) const {
    const int line = LineAtY(pos.y());
    if (line < 0) return {};
    if (watched == editor_.GutterWidget()) return pos.x() < StripWidth() ? GutterHint(line) : QString();
    if (watched == editor_.viewport() && line == runningLine_) return runningHint_;
    return {};
}

// The gutter's clicks and hints, and the running line's hint over the text.
bool GutterMarks::eventFilter(QObject* watched, QEvent* event) {
    QWidget* gutter = editor_.GutterWidget();
    if (watched == gutter && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->position().x() >= StripWidth()) return false;
        const int line = LineAtY(static_cast<int>(mouse->position().y()));
        if (mouse->button() == Qt::RightButton && line >= 0 && HasBreakpoint(line)) {
            emit enableToggleRequested(line);
            return true;
        }
        if (mouse->button() != Qt::LeftButton) return false;
        if (line < 0 || editor_.document()->findBlockByNumber(line).text().trimmed().isEmpty()) return true;
        emit toggleRequested(line);
        return true;
    }
    if (event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = HintAt(watched, help->pos());
    if (hint.isEmpty()) return false;
    QToolTip::showText(help->globalPos(), hint, static_cast<QWidget*>(watched));
    return true;
}

}  // namespace edsac
