// The program's own help window, for a desktop where no viewer opens the
// PDF: Help falls back to it, it shows the book the PDF is made from, its
// contents go to their headings, and its search finds text and goes round.
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

#include "help/help_documents.h"
#include "help_books.h"
#include "markdown_includes.h"

namespace edsac {
namespace {

// The PDF's file name is the key to everything here: the source name, the text the program holds
// and the window title are each looked up by it and compared with the book's entry, the text
// against one assembled afresh from the source tree's docs folder.
TEST(HelpWindowTest, EachBookIsTheSourceItsPdfIsMadeFrom) {
    for (const HelpBook& book : HelpBooks()) {
        SCOPED_TRACE(book.output.toStdString());
        EXPECT_EQ(HelpBookSource(book.output), book.source);
        const AssembledMarkdown fromDocs = AssembleMarkdown(QStringLiteral(EDSAC_SOURCE_DIR "/docs"), book.source);
        ASSERT_TRUE(fromDocs.found);
        EXPECT_EQ(HelpBookMarkdown(book.output), fromDocs.markdown);
        EXPECT_EQ(HelpWindow(book.output).windowTitle(), book.title);
    }
    // A name that belongs to no book gives an empty source, not some other book's.
    EXPECT_TRUE(HelpBookSource(QStringLiteral("Other.pdf")).isEmpty());
}

// Help gets its three ways out as callbacks, so the test decides what each one answers, and the
// counts show which were used.
TEST(HelpWindowTest, NoViewerShowsTheBookInTheProgramsOwnWindowAndNoError) {
    struct Case {
        bool pdfThere, viewerOpens, ownShows;
        int errors, shown;
    };
    // The fourth row traced: the PDF is written, the viewer callback returns false, the own window
    // is asked once and refuses, so one error follows. In the first row the viewer succeeds and
    // the own window is not asked at all.
    const Case cases[] = {
        {true, true, true, 0, 0},    // the viewer has it
        {true, false, true, 0, 1},   // no viewer: the own window
        {false, false, true, 0, 1},  // no PDF installed: the own window
        {true, false, false, 1, 1},  // neither: the message with the path
        {false, false, false, 1, 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a PDF written for one row cannot be found by the next.
        QTemporaryDir resources;
        if (c.pdfThere) {
            QFile pdf(resources.filePath(QStringLiteral("OrvantTG.pdf")));
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4\n");
        }
        std::vector<QString> errors, shown;
        Help(
            resources.path(), QStringLiteral("OrvantTG.pdf"), [&](const QString& e) { errors.push_back(e); },
            [&](const QUrl&) { return c.viewerOpens; },
            [&](const QString& name) {
                shown.push_back(name);
                return c.ownShows;
            });
        EXPECT_EQ(static_cast<int>(errors.size()), c.errors) << c.pdfThere << c.viewerOpens << c.ownShows;
        EXPECT_EQ(static_cast<int>(shown.size()), c.shown) << c.pdfThere << c.viewerOpens << c.ownShows;
        for (const QString& name : shown) EXPECT_EQ(name, QStringLiteral("OrvantTG.pdf"));
    }
}

TEST(HelpWindowTest, TheContentsAreTheHeadingsAndGoToThem) {
    HelpWindow window(QStringLiteral("OrvantDoc.pdf"));
    QListWidget* contents = window.Contents();
    ASSERT_GT(contents->count(), 10);
    int preferences = -1;
    for (int row = 0; row < contents->count(); ++row)
        if (contents->item(row)->text().trimmed() == QLatin1String("The preferences file")) preferences = row;
    ASSERT_GE(preferences, 0);
    contents->setCurrentRow(preferences);
    const QTextBlock block = window.Text()->textCursor().block();
    EXPECT_EQ(block.text(), QStringLiteral("The preferences file"));
    // Body text has heading level 0, so this tells the heading from a paragraph with the same
    // words.
    EXPECT_GT(block.blockFormat().headingLevel(), 0);
}

TEST(HelpWindowTest, SearchFindsEachPlaceInTurnAndGoesRound) {
    HelpWindow window(QStringLiteral("OrvantDoc.pdf"));
    const QString text = window.Text()->toPlainText();
    const QString word = QStringLiteral("Orvant_Prefs.ini");
    const int count = text.count(word);
    ASSERT_GE(count, 2);
    window.SearchField()->setText(word);
    std::vector<int> places;
    // One search more than there are matches: with 3 matches, places 0 to 2 must rise and the
    // fourth search must land on the first again.
    for (int i = 0; i < count + 1; ++i) {
        ASSERT_TRUE(window.FindNext());
        EXPECT_EQ(window.Text()->textCursor().selectedText(), word);
        places.push_back(window.Text()->textCursor().selectionStart());
    }
    for (int i = 1; i < count; ++i) EXPECT_GT(places[i], places[i - 1]);
    EXPECT_EQ(places[count], places[0]);  // round to the first again

    // Going round must still end: a text with no match gives false.
    window.SearchField()->setText(QStringLiteral("no such words in any book"));
    EXPECT_FALSE(window.FindNext());
}

}  // namespace
}  // namespace edsac
