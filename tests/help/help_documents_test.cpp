// The help documents: Help opening a document or naming the missing one,
// the Markdown sources put together from their include lines, chapters on
// pages of their own, and the committed PDFs against what the generator
// makes of the sources now.
#include "help/help_documents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "help_books.h"
#include "markdown_includes.h"
#include "pdf_book.h"

namespace edsac {
namespace {

// The tests feed small sources to the help code, from strings or from files in temporary folders,
// and compare what comes out. The Help tests pass in two callbacks: one collects error messages,
// the other records the address and says by its result whether a viewer took it. AssembleTest
// joins little Markdown trees, mostly compared to the last newline, and the PDF tests render
// strings. The last test runs the whole generator on docs/ and relies on equal sources giving
// equal bytes. A failed assertion in WriteFile ends WriteFile alone, and its caller goes on.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// A file that cannot be opened reads as empty, so a caller that must tell the two apart has to
// check for emptiness.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct HelpCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* what;
    bool file;    // a file of that name is in the folder
    bool folder;  // a folder of that name is
    bool opens;
};

class HelpTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, OpensTheDocumentOrNamesTheMissingFile) {
    const HelpCase& c = GetParam();
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    const QString path = resources.filePath(QStringLiteral("OrvantTG.pdf"));
    if (c.file) WriteFile(path, "%PDF-1.4\n");
    // A folder under the document's name exists as a path but cannot be opened as a document, so
    // existence alone must not satisfy Help.
    if (c.folder) {
        ASSERT_TRUE(QDir(resources.path()).mkdir(QStringLiteral("OrvantTG.pdf")));
    }

    std::vector<QString> errors;
    std::vector<QUrl> opened;
    Help(
        resources.path(), QStringLiteral("OrvantTG.pdf"), [&](const QString& e) { errors.push_back(e); },
        [&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });

    // Exactly one callback is used, and once: the opener for a document that is there, the error
    // for one that is not.
    if (c.opens) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
        EXPECT_TRUE(errors.empty());
    } else {
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], QStringLiteral("Cannot find file OrvantTG.pdf"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpTest,
                         testing::Values(HelpCase{"Present", true, false, true},
                                         HelpCase{"Missing", false, false, false},
                                         HelpCase{"AFolderOfThatName", false, true, false}),
                         [](const testing::TestParamInfo<HelpCase>& info) { return info.param.what; });

// A desktop without a PDF viewer: the message names the whole path, so
// that the user can open the book some other way.
TEST(HelpTest, ADocumentNoViewerOpensIsNamedWithItsFullPath) {
    QTemporaryDir resources;
    const QString path = resources.filePath(QStringLiteral("OrvantDoc.pdf"));
    WriteFile(path, "%PDF-1.4\n");
    std::vector<QString> errors;
    std::vector<QUrl> tried;
    Help(
        resources.path(), QStringLiteral("OrvantDoc.pdf"), [&](const QString& e) { errors.push_back(e); },
        [&](const QUrl& url) {
            tried.push_back(url);
            // False stands for a desktop where nothing could open the document.
            return false;
        });
    EXPECT_EQ(tried, std::vector<QUrl>{QUrl::fromLocalFile(path)});
    ASSERT_EQ(errors.size(), 1u);
    // Searching the list of lines matches whole lines, so a path in the middle of a sentence would
    // fail.
    const QStringList lines = errors[0].split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())))
        << "the path on a line of its own: " << errors[0].toStdString();
    EXPECT_TRUE(errors[0].startsWith(QLatin1String("No viewer"))) << errors[0].toStdString();
}

TEST(HeadingLevelsTest, IncludedTextsShallowestHeadingLandsAtTheGivenLevel) {
    // The whole text moves by one shift: "# Title" goes from 1 to 2, so "## Part" goes to 3, while
    // "### Deep" moves everything up by one. Lines in a fence or indented by four spaces are code
    // and stay. "###### Six" would become 7, past Markdown's deepest level, and stays at 6.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"# Title\ntext\n## Part", "## Title\ntext\n### Part"},
        {"### Deep\n#### Deeper", "## Deep\n### Deeper"},
        {"## Already\n### Below", "## Already\n### Below"},
        {"no headings\n#hashtag is no heading", "no headings\n#hashtag is no heading"},
        {"# T\n```\n# a comment in code\n```\n## U", "## T\n```\n# a comment in code\n```\n### U"},
        {"   # Indented three\n    # four is code", "   ## Indented three\n    # four is code"},
        {"# Top\n###### Six", "## Top\n###### Six"},
    };
    for (const auto& c : cases) EXPECT_EQ(HeadingsFromLevel(QString::fromUtf8(c.in), 2).toStdString(), c.out) << c.in;
}

class AssembleTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void Write(const QString& name, const QByteArray& text) {
        // Makes the folders in a name such as library/printing.md, which opening the file for
        // writing would not do.
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(name)).path());
        WriteFile(folder.filePath(name), text);
    }
    // The main source is always book.md, so a test has to write it before calling this.
    AssembledMarkdown Assemble() { return AssembleMarkdown(folder.path(), QStringLiteral("book.md")); }

    QTemporaryDir folder;
};

TEST_F(AssembleTest, AnIncludeLineStandsForTheFileWithItsHeadingsAtChapterLevel) {
    Write(QStringLiteral("book.md"), "# Book\nbefore\n<!-- include part.md -->\nafter\n");
    Write(QStringLiteral("part.md"), "# Part\nbody\r\n");
    const AssembledMarkdown a = Assemble();
    ASSERT_TRUE(a.found);
    EXPECT_TRUE(a.missing.isEmpty());
    // The include line gives way, newline and all, to a newline, the file's text and two more
    // newlines. These keep the text apart from its neighbours as Markdown blocks. The file's CR LF
    // ending comes out as a plain newline.
    EXPECT_EQ(a.markdown.toStdString(), "# Book\nbefore\n\n## Part\nbody\n\n\nafter\n");
}

