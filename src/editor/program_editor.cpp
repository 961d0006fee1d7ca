#include "editor/program_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

#include "editor/gutter_marks.h"
#include "editor/tail_loader.h"
#include "editor/text_search.h"
#include "fonts/tape_font.h"

namespace edsac {

namespace {

// Block user states; a new block starts at -1, which is None.
constexpr int kChangedState = 1;
constexpr int kSavedState = 2;

const QColor kChangedColour(252, 233, 0);
const QColor kSavedColour(0, 128, 0);
const QColor kGutterColour(240, 240, 240);
const QColor kNumberColour(128, 128, 128);
const QColor kStopLineColour(255, 220, 220);
const QColor kStopCharacterColour(240, 120, 120);

constexpr int kNumberLeftPad = 4;
constexpr int kNumberRightPad = 4;
constexpr int kBarWidth = 4;

int DigitsFor(int lines) {
    int digits = 1;
    for (int n = lines; n >= 10; n /= 10) ++digits;
    return std::max(2, digits);
}

// The keys that the main window's commands may own: Ctrl with or without
// Shift, Delete, and the function keys. Left to the focus widget they would
// never reach the menus; the editor still gets them when no command does.
bool MenusComeFirst(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return true;
    if (key.key() == Qt::Key_Delete && mods == Qt::NoModifier) return true;
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F10;
}

}  // namespace

class ProgramEditor::Gutter final : public QWidget {
    Q_OBJECT

public:
    explicit Gutter(ProgramEditor& editor) : QWidget(&editor), editor_(editor) {}

protected:
    void paintEvent(QPaintEvent* e) override { editor_.PaintGutter(e); }

private:
    ProgramEditor& editor_;
};

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new Gutter(*this)), tail_(new TailLoader(*this)) {
    gutter_->setObjectName(QStringLiteral("gutter"));
    marks_ = new GutterMarks(*this);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) { GutterFollows(rect, dy); });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { MarkChanged(position, charsAdded); });
    connect(document(), &QTextDocument::contentsChanged, this, [this] { ClearTapeStop(); });
    UpdateGutterWidth();
}

// The loader watches the whole application's events; it must stop before
// the editor it asks about is half taken apart, not when Qt deletes the
// children after the editor's own parts have gone.
// The gutter's marks likewise: a window closing as it goes sends events
// to their filter after this editor's own parts have gone.
ProgramEditor::~ProgramEditor() {
    tail_->Cancel();
    viewport()->removeEventFilter(marks_);
    gutter_->removeEventFilter(marks_);
}

void ProgramEditor::SetEditorFont(const QString& family, int pointSize) {
    QFont font = TapeFont(family, pointSize);
    font.setUnderline(underline_);
    setFont(font);
}

void ProgramEditor::SetUnderline(bool on) {
    underline_ = on;
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void ProgramEditor::LoadText(const QString& text) {
    tail_->Cancel();
    const qsizetype atOnce = TailLoader::EndOfLines(text, kLinesAtOnce);
    loading_ = true;
    setPlainText(atOnce < text.size() ? text.left(atOnce) : text);
    loading_ = false;
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
    tail_->Start(text, atOnce);
    UpdateGutterWidth();
    gutter_->update();
}

bool ProgramEditor::Loading() const { return tail_->Active(); }

void ProgramEditor::FinishLoading() { tail_->Finish(); }

void ProgramEditor::MarkSaved() {
    document()->setModified(false);
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        if (b.userState() == kChangedState) b.setUserState(kSavedState);
    gutter_->update();
}

// The document keeps its lines apart with paragraph separators, which no
// line can hold: a separator in a text given to it starts a new line.
QString ProgramEditor::Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (tail_->Active()) text += tail_->Rest();
    return text;
}

bool ProgramEditor::Modified() const { return document()->isModified(); }

ProgramEditor::LineMark ProgramEditor::MarkOfLine(int line) const {
    switch (document()->findBlockByNumber(line).userState()) {
        case kChangedState: return LineMark::Changed;
        case kSavedState: return LineMark::Saved;
        default: return LineMark::None;
    }
}

// Wide enough for the whole text from the start, so that the gutter does
// not widen while a long text is coming in.
int ProgramEditor::GutterWidth() const {
    const int digits = DigitsFor(blockCount() + static_cast<int>(tail_->RestLines()));
    return marks_->StripWidth() + kNumberLeftPad + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits +
           kNumberRightPad + ColumnWidth() + kBarWidth;
}

void ProgramEditor::SetGutterColumn(const GutterColumn* column) {
    column_ = column;
    ColumnChanged();
}

void ProgramEditor::ColumnChanged() {
    if (gutter_->width() != GutterWidth())
        UpdateGutterWidth();
    else
        gutter_->update();
}

int ProgramEditor::ColumnWidth() const { return column_ ? column_->Width() : 0; }

