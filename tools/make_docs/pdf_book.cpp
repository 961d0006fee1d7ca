#include "pdf_book.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QHashFunctions>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "book_faces.h"

namespace edsac {

namespace {

// The faces the project carries (book_faces.h), each followed by the one
// that has the few signs it lacks; the PDF embeds them, so the reader needs
// none of them.
QStringList TextFaces() { return {LoadBookFaces().text, LoadBookFaces().symbols}; }
QStringList HeadingFaces() { return {LoadBookFaces().heading, LoadBookFaces().symbols}; }
QStringList CodeFaces() { return {LoadBookFaces().code, LoadBookFaces().symbols}; }
constexpr qreal kTextPoints = 10.5;
constexpr qreal kCodePoints = 8.8;

const QColor kCodeGround(0xf1, 0xf1, 0xee);
const QColor kRuleColour(0x88, 0x88, 0x88);
const QColor kTableHeadGround(0xe4, 0xe6, 0xea);

// A4 page, lengths in millimetres.
constexpr qreal kSideMargin = 22;
constexpr qreal kTopMargin = 24;
constexpr qreal kBottomMargin = 22;

const QString kContentsLine = QStringLiteral("<!-- contents -->");
const QString kContentsMark = QStringLiteral("CONTENTSMARKQX7");
const QString kNumberPlaceholder = QStringLiteral("000");

bool IsCodeBlock(const QTextBlock& block) {
    const QTextBlockFormat f = block.blockFormat();
    return f.hasProperty(QTextFormat::BlockCodeFence) || f.hasProperty(QTextFormat::BlockCodeLanguage);
}

void SetFace(QTextCharFormat& f, const QStringList& faces, qreal points) {
    f.setFontFamilies(faces);
    f.setFontPointSize(points);
}

// Every fragment of the block, given `change` on top of what it has. The
// fragments are listed first, since new formats may join or split them.
template <typename F>
void ChangeFragments(QTextDocument& doc, const QTextBlock& block, F change) {
    struct Piece {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        pieces.push_back({fragment.position(), fragment.position() + fragment.length(), fragment.charFormat()});
    }
    for (Piece& piece : pieces) {
        change(piece.format);
        QTextCursor c(&doc);
        c.setPosition(piece.from);
        c.setPosition(piece.to, QTextCursor::KeepAnchor);
        c.setCharFormat(piece.format);
    }
}

qreal HeadingPoints(int level) {
    static constexpr qreal kPoints[] = {0, 21, 15.5, 12.5, 11, 10.5, 10.5};
    return kPoints[std::clamp(level, 1, 6)];
}

void StyleHeading(QTextDocument& doc, const QTextBlock& block, bool first) {
    const int level = block.blockFormat().headingLevel();
    QTextCursor c(block);
    QTextBlockFormat bf = block.blockFormat();
    bf.setTopMargin(level <= 2 ? 6 : 12);
    bf.setBottomMargin(level <= 2 ? 10 : 4);
    if (level <= 2 && !first) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(bf);
    ChangeFragments(doc, block, [level](QTextCharFormat& f) {
        SetFace(f, HeadingFaces(), HeadingPoints(level));
        f.setFontWeight(QFont::Bold);
        f.clearProperty(QTextFormat::FontSizeAdjustment);
        f.setForeground(level <= 2 ? QColor(0x1d, 0x33, 0x57) : QColor(Qt::black));
    });
}

// The width the text runs in, and the advance of a Liberation Mono
// character, both in points.
constexpr qreal kBodyPoints = (210 - 2 * kSideMargin) * 72 / 25.4;
constexpr qreal kCodeAdvance = 0.6;
constexpr qreal kCodeInset = 8;  // left margin of a code block, in 96-dpi pixels
constexpr qreal kSmallestCodePoints = 7;

// Code comes at its usual size unless its widest line would not fit; then it
// is set smaller, down to a limit, and what still does not fit wraps.
qreal CodePoints(const QTextBlock& firstOfRun) {
    qsizetype widest = 0;
    for (QTextBlock b = firstOfRun; b.isValid() && IsCodeBlock(b); b = b.next())
        widest = std::max(widest, b.text().size());
    const qreal room = kBodyPoints - kCodeInset * 72 / 96 - 2;
    if (widest == 0 || widest * kCodeAdvance * kCodePoints <= room) return kCodePoints;
    return std::max(kSmallestCodePoints, std::floor(room / (widest * kCodeAdvance) * 10) / 10);
}

void StyleCodeBlock(QTextDocument& doc, const QTextBlock& block, qreal points) {
    QTextCursor c(block);
    QTextBlockFormat bf = block.blockFormat();
    const bool firstOfRun = !IsCodeBlock(block.previous());
    const bool lastOfRun = !IsCodeBlock(block.next());
    bf.setBackground(kCodeGround);
    bf.setLeftMargin(kCodeInset);
    bf.setTopMargin(firstOfRun ? 4 : 0);
    bf.setBottomMargin(lastOfRun ? 8 : 0);
    bf.setNonBreakableLines(false);
    c.setBlockFormat(bf);
    ChangeFragments(doc, block, [points](QTextCharFormat& f) {
        SetFace(f, CodeFaces(), points);
        f.setFontFixedPitch(true);
    });
}

void StyleText(QTextDocument& doc, const QTextBlock& block) {
    ChangeFragments(doc, block, [](QTextCharFormat& f) {
        // Inline code comes marked fixed-pitch from the Markdown reader.
        if (f.fontFixedPitch())
            SetFace(f, CodeFaces(), kCodePoints + 0.5);
        else
            f.setFontFamilies(TextFaces());
    });
}

// The Markdown reader starts a table's first cell with an empty line.
void DropEmptyFirstLine(QTextTable* table) {
    const QTextTableCell cell = table->cellAt(0, 0);
    const QTextBlock first = cell.firstCursorPosition().block();
    if (!first.text().isEmpty() || cell.lastCursorPosition().block() == first) return;
    QTextCursor c(first);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

void StyleTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat tf = table->format();
        tf.setBorder(0.5);
        tf.setBorderBrush(kRuleColour);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(true);
        tf.setCellPadding(4);
        tf.setCellSpacing(0);
        tf.setTopMargin(4);
        tf.setBottomMargin(8);
        tf.setHeaderRowCount(1);
        table->setFormat(tf);
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                f.setBorder(0.5);
                f.setBorderBrush(kRuleColour);
                f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (row == 0) f.setBackground(kTableHeadGround);
                cell.setFormat(f);
            }
        DropEmptyFirstLine(table);
    }
}

