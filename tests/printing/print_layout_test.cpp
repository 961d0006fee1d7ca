// The printed page layout on a canvas that records what is drawn where and in
// which colour: lines per page and the page turns, the line numbers, the
// fixed character columns, and the red of comments carried across lines and
// pages while the numbers stay grey.
#include "printing/print_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace edsac {
namespace {

// A third and two thirds of these lose a fraction: X0 is 100 and Y0 is 401
// (602 / 3 × 2 would give 400).
constexpr PrintMetrics kMetrics{301, 602};
constexpr int kX0 = 100;
constexpr int kY0 = 401;

// The recording canvas's font. Only "M" measures the column and the line,
// and a space is narrower than a digit, so a layout that measures the wrong
// text, or counts a number's width in columns, lands somewhere else.
constexpr int kColumn = 11;       // "M"
constexpr int kLine = 13;         // height of "M"
constexpr int kOtherHeight = 29;  // height of any other text
constexpr int kSpace = 5;
constexpr int kOther = 9;

struct Drawn {
    int page;
    int x;
    int y;
    QString text;
    char color;  // k black, g grey, r red, ? anything else
};

char ColorLetter(const QColor& color) {
    if (!color.isValid()) return '?';
    if (color.rgb() == qRgb(0, 0, 0)) return 'k';
    if (color.rgb() == qRgb(160, 160, 164)) return 'g';
    if (color.rgb() == qRgb(255, 0, 0)) return 'r';
    return '?';
}

// Starts without a colour, so text drawn before the layout sets one shows.
class RecordingCanvas final : public PrintCanvas {
public:
    void SetColor(QColor color) override { color_ = color; }
    void DrawText(int x, int y, const QString& text) override {
        drawn.push_back({page, x, y, text, ColorLetter(color_)});
    }
    int TextWidth(const QString& text) const override {
        if (text == QLatin1String("M")) return kColumn;
        int width = 0;
        for (QChar c : text) width += c == QLatin1Char(' ') ? kSpace : kOther;
        return width;
    }
    int TextHeight(const QString& text) const override { return text == QLatin1String("M") ? kLine : kOtherHeight; }
    void NewPage() override { ++page; }

    std::vector<Drawn> drawn;
    int page = 0;

private:
    QColor color_;
};

// What was drawn on one line: the draws on one page at one height, in turn;
// the first is the line's number.
struct PrintedLine {
    int page;
    int y;
    Drawn number;
    std::vector<Drawn> characters;

