// The program editor pane: the change bar through loading, editing, saving
// and undo; the line-number gutter's width and what it paints; Find; which
// keys the main window's shortcuts take from it; and its font.
#include "editor/program_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fonts/tape_font.h"

namespace edsac {
namespace {

using Mark = ProgramEditor::LineMark;
constexpr Mark N = Mark::None, C = Mark::Changed, S = Mark::Saved;

const QString kFiveLines = QStringLiteral("T 1 S\nA 2 F\nU 3 F\nE 4 S\nZ F");

std::vector<Mark> Marks(const ProgramEditor& editor) {
    std::vector<Mark> marks;
    for (int line = 0; line < editor.blockCount(); ++line) marks.push_back(editor.MarkOfLine(line));
    return marks;
}

void PutCaret(ProgramEditor& editor, int line, int column) {
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    editor.setTextCursor(cursor);
}

void Select(ProgramEditor& editor, int anchor, int position) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

void TypeAt(ProgramEditor& editor, int line, const QString& text) {
    PutCaret(editor, line, 0);
    QTest::keyClicks(&editor, text);
}

// The five-line tape with its first and last lines changed and saved, the
// rest never touched: [Saved, None, None, None, Saved].
struct SavedEdgesRig {
    SavedEdgesRig() {
        editor.LoadText(kFiveLines);
        TypeAt(editor, 0, QStringLiteral("x"));
        TypeAt(editor, 4, QStringLiteral("y"));
        editor.MarkSaved();
    }
    ProgramEditor editor;
};

TEST(ProgramEditorChangeBar, FollowsTypingSavingAndLoading) {
    ProgramEditor editor;
    editor.LoadText(kFiveLines);
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, N, N, N, N}));
    EXPECT_FALSE(editor.Modified());

    TypeAt(editor, 1, QStringLiteral("ab"));
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, C, N, N, N}));
    EXPECT_TRUE(editor.Modified());

    editor.MarkSaved();
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, S, N, N, N}));
    EXPECT_FALSE(editor.Modified());

    TypeAt(editor, 3, QStringLiteral("c"));
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, S, N, C, N}));
    TypeAt(editor, 1, QStringLiteral("d"));
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, C, N, C, N}));
    EXPECT_TRUE(editor.Modified());

    editor.LoadText(QStringLiteral("P\nQ"));
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, N}));
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("P\nQ"));
}

struct EditCase {
    const char* name;
    std::function<void(ProgramEditor&)> edit;
    QString text;
    std::vector<Mark> marks;
};