// Faces, sizes and spacing for everything the Markdown reader made.
void StyleDocument(QTextDocument& doc) {
    bool first = true;
    qreal codePoints = kCodePoints;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            StyleHeading(doc, block, first);
        } else if (IsCodeBlock(block)) {
            if (!IsCodeBlock(block.previous())) codePoints = CodePoints(block);
            StyleCodeBlock(doc, block, codePoints);
        } else {
            StyleText(doc, block);
        }
        first = false;
    }
    StyleTables(doc);
}

struct Chapter {
    QString title;
    int block = 0;  // block number in the document
    int page = 0;   // 1-based, once laid out
};

std::vector<Chapter> Chapters(const QTextDocument& doc) {
    std::vector<Chapter> chapters;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 2) chapters.push_back({b.text(), b.blockNumber(), 0});
    return chapters;
}

QTextBlock FindBlock(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == text) return b;
    return {};
}

// Replaces the mark's paragraph with a heading and one line per chapter, the
// page number set at a right tab; returns the block numbers of the numbers'
// lines. Placeholder numbers keep the lines as wide as the real ones will be.
std::vector<int> InsertContents(QTextDocument& doc, const std::vector<Chapter>& chapters, qreal width) {
    std::vector<int> lines;
    const QTextBlock mark = FindBlock(doc, kContentsMark);
    if (!mark.isValid()) return lines;
    QTextCursor c(mark);
    c.select(QTextCursor::BlockUnderCursor);
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();

    QTextBlockFormat head = mark.blockFormat();
    head.setTopMargin(18);
    head.setBottomMargin(6);
    c.setBlockFormat(head);
    QTextCharFormat headFont;
    SetFace(headFont, HeadingFaces(), 13);
    headFont.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Contents"), headFont);

    QTextBlockFormat entry;
    entry.setTabPositions({QTextOption::Tab(width, QTextOption::RightTab)});
    entry.setBottomMargin(2);
    QTextCharFormat entryFont;
    SetFace(entryFont, TextFaces(), kTextPoints);
    for (const Chapter& chapter : chapters) {
        c.insertBlock(entry, entryFont);
        c.insertText(chapter.title + QLatin1Char('\t') + kNumberPlaceholder);
        lines.push_back(c.blockNumber());
    }
    return lines;
}

