// A byte's place on a tape line found among the editor's characters, in
// both encodings a file may have: what the running line, the writer's
// line, the tape check's words and the reader's stop all rely on.
#include "editor/tape_columns.h"

#include <gtest/gtest.h>

namespace edsac {
namespace {

using Encoding = TextFormat::Encoding;

struct ColumnCase {
    const char* what;
    const char* line;  // as UTF-8 source text
    Encoding encoding;
    int byteColumn;
    int characterColumn;
};

TEST(TapeColumns, AByteColumnIsTheCharacterColumnOfTheSameCharacter) {
    const ColumnCase cases[] = {
        {"plain ASCII", "[x]T13@", Encoding::Utf8, 3, 3},
        {"two-byte letter before", "[é]T13@", Encoding::Utf8, 4, 3},
        {"three-byte letter before", "[€]T13@", Encoding::Utf8, 5, 3},
        {"a surrogate pair is two characters of four bytes", "[𝜃]T13@", Encoding::Utf8, 6, 4},
        {"inside a character: the one after", "[é]T13@", Encoding::Utf8, 2, 2},
        {"past the end: the line's length", "[é]T", Encoding::Utf8, 40, 4},
        {"negative: no column", "[é]T", Encoding::Utf8, -1, -1},
        {"Latin-1 counts a byte a character", "[é]T13@", Encoding::Latin1, 3, 3},
        {"Latin-1 past the end", "[é]T", Encoding::Latin1, 9, 4},
        {"Latin-1 negative", "[é]T", Encoding::Latin1, -1, -1},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CharacterColumn(QString::fromUtf8(c.line), c.byteColumn, c.encoding), c.characterColumn);
    }
}

TEST(TapeColumns, TheBytesOfATextReadBackAreTheSameText) {
    const QString text = QStringLiteral("[é θ]T13@");
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Latin1}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        const QByteArray bytes = TapeBytes(QStringLiteral("[é]T"), encoding);
        EXPECT_EQ(TextFromTape(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), encoding),
                  QStringLiteral("[é]T"));
        EXPECT_EQ(CharacterCount(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), encoding),
                  4);
    }
    EXPECT_EQ(TapeBytes(text, Encoding::Utf8).size(), 11) << "é and θ two bytes each";
    EXPECT_EQ(TapeBytes(text, Encoding::Latin1).size(), 9) << "θ has no Latin-1 byte: one replacement byte";
}

}  // namespace
}  // namespace edsac