// Each edit lands among lines whose marks differ; the marks of the lines it
// does not touch must stay with those lines as they move.
TEST(ProgramEditorChangeBar, MarksTheLinesEachEditTouches) {
    const std::vector<EditCase> cases = {
        {"typing in a line",
         [](ProgramEditor& e) { TypeAt(e, 2, QStringLiteral("q")); },
         QStringLiteral("xT 1 S\nA 2 F\nqU 3 F\nE 4 S\nyZ F"),
         {S, N, C, N, S}},
        {"Enter in the middle of a line",
         [](ProgramEditor& e) {
             PutCaret(e, 2, 2);
             QTest::keyClick(&e, Qt::Key_Return);
         },
         QStringLiteral("xT 1 S\nA 2 F\nU \n3 F\nE 4 S\nyZ F"),
         {S, N, C, C, N, S}},
        {"Enter at the start of a line",
         [](ProgramEditor& e) {
             PutCaret(e, 2, 0);
             QTest::keyClick(&e, Qt::Key_Return);
         },
         QStringLiteral("xT 1 S\nA 2 F\n\nU 3 F\nE 4 S\nyZ F"),
         {S, N, C, C, N, S}},
        {"Backspace joining two lines",
         [](ProgramEditor& e) {
             PutCaret(e, 2, 0);
             QTest::keyClick(&e, Qt::Key_Backspace);
         },
         QStringLiteral("xT 1 S\nA 2 FU 3 F\nE 4 S\nyZ F"),
         {S, C, N, S}},
        {"pasting three lines",
         [](ProgramEditor& e) {
             QApplication::clipboard()->setText(QStringLiteral("a\nb\nc"));
             PutCaret(e, 1, 1);
             e.paste();
         },
         QStringLiteral("xT 1 S\nAa\nb\nc 2 F\nU 3 F\nE 4 S\nyZ F"),
         {S, C, C, C, N, N, S}},
        {"cutting across three lines",
         [](ProgramEditor& e) {
             PutCaret(e, 1, 1);
             QTextCursor cursor = e.textCursor();
             cursor.setPosition(e.document()->findBlockByNumber(3).position() + 1, QTextCursor::KeepAnchor);
             e.setTextCursor(cursor);
             e.cut();
         },
         QStringLiteral("xT 1 S\nA 4 S\nyZ F"),
         {S, C, S}},
        {"inserting many lines at the top",
         [](ProgramEditor& e) {
             PutCaret(e, 0, 0);
             e.insertPlainText(QStringLiteral("1\n2\n3\n4\n"));
         },
         QStringLiteral("1\n2\n3\n4\nxT 1 S\nA 2 F\nU 3 F\nE 4 S\nyZ F"),
         {C, C, C, C, C, N, N, N, S}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedEdgesRig rig;
        c.edit(rig.editor);
        EXPECT_EQ(rig.editor.toPlainText(), c.text);
        EXPECT_EQ(Marks(rig.editor), c.marks);
        EXPECT_TRUE(rig.editor.Modified());
    }
}

// Undo and redo are edits too: they mark what they touch, and the marks of
// the other lines go back and forth with their lines.
TEST(ProgramEditorChangeBar, UndoAndRedoKeepMarksWithTheirLines) {
    SavedEdgesRig rig;
    ProgramEditor& editor = rig.editor;
    const QString saved = editor.toPlainText();
    QApplication::clipboard()->setText(QStringLiteral("a\nb\nc\n"));
    PutCaret(editor, 2, 0);
    editor.paste();
    ASSERT_EQ(Marks(editor), (std::vector<Mark>{S, N, C, C, C, C, N, S}));

    editor.undo();
    EXPECT_EQ(editor.toPlainText(), saved);
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{S, N, C, N, S}));
    EXPECT_FALSE(editor.Modified());

    editor.redo();
    EXPECT_EQ(editor.blockCount(), 8);
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{S, N, C, C, C, C, N, S}));
    EXPECT_TRUE(editor.Modified());

    editor.MarkSaved();
    editor.undo();
    EXPECT_EQ(Marks(editor), (std::vector<Mark>{S, N, C, N, S}));
    EXPECT_TRUE(editor.Modified());
}

QWidget* GutterOf(ProgramEditor& editor) { return editor.findChild<QWidget*>(QStringLiteral("gutter")); }

TEST(ProgramEditorGutter, WidensOnlyPastTwoDigits) {
    struct Case {
        int lines;
        int digits;
    };
    const std::vector<Case> cases = {{1, 2}, {9, 2}, {99, 2}, {100, 3}, {10000, 5}};
    ProgramEditor editor;
    editor.LoadText(QStringLiteral("x"));
    const int twoDigits = editor.GutterWidth();
    const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        editor.LoadText(QStringLiteral("x\n").repeated(c.lines - 1) + QStringLiteral("x"));
        ASSERT_EQ(editor.blockCount(), c.lines);
        EXPECT_EQ(editor.GutterWidth(), twoDigits + (c.digits - 2) * digit);
        EXPECT_GT(editor.GutterWidth(), editor.fontMetrics().horizontalAdvance(QString::number(c.lines)));
        EXPECT_EQ(GutterOf(editor)->width(), editor.GutterWidth());
        EXPECT_EQ(editor.viewport()->geometry().left(), editor.contentsRect().left() + editor.GutterWidth());
    }
}

TEST(ProgramEditorGutter, GrowsWithTheFont) {
    ProgramEditor editor;
    editor.SetEditorFont(QStringLiteral("DejaVu Sans Mono"), 8);
    const int small = editor.GutterWidth();
    editor.SetEditorFont(QStringLiteral("DejaVu Sans Mono"), 24);
    EXPECT_GT(editor.GutterWidth(), small);
    EXPECT_EQ(GutterOf(editor)->width(), editor.GutterWidth());
}

