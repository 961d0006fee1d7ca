// Real prints to PDF files, read back with poppler's pdfinfo, pdftotext and
// pdftoppm: pages, job title, numbers and text, where the lines stand on the
// paper, and the colours; cancelled prints and printers that cannot start;
// and the painter canvas's promise that text hangs below the point given.
#include "printing/printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace edsac {
namespace {

// Points from the paper's corner. The margins place the printable area; X0
// and Y0, a third and two thirds of an inch, are measured from its corner.
constexpr double kMarginLeft = 30;  // points
constexpr double kMarginTop = 20;
constexpr double kX0 = 24;
constexpr double kY0 = 48;
// The tape font at 9 points: in the test environment, which has only the
// fonts in fonts/, Liberation Mono, metric-compatible with "Courier New": a
// column is 0.6 em, a line ascent plus descent, 1.133 em.
constexpr double kColumn = 5.4;
constexpr double kLine = 10.2;

QString Poppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one "Name: value" line of pdfinfo.
QString InfoField(const QString& info, const QString& name) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

struct Word {
    double xMin, yMin;
    QString text;
};

// Words standing on one line, from left to right.
using PrintedLine = std::vector<Word>;

// pdftotext lists the words in reading order, which for columns of numbers
// and text is column by column; the lines are gathered again from the words'
// heights, top to bottom.
std::vector<PrintedLine> LinesOf(std::vector<Word> words) {
    std::sort(words.begin(), words.end(),
              [](const Word& a, const Word& b) { return std::tie(a.yMin, a.xMin) < std::tie(b.yMin, b.xMin); });
    std::vector<PrintedLine> lines;
    for (const Word& w : words) {
        if (lines.empty() || std::abs(lines.back().front().yMin - w.yMin) > 0.05) lines.emplace_back();
        lines.back().push_back(w);
    }
    return lines;
}

// pdftotext's words with their boxes, in points from the paper's top-left
// corner, as lines, page by page.
std::vector<std::vector<PrintedLine>> PrintedPages(const QString& pdf) {
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<std::vector<PrintedLine>> pages;
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        std::vector<Word> words;
        for (auto m = word.globalMatch(page); m.hasNext();) {
            const auto match = m.next();
            words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
        }
        pages.push_back(LinesOf(std::move(words)));
    }
    return pages;
}

// A print to a PDF file in a scratch folder, as a user who picks "print to
// file" in the dialog would make it.
struct PdfPrint {
    QString Path() const { return dir.filePath(QStringLiteral("print.pdf")); }

    std::function<bool(QPrinter&)> ToFile(const QString& path) const {
        return [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageMargins(QMarginsF(kMarginLeft, kMarginTop, kMarginLeft, kMarginTop), QPageLayout::Point);
            return true;
        };
    }

    bool Print(const QStringList& lines, const QString& title = QStringLiteral("Tape")) {
        return edPrint(lines, title, QStringLiteral("Courier New"), ToFile(Path()), error);
    }

    // Text pages as pdftotext lays them out; the one after the last form
    // feed is dropped.
    QStringList TextPages() const {
        const QString text =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path(), QStringLiteral("-")});
        QStringList pages = text.split(QLatin1Char('\f'));
        if (!pages.isEmpty()) pages.removeLast();
        return pages;
    }

    QTemporaryDir dir;
    QString error;
};

QStringList Program(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("T %1 F [line %1] \u00e9").arg(i);
    return lines;
}

TEST(Printing, AProgramOf150LinesPrintsOnThreePagesNumberedOnwards) {
    PdfPrint pdf;
    const QStringList program = Program(150);
    ASSERT_TRUE(pdf.Print(program, QStringLiteral("Squares.txt"))) << pdf.error.toStdString();

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf.Path()});
    EXPECT_EQ(InfoField(info, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(InfoField(info, QStringLiteral("Title")), QStringLiteral("Squares.txt"));

    const QStringList pages = pdf.TextPages();
    ASSERT_EQ(pages.size(), 3);
    static const QRegularExpression numbered(QStringLiteral("^ *(\\d+) {3}(\\S.*)$"));
    const int firstOnPage[] = {1, 73, 145, 151};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        QStringList lines = pages[page].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), firstOnPage[page + 1] - firstOnPage[page]);
        for (int row = 0; row < lines.size(); ++row) {
            const int number = firstOnPage[page] + row;
            const auto match = numbered.match(lines[row]);
            ASSERT_TRUE(match.hasMatch()) << lines[row].toStdString();
            EXPECT_EQ(match.captured(1).toInt(), number);
            EXPECT_EQ(match.captured(2), program[number - 1]);
        }
    }
}