    QString Text() const {
        QString text;
        for (const Drawn& c : characters) text += c.text;
        return text;
    }
    std::string Colors() const {
        std::string colors;
        for (const Drawn& c : characters) colors += c.color;
        return colors;
    }
};

std::vector<PrintedLine> PrintedLines(const RecordingCanvas& canvas) {
    std::vector<PrintedLine> lines;
    for (const Drawn& d : canvas.drawn) {
        if (!lines.empty() && lines.back().page == d.page && lines.back().y == d.y)
            lines.back().characters.push_back(d);
        else
            lines.push_back({d.page, d.y, d, {}});
    }
    return lines;
}

RecordingCanvas Print(const QStringList& lines) {
    RecordingCanvas canvas;
    edPrintLayout(lines, canvas, kMetrics);
    return canvas;
}

QStringList Program(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("A %1 F").arg(i);
    return lines;
}

struct PagesCase {
    const char* name;
    int lines;
    std::vector<int> linesPerPage;
};

// Every page begins at the top, Y0, and the numbering runs on across pages;
// no page is turned after the last line.
TEST(PrintLayout, FillsPagesOf72LinesNumberedOnwards) {
    const PagesCase cases[] = {
        {"one line", 1, {1}},
        {"exactly one page", 72, {72}},
        {"one line over", 73, {72, 1}},
        {"exactly two pages", 144, {72, 72}},
        {"three pages", 150, {72, 72, 6}},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList program = Program(c.lines);
        const RecordingCanvas canvas = Print(program);
        const std::vector<PrintedLine> printed = PrintedLines(canvas);
        ASSERT_EQ(printed.size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(canvas.page + 1, static_cast<int>(c.linesPerPage.size()));

        size_t next = 0;
        for (size_t page = 0; page < c.linesPerPage.size(); ++page) {
            for (int row = 0; row < c.linesPerPage[page]; ++row, ++next) {
                const PrintedLine& line = printed[next];
                SCOPED_TRACE("line " + std::to_string(next + 1));
                EXPECT_EQ(line.page, static_cast<int>(page));
                EXPECT_EQ(line.y, kY0 + row * kLine);
                EXPECT_EQ(line.number.x, kX0);
                EXPECT_EQ(line.number.text.trimmed().toInt(), static_cast<int>(next + 1));
                EXPECT_EQ(line.Text(), program[static_cast<qsizetype>(next)]);
            }
        }
    }
}

TEST(PrintLayout, NumbersStandRightAlignedInFourPlacesAndThreeSpaces) {
    const struct {
        int line;
        QString number;
    } cases[] = {
        {1, QStringLiteral("   1   ")},    {7, QStringLiteral("   7   ")},      {10, QStringLiteral("  10   ")},
        {99, QStringLiteral("  99   ")},   {100, QStringLiteral(" 100   ")},    {999, QStringLiteral(" 999   ")},
        {1000, QStringLiteral("1000   ")}, {10000, QStringLiteral("10000   ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList lines;
        for (int i = 0; i < c.line; ++i) lines << QString();
        const std::vector<PrintedLine> printed = PrintedLines(Print(lines));
        ASSERT_EQ(printed.size(), static_cast<size_t>(c.line));
        EXPECT_EQ(printed.back().number.text, c.number);
    }
}

// Each character is drawn alone, one column of "M" after another, starting
// where the number's printed width ends.
TEST(PrintLayout, DrawsEachCharacterInAColumnOfItsOwn) {
    const struct {
        const char* name;
        int line;
        QString text;
        QStringList characters;
        int textLeft;  // X0 + the number's width
    } cases[] = {
        {"an order", 1, QStringLiteral("T 5 F"), {"T", " ", "5", " ", "F"}, kX0 + 6 * kSpace + kOther},
        {"after a four-digit number", 1000, QStringLiteral("Z"), {"Z"}, kX0 + 3 * kSpace + 4 * kOther},
        {"non-ASCII characters",
         1,
         QStringLiteral("a\u00e9\U0001D538b"),
         {"a", "\u00e9", "\U0001D538", "b"},
         kX0 + 6 * kSpace + kOther},
        {"a tab", 1, QStringLiteral("\tE"), {"\t", "E"}, kX0 + 6 * kSpace + kOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        for (int i = 1; i < c.line; ++i) lines << QString();
        lines << c.text;
        const PrintedLine line = PrintedLines(Print(lines)).back();
        ASSERT_EQ(line.characters.size(), static_cast<size_t>(c.characters.size()));
        for (size_t j = 0; j < line.characters.size(); ++j) {
            SCOPED_TRACE("column " + std::to_string(j + 1));
            EXPECT_EQ(line.characters[j].text, c.characters[static_cast<qsizetype>(j)]);
            EXPECT_EQ(line.characters[j].x, c.textLeft + static_cast<int>(j) * kColumn);
            EXPECT_EQ(line.characters[j].y, line.y);
        }
    }
}

struct ColorCase {
    const char* name;
    int blankLinesBefore;
    QStringList lines;
    std::vector<std::string> colors;  // per line, per character: k black, r red
};

// "[" turns the text red before it is drawn and "]" black after it is drawn,
// whatever lies between them: lines, page turns, line numbers.
TEST(PrintLayout, CommentsAreRedFromOpeningToClosingBracketAndNumbersGrey) {
    const ColorCase cases[] = {
        {"comment then order", 0, {"[print]T 5 F"}, {"rrrrrrrkkkkk"}},
        {"order then comment", 0, {"A 4 F [add]"}, {"kkkkkkrrrrr"}},
        {"unclosed comment runs on", 0, {"[start", "T 5 F", "E 0 F]", "Z F"}, {"rrrrrr", "rrrrr", "rrrrrr", "kkk"}},
        {"comment runs on to the next page", 71, {"[note", "still]", "Z F"}, {"rrrrr", "rrrrrr", "kkk"}},
        {"closing without opening", 0, {"T] 5 F"}, {"kkkkkk"}},
        {"opening inside a comment", 0, {"[a[b]c"}, {"rrrrrk"}},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        for (int i = 0; i < c.blankLinesBefore; ++i) lines << QString();
        lines << c.lines;
        const std::vector<PrintedLine> printed = PrintedLines(Print(lines));
        ASSERT_EQ(printed.size(), static_cast<size_t>(lines.size()));
        for (const PrintedLine& line : printed) EXPECT_EQ(line.number.color, 'g') << line.number.text.toStdString();
        for (size_t i = 0; i < c.colors.size(); ++i) {
            const PrintedLine& line = printed[static_cast<size_t>(c.blankLinesBefore) + i];
            EXPECT_EQ(line.Text(), c.lines[static_cast<qsizetype>(i)]);
            EXPECT_EQ(line.Colors(), c.colors[i]) << "on " << line.Text().toStdString();
        }
    }
}

TEST(PrintLayout, AnEmptyTextDrawsNothingAndTurnsNoPage) {
    const RecordingCanvas canvas = Print({});
    EXPECT_TRUE(canvas.drawn.empty());
    EXPECT_EQ(canvas.page, 0);
}

}  // namespace
}  // namespace edsac

namespace edsac {
namespace {

// With the load addresses, each follows its line's number in the number's
// grey, right-aligned to the longest, and the text starts after both.
TEST(PrintLayout, LoadAddressesStandBesideTheLineNumbers) {
    const QStringList program = {QStringLiteral("[routine]"), QStringLiteral("A 3 @"), QStringLiteral("P 1 F"),
                                 QStringLiteral("E Z P F")};
    const QStringList addresses = {QString(), QStringLiteral("64 θ+0"), QStringLiteral("1000")};
    RecordingCanvas canvas;
    edPrintLayout(program, canvas, kMetrics, addresses);
    const std::vector<PrintedLine> printed = PrintedLines(canvas);
    ASSERT_EQ(printed.size(), 4u);
    const QString expected[] = {
        QStringLiteral("   1         ") + QStringLiteral("   "), QStringLiteral("   2   64 θ+0   "),
        QStringLiteral("   3     1000   "),
        QStringLiteral("   4         ") + QStringLiteral("   "),  // past the list: no address
    };
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(printed[i].number.text, expected[i]);
        EXPECT_EQ(printed[i].number.color, 'g');
        EXPECT_EQ(printed[i].number.x, kX0);
        EXPECT_EQ(printed[i].Text(), program[static_cast<qsizetype>(i)]);
        ASSERT_FALSE(printed[i].characters.empty());
        EXPECT_EQ(printed[i].characters.front().x, kX0 + canvas.TextWidth(expected[i]));
    }
    EXPECT_EQ(printed[1].Colors(), "kkkkk");

    // Without addresses the page is what it always was.
    RecordingCanvas plain;
    edPrintLayout(program, plain, kMetrics);
    EXPECT_EQ(PrintedLines(plain)[1].number.text, QStringLiteral("   2   "));
}

}  // namespace
}  // namespace edsac