// What the gutter paints beside a line: its bar colour at the right edge.
QColor BarColour(ProgramEditor& editor, int line) {
    QWidget* gutter = GutterOf(editor);
    const QImage image = gutter->grab().toImage();
    QTextCursor cursor(editor.document()->findBlockByNumber(line));
    const int y = editor.cursorRect(cursor).center().y();
    return image.pixelColor(image.width() - 2, y);
}

TEST(ProgramEditorGutter, PaintsEachLinesMark) {
    SavedEdgesRig rig;
    ProgramEditor& editor = rig.editor;
    editor.resize(320, 355);
    editor.show();
    TypeAt(editor, 2, QStringLiteral("q"));
    ASSERT_EQ(Marks(editor), (std::vector<Mark>{S, N, C, N, S}));
    const QColor none = BarColour(editor, 1);
    EXPECT_EQ(BarColour(editor, 0), QColor(0, 128, 0));
    EXPECT_EQ(BarColour(editor, 2), QColor(252, 233, 0));
    EXPECT_EQ(BarColour(editor, 4), QColor(0, 128, 0));
    EXPECT_NE(none, QColor(0, 128, 0));
    EXPECT_NE(none, QColor(252, 233, 0));
    EXPECT_EQ(BarColour(editor, 3), none);
}

struct FindCase {
    const char* name;
    int anchor, position;  // the selection before; equal for a bare caret
    QString what;
    bool forward;
    bool found;
    int start, end;  // the selection after
    int caret;
};

// Lines start at 0, 8 and 16: "ABC abc\nxyz ABC\nabcabc".
TEST(ProgramEditorFind, SearchesFromTheCaretWithoutWrapping) {
    const std::vector<FindCase> cases = {
        {"forward, any case", 0, 0, QStringLiteral("aBc"), true, true, 0, 3, 3},
        {"forward, after the selection", 0, 3, QStringLiteral("abc"), true, true, 4, 7, 7},
        {"forward, from inside a match", 1, 1, QStringLiteral("abc"), true, true, 4, 7, 7},
        {"forward, into later lines", 5, 5, QStringLiteral("abc"), true, true, 12, 15, 15},
        {"forward, inside a word", 19, 16, QStringLiteral("abc"), true, true, 19, 22, 22},
        {"forward, none after the last", 19, 22, QStringLiteral("abc"), true, false, 19, 22, 22},
        {"backward, from the end", 22, 22, QStringLiteral("ABC"), false, true, 19, 22, 19},
        {"backward, before the selection", 19, 22, QStringLiteral("abc"), false, true, 16, 19, 16},
        {"backward, not overlapping the caret", 6, 6, QStringLiteral("abc"), false, true, 0, 3, 0},
        {"backward, into earlier lines", 14, 14, QStringLiteral("abc"), false, true, 4, 7, 4},
        {"backward, none before the first", 3, 0, QStringLiteral("abc"), false, false, 0, 3, 0},
        {"no match at all", 9, 9, QStringLiteral("qq"), true, false, 9, 9, 9},
        {"an empty search", 9, 9, QString(), false, false, 9, 9, 9},
    };
    ProgramEditor editor;
    editor.LoadText(QStringLiteral("ABC abc\nxyz ABC\nabcabc"));
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Select(editor, c.anchor, c.position);
        EXPECT_EQ(editor.Find(c.what, c.forward), c.found);
        EXPECT_EQ(editor.textCursor().selectionStart(), c.start);
        EXPECT_EQ(editor.textCursor().selectionEnd(), c.end);
        EXPECT_EQ(editor.textCursor().position(), c.caret);
    }
}

TEST(ProgramEditorFind, ShowsTheMatchFarDown) {
    ProgramEditor editor;
    editor.resize(320, 355);
    editor.show();
    editor.LoadText(QStringLiteral("x\n").repeated(500) + QStringLiteral("target"));
    ASSERT_TRUE(editor.Find(QStringLiteral("TARGET"), true));
    EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect()));
}

// The editor sits in a window of its own; the main window's command lives
// in another, as its menus do.
struct ShortcutRig {
    ShortcutRig() {
        editor.LoadText(QStringLiteral("abc\ndef"));
        editor.resize(320, 355);
        editor.show();
        menus.show();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        editor.setFocus();
        PutCaret(editor, 0, 1);
        QTest::keyClicks(&editor, QStringLiteral("x"));  // something to undo
    }
    void Bind(const QKeySequence& keys) {
        command = new QAction(&menus);
        command->setShortcut(keys);
        command->setShortcutContext(Qt::ApplicationShortcut);
        menus.addAction(command);
        QObject::connect(command, &QAction::triggered, [this] { ++triggered; });
    }
    std::pair<QString, int> EditorState() const { return {editor.toPlainText(), editor.textCursor().position()}; }

