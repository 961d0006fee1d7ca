// The tape colours read from the formats the highlighter leaves in each
// line's layout: a table of lines, each with the part every character is
// coloured as; comments that run over lines and the lines after them put
// right as a "[" is typed and taken out; colours changed without the text
// counting as changed.
#include "editor/tape_highlighter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <string>

#include "editor/program_editor.h"

namespace edsac {
namespace {

// Distinct colours, so that each part can be told from its colour alone.
const TapeColours kColours{QColor(0, 0, 1), QColor(0, 0, 2), QColor(0, 0, 3), QColor(0, 0, 4), QColor(0, 0, 5)};

// One letter per character: L letter, N number, T terminator, C comment,
// K control, "." not coloured.
std::string Parts(const QTextBlock& block, const TapeColours& colours = kColours) {
    std::string parts(static_cast<std::size_t>(block.length() - 1), '.');
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        const QColor c = r.format.foreground().color();
        const char part = c == colours.letter       ? 'L'
                          : c == colours.number     ? 'N'
                          : c == colours.terminator ? 'T'
                          : c == colours.comment    ? 'C'
                          : c == colours.control    ? 'K'
                                                    : '?';
        for (int i = r.start; i < r.start + r.length; ++i) parts[static_cast<std::size_t>(i)] = part;
        EXPECT_FALSE(r.format.hasProperty(QTextFormat::TextUnderlineStyle)) << "colours only";
        EXPECT_FALSE(r.format.hasProperty(QTextFormat::BackgroundBrush)) << "colours only";
    }
    return parts;
}

std::vector<std::string> AllParts(const QTextDocument& document, const TapeColours& colours = kColours) {
    std::vector<std::string> lines;
    for (QTextBlock b = document.firstBlock(); b.isValid(); b = b.next()) lines.push_back(Parts(b, colours));
    return lines;
}

struct Rig {
    ProgramEditor editor;
    TapeHighlighter* highlighter = new TapeHighlighter(editor.document(), kColours);
};

TEST(TapeHighlighter, ColoursEachPartOfAnOrderLineByLine) {
    struct Case {
        const char* line;
        const char* parts;
    };
    const Case cases[] = {
        {"A 5 F", "L.N.T"},
        {"T64K", "KKKK"},
        {"G K", "K.K"},
        {"E 25 K", "K.KK.K"},
        {"EZPF", "KKKK"},  // the P F after a control combination is its own
        {"ZF", "LT"},      // stop: an order like any other
        {"T35S A5S", "LNNT.LNT"},
        {"P F", "L.T"},
        {"A 1 0 F", "L.NNN.T"},  // layout inside a number
        {"  a 12 d", "..L.NN.T"},
        {"T 64 K [load at 64]", "K.KK.K.CCCCCCCCCCCC"},
        {"A [x] 5 F", "L.CCC.N.T"},  // a comment inside an order
        {"]A 6 F", "CL.N.T"},        // a stray "]" is skipped by the reader
        {"[a][b]C", "CCCCCCL"},
        {"A 6", "L.N"},  // still being typed
        {"", ""},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.editor.setPlainText(QString::fromLatin1(c.line));
        EXPECT_EQ(Parts(rig.editor.document()->firstBlock()), c.parts) << c.line;
    }
}

TEST(TapeHighlighter, CommentsAndControlsCarryOverLineEnds) {
    Rig rig;
    rig.editor.setPlainText(QStringLiteral("A 5 F [a comment\nover three\nlines] T 6 F\nE Z\nP F\nP F"));
    const std::vector<std::string> expected = {"L.N.T.CCCCCCCCCC", "CCCCCCCCCC", "CCCCCC.L.N.T", "K.K", "K.K", "L.T"};
    EXPECT_EQ(AllParts(*rig.editor.document()), expected);
}

// Opening a comment recolours the lines after it up to its end, and closing
// it again puts them back: nothing else is typed on those lines.
TEST(TapeHighlighter, TypingABracketRecoloursTheLinesAfterIt) {
    Rig rig;
    rig.editor.setPlainText(QStringLiteral("A 5 F\nT 6 F\nU 7 F ]\nZ F"));
    const std::vector<std::string> plain = {"L.N.T", "L.N.T", "L.N.T.C", "L.T"};
    ASSERT_EQ(AllParts(*rig.editor.document()), plain);

    QTextCursor caret(rig.editor.document());
    caret.setPosition(5);  // the end of the first line
    rig.editor.setTextCursor(caret);
    QTest::keyClicks(&rig.editor, QStringLiteral(" ["));
    const std::vector<std::string> opened = {"L.N.T.C", "CCCCC", "CCCCCCC", "L.T"};
    EXPECT_EQ(AllParts(*rig.editor.document()), opened);

    QTest::keyClick(&rig.editor, Qt::Key_Backspace);
    EXPECT_EQ(AllParts(*rig.editor.document()), (std::vector<std::string>{"L.N.T.", "L.N.T", "L.N.T.C", "L.T"}));
    while (rig.editor.document()->isUndoAvailable()) rig.editor.undo();
    EXPECT_EQ(AllParts(*rig.editor.document()), plain);
}

TEST(TapeHighlighter, NewColoursRecolourTheTextWithoutMarkingItChanged) {
    Rig rig;
    rig.editor.LoadText(QStringLiteral("T 64 K\nA 5 F [c]"));
    const TapeColours other{Qt::red, Qt::green, Qt::blue, Qt::gray, Qt::magenta};
    rig.highlighter->SetColours(other);
    EXPECT_EQ(AllParts(*rig.editor.document(), other), (std::vector<std::string>{"K.KK.K", "L.N.T.CCC"}));
    EXPECT_FALSE(rig.editor.Modified());
    for (int line = 0; line < 2; ++line) EXPECT_EQ(rig.editor.MarkOfLine(line), ProgramEditor::LineMark::None);
}

}  // namespace
}  // namespace edsac