TEST_F(AssembleTest, AMissingFileIsLeftOutAndNamed) {
    // Spaces around the comment and inside it are optional or may be doubled. The line goes
    // together with its newline, so no blank line is left between "one" and "two".
    Write(QStringLiteral("book.md"), "one\n  <!--include  gone.md-->  \ntwo\n");
    const AssembledMarkdown a = Assemble();
    ASSERT_TRUE(a.found);
    EXPECT_EQ(a.missing, QStringList{QStringLiteral("gone.md")});
    EXPECT_EQ(a.markdown.toStdString(), "one\ntwo\n");
}

TEST_F(AssembleTest, APatternTakesEveryMatchingFileInNameOrder) {
    Write(QStringLiteral("book.md"), "<!-- include library/*.md -->\n");
    // Written in reverse order, so that taking the files in the order they were made would fail.
    Write(QStringLiteral("library/printing.md"), "# Printing");
    Write(QStringLiteral("library/division.md"), "# Division");
    Write(QStringLiteral("library/notes.txt"), "# Not markdown");
    const AssembledMarkdown a = Assemble();
    EXPECT_TRUE(a.missing.isEmpty());
    EXPECT_EQ(a.markdown.toStdString(), "\n## Division\n\n\n## Printing\n\n");
}

TEST_F(AssembleTest, APatternMatchingNothingIsNamedAsMissing) {
    Write(QStringLiteral("book.md"), "x\n<!-- include library/*.md -->\n");
    // The pattern is reported as it was written, folder included.
    EXPECT_EQ(Assemble().missing, QStringList{QStringLiteral("library/*.md")});
}

TEST_F(AssembleTest, IncludedTextIsNotSearchedForFurtherIncludes) {
    Write(QStringLiteral("book.md"), "<!-- include a.md -->");
    Write(QStringLiteral("a.md"), "<!-- include b.md -->");
    Write(QStringLiteral("b.md"), "from b");
    const AssembledMarkdown a = Assemble();
    EXPECT_FALSE(a.markdown.contains(QLatin1String("from b")));
    // The inner line stays in the text as it stands, so two files that include each other cannot
    // make the assembly run forever.
    EXPECT_TRUE(a.markdown.contains(QLatin1String("<!-- include b.md -->")));
}

TEST_F(AssembleTest, WithoutTheMainSourceNothingIsFound) { EXPECT_FALSE(Assemble().found); }

// The newline in the search text keeps out "/Type /Pages", the page tree's own entry. The count
// depends on the PDF writer putting the page type last on its line.
int PageCount(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n")); }

TEST(PdfBookTest, EveryChapterStartsOnAPageOfItsOwn) {
    const QString oneChapter = QStringLiteral("# Book\n\nintro\n\n## One\n\ntext\n");
    const QString threeChapters = oneChapter + QStringLiteral("\n## Two\n\ntext\n\n## Three\n\n### Section\n\ntext\n");
    // The title and intro take one page and the chapter another, which makes 2. Two more chapters
    // make 4, as the "###" section starts no page.
    EXPECT_EQ(PageCount(RenderPdfBook(oneChapter, QStringLiteral("t"))), 2);
    EXPECT_EQ(PageCount(RenderPdfBook(threeChapters, QStringLiteral("t"))), 4);
}

// The comparison with the committed books rests on this: a time or a random identifier in the
// output would make it fail at every run. The source has a contents list, code, a table and a
// fence, so that each of these is covered.
TEST(PdfBookTest, TheSameSourceGivesTheSameBytes) {
    const QString source = QStringLiteral(
        "# Book\n\n<!-- contents -->\n\n## One\n\n`code` and text\n\n"
        "| a | b |\n|---|---|\n| 1 | 2 |\n\n```\nT 64 K\n```\n");
    const QByteArray first = RenderPdfBook(source, QStringLiteral("Title"));
    EXPECT_TRUE(first.startsWith("%PDF-"));
    EXPECT_EQ(first, RenderPdfBook(source, QStringLiteral("Title")));
}

TEST(HelpBooksTest, CommittedPdfsAreWhatTheSourcesMakeNow) {
    const QString top = QStringLiteral(EDSAC_SOURCE_DIR);
    // The books are made in a temporary folder, so the test leaves the committed ones untouched.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const HelpBooksReport report = WriteHelpBooks(top + QStringLiteral("/docs"), out.path());
    EXPECT_TRUE(report.errors.isEmpty()) << report.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(report.written.size(), 2);
    for (const QString& name : {QStringLiteral("OrvantTG.pdf"), QStringLiteral("OrvantDoc.pdf")}) {
        const QByteArray committed = ReadFile(top + QStringLiteral("/Resources/") + name);
        const QByteArray made = ReadFile(out.filePath(name));
        // Without this, two files that could not be read would both be empty and pass as equal.
        ASSERT_FALSE(committed.isEmpty()) << name.toStdString();
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the contents of both PDFs on
        // a failure.
        EXPECT_TRUE(committed == made) << name.toStdString() << " differs from what docs/ makes now ("
                                       << committed.size() << " against " << made.size()
                                       << " bytes); regenerate with: make_docs docs Resources";
    }
}

}  // namespace
}  // namespace edsac