// The number's digits end in the fourth column; the text begins in the
// eighth; each page's first line has its top at Y0.
TEST(Printing, LinesStandAtTheirPlaceOnThePaper) {
    PdfPrint pdf;
    ASSERT_TRUE(pdf.Print(Program(150))) << pdf.error.toStdString();
    const auto pages = PrintedPages(pdf.Path());
    ASSERT_EQ(pages.size(), 3u);
    const int firstNumber[] = {1, 73, 145};
    const size_t linesOnPage[] = {72, 72, 6};
    for (size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_EQ(pages[page].size(), linesOnPage[page]);
        const PrintedLine& first = pages[page][0];
        const PrintedLine& second = pages[page][1];
        ASSERT_GE(first.size(), 2u);
        ASSERT_GE(second.size(), 1u);
        const Word& number = first[0];
        const Word& order = first[1];
        EXPECT_EQ(number.text, QString::number(firstNumber[page]));
        EXPECT_NEAR(number.xMin, kMarginLeft + kX0 + (4 - number.text.size()) * kColumn, 0.1);
        EXPECT_NEAR(number.yMin, kMarginTop + kY0, 0.5);
        EXPECT_EQ(order.text, QStringLiteral("T"));
        EXPECT_NEAR(order.xMin, kMarginLeft + kX0 + 7 * kColumn, 0.1);
        EXPECT_EQ(second[0].text, QString::number(firstNumber[page] + 1));
        EXPECT_NEAR(second[0].yMin - number.yMin, kLine, 0.1);
    }
}

// Tape text lines up in columns on paper whatever family is chosen: a
// family that is missing or proportional gives way to a monospaced face,
// at the same size. Here "Courier New" is missing, as the test environment
// has only the fonts in fonts/.
TEST(Printing, ColumnsLineUpWhateverFamilyIsChosen) {
    const QStringList lines = {QStringLiteral("iiiiiiii X"), QStringLiteral("WWWWWWWW X"),
                               QStringLiteral("00000000 X")};
    for (const char* family : {"Courier New", "Liberation Serif", "No Such Family 8471", "Liberation Mono"}) {
        SCOPED_TRACE(family);
        PdfPrint pdf;
        ASSERT_TRUE(
            edPrint(lines, QStringLiteral("Tape"), QString::fromLatin1(family), pdf.ToFile(pdf.Path()), pdf.error))
            << pdf.error.toStdString();
        const auto pages = PrintedPages(pdf.Path());
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_EQ(pages[0].size(), 3u);
        for (const PrintedLine& line : pages[0]) {
            ASSERT_EQ(line.size(), 3u);
            EXPECT_EQ(line[2].text, QStringLiteral("X"));
            EXPECT_NEAR(line[1].xMin, kMarginLeft + kX0 + 7 * kColumn, 0.1) << line[1].text.toStdString();
            EXPECT_NEAR(line[2].xMin, kMarginLeft + kX0 + 16 * kColumn, 0.1) << line[1].text.toStdString();
        }
    }
}

// Where one colour of ink lies across a page.
struct Ink {
    void Add(int x) {
        ++pixels;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    QRgb color;
    int pixels = 0;
    int left = INT_MAX;
    int right = -1;
};

// Drawn without smoothing, the page holds exactly three inks: grey numbers,
// then the red comment, then the black order, from left to right.
TEST(Printing, NumbersPrintGreyCommentsRedAndOrdersBlack) {
    PdfPrint pdf;
    ASSERT_TRUE(pdf.Print({QStringLiteral("[set]A 5 F")})) << pdf.error.toStdString();
    const QString prefix = pdf.dir.filePath(QStringLiteral("page"));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                                         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                         QStringLiteral("no"), QStringLiteral("-singlefile"), pdf.Path(), prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());