// Every block from the one where the change starts to the one where the
// inserted text ends was touched: new lines, and both halves of a split one.
void ProgramEditor::MarkChanged(int position, int charsAdded) {
    if (loading_ || tail_->Appending()) return;
    QTextBlock block = document()->findBlock(position);
    QTextBlock last = document()->findBlock(position + charsAdded);
    if (!last.isValid()) last = document()->lastBlock();
    for (; block.isValid(); block = block.next()) {
        block.setUserState(kChangedState);
        if (block == last) break;
    }
}

// Every paste comes here: a key, the Paste command, the middle button and a
// drop. Qt 6.4 reads the first format offered without asking whether there
// is one, and a clipboard or selection that no program owns offers none:
// only text that is there is taken.
bool ProgramEditor::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void ProgramEditor::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source) || source->text().isEmpty()) return;
    QPlainTextEdit::insertFromMimeData(source);
}

bool ProgramEditor::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && MenusComeFirst(*static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return false;
    }
    return QPlainTextEdit::event(e);
}

void ProgramEditor::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) UpdateGutterWidth();
}

void ProgramEditor::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    PlaceGutter();
}

void ProgramEditor::UpdateGutterWidth() {
    setViewportMargins(GutterWidth(), 0, 0, 0);
    PlaceGutter();
}

void ProgramEditor::PlaceGutter() {
    const QRect r = contentsRect();
    gutter_->setGeometry(r.left(), r.top(), GutterWidth(), r.height());
}

// The gutter scrolls and repaints with the text beside it.
void ProgramEditor::GutterFollows(const QRect& rect, int dy) {
    if (dy != 0)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

// Only the blocks in the region being painted are visited, so the cost does
// not grow with the length of the tape.
void ProgramEditor::PaintGutter(QPaintEvent* e) {
    QPainter painter(gutter_);
    painter.fillRect(e->rect(), kGutterColour);
    QFont numbers = font();
    numbers.setUnderline(false);
    painter.setFont(numbers);
    painter.setPen(kNumberColour);
    const int barLeft = gutter_->width() - kBarWidth;
    const int columnLeft = barLeft - ColumnWidth();
    const int lineHeight = fontMetrics().height();

    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= e->rect().bottom()) {
        const qreal height = blockBoundingRect(block).height();
        if (block.isVisible() && top + height >= e->rect().top()) {
            marks_->PaintLine(painter, block, QRectF(0, top, marks_->StripWidth(), height));
            painter.drawText(QRectF(0, top, columnLeft - kNumberRightPad, lineHeight), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
            if (column_) column_->Paint(painter, block, QRectF(columnLeft, top, ColumnWidth(), lineHeight));
            if (block.userState() == kChangedState || block.userState() == kSavedState) {
                const QColor& bar = block.userState() == kChangedState ? kChangedColour : kSavedColour;
                painter.fillRect(QRectF(barLeft, top, kBarWidth, height), bar);
            }
        }
        block = block.next();
        top += height;
    }
}

bool ProgramEditor::Find(const QString& what, bool forward) {
    return Find(what, forward, SearchOptions{false, false}).Found();
}

TextMatch ProgramEditor::Find(const QString& what, bool forward, const SearchOptions& options) {
    if (what.isEmpty()) return {};
    FinishLoading();
    const QTextCursor selection = textCursor();
    const int from = forward ? selection.selectionEnd() : selection.selectionStart();
    const TextMatch match = FindText(*document(), what, from, forward, options);
    if (match.Found()) SelectMatch(match.start, match.length, forward);
    return match;
}

void ProgramEditor::MarkTapeStop(int position) {
    FinishLoading();
    QTextCursor caret(document());
    caret.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(caret);
    ensureCursorVisible();
    tapeStopLine_ = caret.blockNumber();

    QTextEdit::ExtraSelection line;
    line.format.setBackground(kStopLineColour);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = caret;
    QTextEdit::ExtraSelection character;
    character.format.setBackground(kStopCharacterColour);
    character.cursor = caret;
    // The end of the tape has no character to mark, only its line.
    if (!caret.atBlockEnd()) character.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    tapeStop_ = {line, character};
    MarksChanged();
}

void ProgramEditor::ClearTapeStop() {
    if (tapeStopLine_ < 0) return;
    tapeStopLine_ = -1;
    tapeStop_.clear();
    MarksChanged();
}

QWidget* ProgramEditor::GutterWidget() const { return gutter_; }

void ProgramEditor::MarksChanged() {
    setExtraSelections(marks_->Selections() + tapeStop_);
    gutter_->update();
}

void ProgramEditor::SelectMatch(int start, int length, bool caretAtEnd) {
    QTextCursor cursor(document());
    cursor.setPosition(caretAtEnd ? start : start + length);
    cursor.setPosition(caretAtEnd ? start + length : start, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace edsac

#include "program_editor.moc"
