#include "help/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "markdown_includes.h"

static void InitHelpSources() { Q_INIT_RESOURCE(help_sources); }

namespace edsac {

namespace {

struct Book {
    const char* pdf;
    const char* source;
    const char* title;
};

// As tools/make_docs's HelpBooks() names them; a test holds the two the same.
constexpr Book kBooks[] = {
    {"OrvantTG.pdf", "tutorial.md", "The Orvant Simulator: Tutorial Guide"},
    {"OrvantDoc.pdf", "reference.md", "The Orvant Simulator: Reference Manual"},
};

const Book* FindBook(const QString& pdfName) {
    for (const Book& b : kBooks)
        if (pdfName == QLatin1String(b.pdf)) return &b;
    return nullptr;
}

}  // namespace

QString HelpBookSource(const QString& pdfName) {
    const Book* book = FindBook(pdfName);
    return book ? QString::fromLatin1(book->source) : QString();
}

QString HelpBookMarkdown(const QString& pdfName) {
    const Book* book = FindBook(pdfName);
    if (!book) return {};
    // A resource of a static library is registered only when asked for.
    InitHelpSources();
    const AssembledMarkdown md = AssembleMarkdown(QStringLiteral(":/help_sources"), QString::fromLatin1(book->source));
    return md.found ? md.markdown : QString();
}

HelpWindow::HelpWindow(const QString& pdfName, QWidget* parent)
    : QWidget(parent, Qt::Window), contents_(new QListWidget), search_(new QLineEdit), text_(new QTextBrowser) {
    const Book* book = FindBook(pdfName);
    setWindowTitle(book ? QString::fromLatin1(book->title) : pdfName);
    setObjectName(QStringLiteral("HelpWindow"));
    resize(1000, 720);

    search_->setPlaceholderText(QStringLiteral("Find in the book (Enter: next)"));
    search_->setClearButtonEnabled(true);
    text_->setOpenExternalLinks(true);
    text_->setMarkdown(HelpBookMarkdown(pdfName));

    // The contents are the document's headings as Qt laid them out, so a
    // click goes to the very block, whatever Markdown they were written in.
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 3 || block.text().trimmed().isEmpty()) continue;
        auto* item = new QListWidgetItem(QString(2 * (level - 1), QLatin1Char(' ')) + block.text().trimmed());
        item->setData(Qt::UserRole, block.position());
        contents_->addItem(item);
    }
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) { GoToHeading(row); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    connect(search_, &QLineEdit::textEdited, this, [this] {
        // Typing searches again from the top, so the first place is found.
        text_->moveCursor(QTextCursor::Start);
        FindNext();
    });

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("Contents")));
    leftLayout->addWidget(contents_);
    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search:")));
    searchRow->addWidget(search_);
    layout->addLayout(searchRow);
    layout->addWidget(splitter);
}

bool HelpWindow::FindNext() {
    const QString what = search_->text();
    if (what.isEmpty()) return false;
    if (text_->find(what)) return true;
    text_->moveCursor(QTextCursor::Start);
    return text_->find(what);
}

void HelpWindow::GoToHeading(int row) {
    if (row < 0) return;
    QTextCursor cursor(text_->document());
    cursor.setPosition(contents_->item(row)->data(Qt::UserRole).toInt());
    text_->setTextCursor(cursor);
    // The heading at the top of the view, not merely somewhere in sight.
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
    text_->ensureCursorVisible();
}

}  // namespace edsac