    std::array<Ink, 3> inks{Ink{qRgb(160, 160, 164)}, Ink{qRgb(255, 0, 0)}, Ink{qRgb(0, 0, 0)}};
    auto& [grey, red, black] = inks;
    int others = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y) | 0xff000000u;
            if (pixel == qRgb(255, 255, 255)) continue;
            const auto ink = std::find_if(inks.begin(), inks.end(), [&](const Ink& i) { return i.color == pixel; });
            if (ink == inks.end())
                ++others;
            else
                ink->Add(x);
        }
    }
    EXPECT_EQ(others, 0);
    EXPECT_GT(grey.pixels, 0);
    EXPECT_GT(red.pixels, 0);
    EXPECT_GT(black.pixels, 0);
    EXPECT_LT(grey.right, red.left);
    EXPECT_LT(red.right, black.left);
}

TEST(Printing, AnEmptyTextBeginsAndEndsAJobWithNothingOnIt) {
    PdfPrint pdf;
    ASSERT_TRUE(pdf.Print({})) << pdf.error.toStdString();
    ASSERT_TRUE(QFile::exists(pdf.Path()));
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf.Path(), QStringLiteral("-")});
    EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
}

// A user at the print dialog: confirms or cancels it once it is up.
class DialogUser {
public:
    explicit DialogUser(bool confirm) {
        QObject::connect(&poll_, &QTimer::timeout, [this, confirm] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++dialogs;
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        poll_.start(10);
    }
    int dialogs = 0;

private:
    QTimer poll_;
};

TEST(Printing, PrintsOnlyWhenTheUserConfirms) {
    const struct {
        const char* name;
        bool throughDialog;
        bool confirm;
        bool printed;
    } cases[] = {
        {"choice cancelled", false, false, false},
        {"print dialog cancelled", true, false, false},
        {"print dialog confirmed", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdfPrint pdf;
        DialogUser user(c.confirm);
        const auto toFile = pdf.ToFile(pdf.Path());
        const auto choose = [&](QPrinter& printer) {
            toFile(printer);
            return c.throughDialog ? RunPrintDialog(printer, nullptr) : c.confirm;
        };
        QString error = QStringLiteral("left over");
        EXPECT_EQ(edPrint(Program(3), QStringLiteral("Tape"), QStringLiteral("Courier New"), choose, error), c.printed);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(user.dialogs, c.throughDialog ? 1 : 0);
        EXPECT_EQ(QFile::exists(pdf.Path()), c.printed);
    }
}

// The print dialog's own tab asks for the load addresses: the box starts
// as the choice stands, and only a confirmed dialog changes the choice.
TEST(Printing, TheDialogOffersTheLoadAddresses) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        bool addresses = false;
        bool startedAs = true;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbPrintLoadAddresses"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QString::fromLatin1(kPrintLoadAddressesCaption));
            startedAs = box->isChecked();
            box->setChecked(true);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        poll.start(10);
        EXPECT_EQ(RunPrintDialog(printer, nullptr, &addresses), confirm);
        EXPECT_FALSE(startedAs) << "off at first";
        EXPECT_EQ(addresses, confirm);
    }
}

TEST(Printing, APrinterThatCannotStartIsReported) {
    PdfPrint pdf;
    const QString path = pdf.dir.filePath(QStringLiteral("no such folder/print.pdf"));
    QString error;
    EXPECT_FALSE(edPrint(Program(3), QStringLiteral("Tape"), QStringLiteral("Courier New"), pdf.ToFile(path), error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// The layout places each line by its top; a canvas that drew at the baseline
// would put the first line's letters above Y0. A picture has no pages.
TEST(PainterCanvas, DrawsTextBelowAndRightOfThePointAndTurnsNoPageOnAPicture) {
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(11811);  // 300 dpi
    picture.setDotsPerMeterY(11811);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(9);
    painter.setFont(font);
    PainterCanvas canvas(painter);
    const QString text = QStringLiteral("Mgjy|");
    canvas.DrawText(40, 60, text);
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    canvas.NewPage();
    EXPECT_TRUE(canvas.PageFailed());
    painter.end();

    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.top(), 60);
    EXPECT_LT(ink.bottom(), 60 + height);
    EXPECT_GE(ink.left(), 40);
    EXPECT_LT(ink.right(), 40 + width);
}

}  // namespace
}  // namespace edsac