void FillPageNumbers(QTextDocument& doc, const std::vector<int>& lines, const std::vector<Chapter>& chapters) {
    for (std::size_t i = 0; i < lines.size() && i < chapters.size(); ++i) {
        QTextCursor c(doc.findBlockByNumber(lines[i]));
        c.movePosition(QTextCursor::EndOfBlock);
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, kNumberPlaceholder.size());
        c.insertText(QString::number(chapters[i].page));
    }
}

// A copy of `doc` laid out afresh, all of it, on pages of `page` size. A
// document edited after its layout keeps stale places for the blocks after
// the edit, so every measurement and every drawing is made on a fresh copy.
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& doc, QPaintDevice* device, QSizeF page) {
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->documentLayout()->setPaintDevice(device);
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    root.setMargin(0);
    copy->rootFrame()->setFrameFormat(root);
    copy->setPageSize(page);
    (void)copy->pageCount();  // finishes the layout
    return copy;
}

int PageOf(const QTextDocument& doc, int blockNumber, qreal pageHeight) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(blockNumber));
    return int(std::floor((r.top() + 1) / pageHeight)) + 1;
}

// QPdfWriter stamps each file with the time of writing, and later Qt versions
// add metadata with dates and ids made from it; all are set to fixed values of
// the same length, so that the cross-reference offsets stay right.
void FixVaryingFields(QByteArray& pdf) {
    static const QRegularExpression date(QStringLiteral(R"(\(D:(\d{14})([^)]*)\))"));
    static const QRegularExpression xmpDate(QStringLiteral(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)([+-]\d\d:\d\d|Z)?)"));
    static const QRegularExpression uuid(
        QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
    static const QRegularExpression fileId(QStringLiteral(R"(/ID\s*\[\s*<([0-9a-fA-F]+)>\s*<([0-9a-fA-F]+)>\s*\])"));

    QString text = QString::fromLatin1(pdf);
    auto replaceAll = [&text](const QRegularExpression& re, std::initializer_list<int> groups, const QString& model) {
        qsizetype from = 0;
        for (;;) {
            const QRegularExpressionMatch m = re.match(text, from);
            if (!m.hasMatch()) break;
            for (int g : groups) {
                const qsizetype length = m.capturedLength(g);
                if (length > 0) {
                    const QString fixed = model.left(length).leftJustified(length, QLatin1Char('0'));
                    text.replace(m.capturedStart(g), length, fixed);
                }
            }
            from = m.capturedEnd(0);
        }
    };
    replaceAll(date, {1}, QStringLiteral("20000101000000"));
    replaceAll(xmpDate, {1}, QStringLiteral("2000-01-01T00:00:00"));
    replaceAll(uuid, {0}, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    replaceAll(fileId, {1, 2}, QString());
    pdf = text.toLatin1();
}

void DrawRunningHead(QPainter& p, const QRectF& page, const QRectF& body, const QString& title, const QString& chapter,
                     qreal dotsPerMm) {
    p.save();
    QFont f;
    f.setFamilies(HeadingFaces());
    f.setPointSizeF(8);
    p.setFont(f);
    p.setPen(QColor(0x55, 0x55, 0x55));
    const QRectF line(body.left(), page.top() + 12 * dotsPerMm, body.width(), 5 * dotsPerMm);
    p.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
    p.drawText(line, Qt::AlignRight | Qt::AlignBottom, chapter);
    p.setPen(QPen(kRuleColour, 0.2 * dotsPerMm));
    const qreal y = line.bottom() + 1.2 * dotsPerMm;
    p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    p.restore();
}

void DrawPageNumber(QPainter& p, const QRectF& page, const QRectF& body, int number, qreal dotsPerMm) {
    p.save();
    QFont f;
    f.setFamilies(TextFaces());
    f.setPointSizeF(9);
    p.setFont(f);
    p.setPen(Qt::black);
    const QRectF line(body.left(), page.bottom() - 14 * dotsPerMm, body.width(), 6 * dotsPerMm);
    p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(number));
    p.restore();
}

QString ChapterOnPage(const std::vector<Chapter>& chapters, int page) {
    QString title;
    for (const Chapter& c : chapters)
        if (c.page <= page) title = c.title;
    return title;
}

// QPdfWriter keeps its fonts in a hash and writes them in the hash's order,
// which the per-process random seed would change from run to run.
class FixedHashOrder {
public:
    FixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashOrder(const FixedHashOrder&) = delete;
    FixedHashOrder& operator=(const FixedHashOrder&) = delete;
};

}  // namespace