    ProgramEditor editor;
    QWidget menus;
    QAction* command = nullptr;
    int triggered = 0;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool menusWin;
};

// Bound to a command, a key the menus may own runs the command and leaves
// the text alone; unbound, it still works in the editor. Plain typing is
// the editor's even when a command is bound to the key.
TEST(ProgramEditorKeys, MenuShortcutsComeBeforeTheEditorsKeys) {
    const std::vector<KeyCase> cases = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, true},
        {"Ctrl+Shift+Left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, true},
        {"plain A", Qt::Key_A, Qt::NoModifier, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ShortcutRig bound;
            bound.Bind(QKeySequence(c.key | c.modifiers));
            const auto before = bound.EditorState();
            QTest::keyClick(&bound.editor, c.key, c.modifiers);
            EXPECT_EQ(bound.triggered, c.menusWin ? 1 : 0);
            EXPECT_EQ(bound.EditorState() == before, c.menusWin);
        }
        {
            ShortcutRig unbound;
            const auto before = unbound.EditorState();
            QTest::keyClick(&unbound.editor, c.key, c.modifiers);
            EXPECT_NE(unbound.EditorState(), before);
        }
    }
}

TEST(ProgramEditorKeys, CtrlZUndoesWhenNoCommandTakesIt) {
    ShortcutRig rig;
    ASSERT_EQ(rig.editor.toPlainText(), QStringLiteral("axbc\ndef"));
    QTest::keyClick(&rig.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.editor.toPlainText(), QStringLiteral("abc\ndef"));
}

// A clipboard that no program owns offers a data object with no formats at
// all; Qt 6.4 pastes from that by reading a first format that is not there.
// Every way of pasting must leave such a paste, and one of empty text, as
// a no-op, while a paste of text still works.
TEST(ProgramEditorPaste, NothingToPasteChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(ProgramEditor&)> paste;
    };
    const std::vector<Case> ways = {
        {"Ctrl+V", [](ProgramEditor& e) { QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](ProgramEditor& e) { QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the Paste command", [](ProgramEditor& e) { e.paste(); }},
        {"a drop at the start",
         [](ProgramEditor& e) {
             const QMimeData* data = QApplication::clipboard()->mimeData();
             QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &enter);
             QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &move);
             QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &drop);
         }},
    };
    struct Offer {
        const char* name;
        std::function<QMimeData*()> make;
        QString pasted;
    };
    const std::vector<Offer> offers = {
        {"no formats", [] { return new QMimeData; }, QString()},
        {"only a picture",
         [] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
             return data;
         },
         QString()},
        {"empty text",
         [] {
             auto* data = new QMimeData;
             data->setText(QString());
             return data;
         },
         QString()},
        {"text",
         [] {
             auto* data = new QMimeData;
             data->setText(QStringLiteral("Q"));
             return data;
         },
         QStringLiteral("Q")},
    };
    for (const Case& way : ways) {
        for (const Offer& offer : offers) {
            SCOPED_TRACE(std::string(way.name) + ", " + offer.name);
            ProgramEditor editor;
            editor.LoadText(kFiveLines);
            editor.resize(320, 355);
            editor.show();
            editor.setFocus();
            QApplication::clipboard()->setMimeData(offer.make());
            way.paste(editor);
            EXPECT_EQ(editor.Text(), offer.pasted + kFiveLines);
            EXPECT_EQ(editor.Modified(), !offer.pasted.isEmpty());
        }
    }
    QApplication::clipboard()->clear();
}