QByteArray RenderPdfBook(const QString& markdown, const QString& title) {
    const FixedHashOrder fixedOrder;
    QString source = markdown;
    source.replace(kContentsLine, kContentsMark);

    QTextDocument doc;
    QFont text;
    text.setFamilies(TextFaces());
    text.setPointSizeF(kTextPoints);
    doc.setDefaultFont(text);
    doc.setMarkdown(source, QTextDocument::MarkdownDialectGitHub);
    StyleDocument(doc);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("make_docs"));

    const qreal dotsPerMm = writer.resolution() / 25.4;
    const QRectF page(0, 0, writer.width(), writer.height());
    const QRectF body(kSideMargin * dotsPerMm, kTopMargin * dotsPerMm, page.width() - 2 * kSideMargin * dotsPerMm,
                      page.height() - (kTopMargin + kBottomMargin) * dotsPerMm);

    std::vector<Chapter> chapters = Chapters(doc);
    // The tab stop is in the layout's own units, which scale with the device.
    const qreal tabStop = body.width() * 96.0 / writer.logicalDpiX();
    const std::vector<int> contents = InsertContents(doc, chapters, tabStop);
    chapters = Chapters(doc);
    {
        const std::unique_ptr<QTextDocument> measured = LaidOut(doc, &writer, body.size());
        for (Chapter& c : chapters) c.page = PageOf(*measured, c.block, body.height());
    }
    // The numbers take no more lines than their placeholders did, so the
    // pages stay as they were measured.
    FillPageNumbers(doc, contents, chapters);
    const std::unique_ptr<QTextDocument> book = LaidOut(doc, &writer, body.size());

    QPainter p(&writer);
    const int pages = book->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        p.save();
        p.setClipRect(body);
        p.translate(body.left(), body.top() - i * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * body.height(), body.width(), body.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        book->documentLayout()->draw(&p, context);
        p.restore();
        if (i > 0) DrawRunningHead(p, page, body, title, ChapterOnPage(chapters, i + 1), dotsPerMm);
        DrawPageNumber(p, page, body, i + 1, dotsPerMm);
    }
    p.end();

    QByteArray pdf = buffer.data();
    FixVaryingFields(pdf);
    return pdf;
}

}  // namespace edsac