// Tape text is set in a monospaced face, measured, at the size chosen: the
// family chosen when it is one, else another (fonts/tape_font.h). The test
// environment's fonts are those in fonts/, where "Courier New" and any other
// missing name resolve to a proportional face.
TEST(ProgramEditorFont, IsUnderlinedAndMonospacedAtTheChosenSizeWhateverTheFamily) {
    const struct {
        const char* family;
        bool kept;
    } kCases[] = {
        {"Liberation Mono", true},      {"monospace", true},         {"Courier New", false},
        {"No Such Family 8471", false}, {"Liberation Serif", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        ProgramEditor editor;
        editor.LoadText(kFiveLines);
        editor.SetEditorFont(QString::fromLatin1(c.family), 13);
        EXPECT_TRUE(IsMonospaced(editor.font())) << QFontInfo(editor.font()).family().toStdString();
        if (c.kept) {
            EXPECT_EQ(editor.font().family(), QString::fromLatin1(c.family));
        }
        EXPECT_EQ(editor.font().pointSize(), 13);
        EXPECT_EQ(QFontInfo(editor.font()).pointSize(), 13);
        EXPECT_TRUE(editor.font().underline());
        EXPECT_TRUE(editor.document()->defaultFont().underline());
        EXPECT_EQ(Marks(editor), (std::vector<Mark>{N, N, N, N, N}));
        EXPECT_FALSE(editor.Modified());
    }
}

TEST(ProgramEditorFont, ASizeOfNoneIsTheDesktopsFixedFontSize) {
    ProgramEditor editor;
    editor.SetEditorFont(QStringLiteral("Liberation Serif"), 0);
    EXPECT_EQ(editor.font().pointSize(), QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize());
    EXPECT_TRUE(IsMonospaced(editor.font()));
}

// Lets the event loop run until the editor has taken in the whole text.
void WaitForLoad(ProgramEditor& editor) {
    QElapsedTimer clock;
    clock.start();
    while (editor.Loading() && clock.elapsed() < 60'000) QCoreApplication::processEvents();
    ASSERT_FALSE(editor.Loading());
}

TEST(ProgramEditorLoad, TakesLargeTextsAndNulCharacters) {
    QString text;
    for (int line = 0; line < 250000; ++line) text += QStringLiteral("T %1 S [a comment]\n").arg(line);
    const QString last = QStringLiteral("Z") + QChar(0) + QStringLiteral("F");
    text += last;
    ASSERT_GT(text.size(), 5'000'000);
    ProgramEditor editor;
    editor.resize(320, 355);
    editor.show();
    editor.LoadText(text);
    EXPECT_EQ(editor.Text(), text);
    WaitForLoad(editor);
    EXPECT_EQ(editor.blockCount(), 250001);
    EXPECT_EQ(editor.document()->lastBlock().text(), last);
    EXPECT_EQ(editor.Text(), text);
}

// A byte 0xA0 of a Latin-1 tape is a no-break space; it must not come back
// as an ordinary space, nor a line separator as a new line.
TEST(ProgramEditorLoad, GivesBackTheTextExactly) {
    const QString text = QStringLiteral(
        "T\u00A0"
        "5 S\n\nA\u2028"
        "B\n");
    ProgramEditor editor;
    editor.LoadText(text);
    EXPECT_EQ(editor.Text(), text);
    editor.LoadText(QString());
    EXPECT_EQ(editor.Text(), QString());
}

// Numbered lines, one more than the editor takes in at once and as many
// again, so that the rest comes in several slices.
QString LongTape() {
    QString text;
    for (int line = 1; line <= 2 * ProgramEditor::kLinesAtOnce + 1; ++line)
        text += QStringLiteral("A %1 F\n").arg(line);
    text.chop(1);
    return text;
}

// A long text shows its first lines at once and takes in the rest from the
// event loop; what it ends with is what loading it whole would give.
TEST(ProgramEditorLoad, ALongTextComesInFromTheEventLoop) {
    const QString text = LongTape();
    const int lines = 2 * ProgramEditor::kLinesAtOnce + 1;
    ProgramEditor editor;
    editor.resize(320, 355);
    editor.show();
    editor.LoadText(QStringLiteral("x"));
    const int digit = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    const int twoDigits = editor.GutterWidth();

    editor.LoadText(text);
    EXPECT_TRUE(editor.Loading());
    EXPECT_EQ(editor.blockCount(), ProgramEditor::kLinesAtOnce);
    EXPECT_EQ(editor.Text(), text) << "the rest is part of the text already";
    EXPECT_EQ(editor.GutterWidth(), twoDigits + 3 * digit) << "wide enough for the last line's number";
    EXPECT_FALSE(editor.Modified());

    WaitForLoad(editor);
    EXPECT_EQ(editor.blockCount(), lines);
    EXPECT_EQ(editor.Text(), text);
    EXPECT_EQ(editor.GutterWidth(), twoDigits + 3 * digit);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_EQ(editor.MarkOfLine(lines - 1), Mark::None);

    // Editing works as after loading at once: marked, modified, undoable.
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral("Q"));
    EXPECT_EQ(editor.Text(), text + QStringLiteral("Q"));
    EXPECT_EQ(editor.MarkOfLine(lines - 1), Mark::Changed);
    EXPECT_TRUE(editor.Modified());
    editor.undo();
    EXPECT_EQ(editor.Text(), text);
}

// Whatever the user does while the rest is coming in is done to the whole
// text, as if it had been there from the start; scrolling leaves the rest
// to come in its own time.
TEST(ProgramEditorLoad, WhatIsDoneWhileLoadingIsDoneToTheWholeText) {
    const QString text = LongTape();
    struct Case {
        const char* name;
        std::function<void(ProgramEditor&)> act;
        bool finishes;
        QString after;
    };
    const std::vector<Case> cases = {
        {"typing at the caret", [](ProgramEditor& e) { QTest::keyClicks(&e, QStringLiteral("Q")); }, true,
         QStringLiteral("Q") + text},
        {"Ctrl+End and typing",
         [](ProgramEditor& e) {
             QTest::keyClick(&e, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(&e, QStringLiteral("Q"));
         },
         true, text + QStringLiteral("Q")},
        {"a click in the text", [](ProgramEditor& e) { QTest::mouseClick(e.viewport(), Qt::LeftButton); }, true, text},
        {"finding the last line", [](ProgramEditor& e) { EXPECT_TRUE(e.Find(QStringLiteral("A 20001 F"), true)); },
         true, text},
        {"the tape stop on the last line",
         [&text](ProgramEditor& e) {
             e.MarkTapeStop(static_cast<int>(text.size()) - 1);
             EXPECT_EQ(e.TapeStopLine(), 2 * ProgramEditor::kLinesAtOnce);
         },
         true, text},
        {"a click on the scroll bar",
         [](ProgramEditor& e) { QTest::mouseClick(e.verticalScrollBar(), Qt::LeftButton); }, false, text},
        {"the wheel",
         [](ProgramEditor& e) {
             QWheelEvent wheel(QPointF(5, 5), e.viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(e.viewport(), &wheel);
         },
         false, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramEditor editor;
        editor.resize(320, 355);
        editor.show();
        editor.setFocus();
        editor.LoadText(text);
        ASSERT_TRUE(editor.Loading());
        c.act(editor);
        EXPECT_EQ(editor.Loading(), !c.finishes);
        EXPECT_EQ(editor.Text(), c.after);
        WaitForLoad(editor);
        EXPECT_EQ(editor.Text(), c.after);
        EXPECT_EQ(editor.blockCount(), c.after.count(QLatin1Char('\n')) + 1);
        EXPECT_EQ(editor.Modified(), c.after != text);
    }
}

// A save while the rest is coming in writes the whole text and stays
// saved; a new text replaces the one still loading, and none of the old
// one comes in after it.
TEST(ProgramEditorLoad, SavingOrReplacingWhileLoading) {
    const QString text = LongTape();
    ProgramEditor editor;
    editor.LoadText(text);
    QTextCursor start(editor.document());
    start.insertText(QStringLiteral("Q"));
    ASSERT_TRUE(editor.Loading());
    EXPECT_EQ(editor.Text(), QStringLiteral("Q") + text);
    editor.MarkSaved();
    WaitForLoad(editor);
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(editor.Text(), QStringLiteral("Q") + text);
    EXPECT_EQ(editor.MarkOfLine(0), Mark::Saved);

    editor.LoadText(text);
    ASSERT_TRUE(editor.Loading());
    editor.LoadText(QStringLiteral("P\nQ"));
    EXPECT_FALSE(editor.Loading());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.Text(), QStringLiteral("P\nQ"));
    EXPECT_EQ(editor.blockCount(), 2);
}

}  // namespace
}  // namespace edsac
