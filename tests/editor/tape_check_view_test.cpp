// The tape check in the editor windows, as the user meets it: the load
// addresses beside the lines, errors marked where the load stops with the
// machine's message in the status bar, the hints, Go to Address (Ctrl+G)
// and the printout with the addresses.
#include "editor/tape_check_view.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QInputDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolTip>
#include <map>

#include "../main_window/main_window_rig.h"
#include "editor/gutter_marks.h"

namespace edsac {
namespace {

using test::WorkbenchRig;

// The check waits for typing to pause and runs on a worker: a test waits
// for it as the user does.
EditorTapeCheck& Checked(TfmEdit* w) {
    EditorTapeCheck* check = &w->TapeCheck();
    EXPECT_TRUE(QTest::qWaitFor([check] { return !check->Pending(); }, 5000));
    WorkbenchRig::Settle();
    return *check;
}

void SetText(TfmEdit* w, const QString& text) {
    w->EditMemo->LoadText(text);
    WorkbenchRig::Settle();
}

QString StatusText(const WorkbenchRig& rig) {
    return rig.main->findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
}

// A program with a routine before it, under Initial Orders 2.
const QString kProgram = QStringLiteral(
    "[routine]\n"   // 0
    "T 56 K\n"      // 1
    "G K\n"         // 2
    "A 3 F\n"       // 3  56 θ+0
    "T 3 @\n"       // 4  57 θ+1
    "[master]\n"    // 5
    "T 64 K\n"      // 6  θ stays 56: "A 3 @" here would mean 59
    "A 100 F\n"     // 7  64 θ+8
    "P 5 D\n"       // 8  65 θ+9
    "Z F\n"         // 9  66 θ+10
    "E 64 K P F");  // 10

TEST(TapeCheckView, EveryLineThatLoadsShowsItsAddress) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, kProgram);
    EditorTapeCheck& check = Checked(w);
    const QStringList expected = {"", "", "", "56 θ+0", "57 θ+1", "", "", "64 θ+8", "65 θ+9", "66 θ+10", ""};
    for (int line = 0; line < expected.size(); ++line) EXPECT_EQ(check.AddressLabel(line), expected[line]) << line;
    EXPECT_TRUE(check.ShownError().isEmpty());

    // Under Initial Orders 1 the same window reads its tape anew when it is
    // next activated.
    SetText(w, QStringLiteral("T 34 S\n[x]\nA 5 S\nZ S"));
    Checked(w);
    EXPECT_NE(check.AddressLabel(2), QStringLiteral("32")) << "read as Initial Orders 2 reads it";
    rig.settings.Set(&Settings::InitialOrders, 1);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    Checked(w);
    EXPECT_EQ(check.AddressLabel(0), QStringLiteral("31"));
    EXPECT_EQ(check.AddressLabel(2), QStringLiteral("32"));
    EXPECT_EQ(check.AddressLabel(3), QStringLiteral("33"));
}

TEST(TapeCheckView, AKeystrokeOnlyStartsTheDelayAndLinesKeepTheirAddresses) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, kProgram);
    EditorTapeCheck& check = Checked(w);
    const TapeCheck* before = check.Latest();

    // A line put in above the master: until the check has run again, the
    // addresses go down with their lines.
    QTextCursor c(w->EditMemo->document()->findBlockByNumber(6));
    c.insertText(QStringLiteral("[a new line]\n"));
    EXPECT_TRUE(check.Pending());
    EXPECT_EQ(check.Latest(), before) << "no check on the keystroke's path";
    EXPECT_EQ(check.AddressLabel(8), QStringLiteral("64 θ+8"));
    EXPECT_EQ(check.AddressLabel(7), QString());
    Checked(w);
    EXPECT_NE(check.Latest(), before);
    EXPECT_EQ(check.AddressLabel(8), QStringLiteral("64 θ+8"));
    EXPECT_EQ(check.AddressLabel(9), QStringLiteral("65 θ+9"));
}

// The addresses are set in the editor's font: a font chosen once the
// window shows its tape widens the column as it would have been had the
// window opened with it.
TEST(TapeCheckView, TheAddressesFollowTheEditorsFont) {
    WorkbenchRig rig;
    TfmEdit* before = rig.New();
    const QString family = before->EditorFontFamily();
    before->SetEditorFont(family, 9);
    SetText(before, kProgram);
    Checked(before);
    const int small = before->EditMemo->GutterWidth();

    before->SetEditorFont(family, 20);
    WorkbenchRig::Settle();
    ASSERT_EQ(before->EditMemo->font().pointSize(), 20);
    TfmEdit* after = rig.New();
    after->SetEditorFont(family, 20);
    SetText(after, kProgram);
    Checked(after);
    ASSERT_EQ(after->EditMemo->font().pointSize(), 20);
    EXPECT_GT(before->EditMemo->GutterWidth(), small);
    EXPECT_EQ(before->EditMemo->GutterWidth(), after->EditMemo->GutterWidth());
}

// Enter typed at either end of a labelled line: until the next check, the
// label stays with the line's text, and the new empty line has none.
TEST(TapeCheckView, EnterAtEitherEndOfALabelledLineLeavesTheLabelWithItsText) {
    struct Case {
        const char* name;
        int line;
        QTextCursor::MoveOperation to;
    };
    const Case cases[] = {
        {"at the start", 3, QTextCursor::StartOfBlock},
        {"at the end", 3, QTextCursor::EndOfBlock},
        {"at the start of the last labelled line", 9, QTextCursor::StartOfBlock},
        {"at the end of the last labelled line", 9, QTextCursor::EndOfBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbenchRig rig;
        TfmEdit* w = rig.New();
        SetText(w, kProgram);
        EditorTapeCheck& check = Checked(w);
        ProgramEditor* editor = w->EditMemo;
        std::map<QString, QString> labelOf;
        for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
            labelOf[b.text()] = check.AddressLabel(b.blockNumber());
        ASSERT_FALSE(labelOf[editor->document()->findBlockByNumber(c.line).text()].isEmpty());
        ASSERT_EQ(labelOf.count(QString()), 0u) << "no empty line before the edit";

        QTextCursor caret(editor->document()->findBlockByNumber(c.line));
        caret.movePosition(c.to);
        editor->setTextCursor(caret);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(check.Pending()) << "the labels as the edit left them, before the next check";
        ASSERT_EQ(editor->blockCount(), kProgram.count(QLatin1Char('\n')) + 2);
        for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(check.AddressLabel(b.blockNumber()).toStdString(), labelOf[b.text()].toStdString())
                << "line " << b.blockNumber() << ": " << b.text().toStdString();
    }
}

TEST(TapeCheckView, AnIllegalCharacterIsMarkedAtOnceWithTheReadersMessage) {
    WorkbenchRig rig;
    rig.settings.Set(&Settings::IgnoreCase, false);
    TfmEdit* w = rig.New();
    rig.Activate(w);
    SetText(w, kProgram);
    Checked(w);
    // The caret stays on the line being typed.
    QTextCursor caret(w->EditMemo->document()->findBlockByNumber(7));
    caret.movePosition(QTextCursor::EndOfBlock);
    w->EditMemo->setTextCursor(caret);
    w->EditMemo->insertPlainText(QStringLiteral(" a"));
    EditorTapeCheck& check = Checked(w);
    const QString message = QStringLiteral("Illegal character on line number 8 [\"a\" ASCII value 97]");
    EXPECT_EQ(check.ShownError(), message);
    const QTextCursor place = check.ErrorPlace();
    EXPECT_EQ(place.blockNumber(), 7);
    EXPECT_EQ(place.positionInBlock(), 8) << "before the a";
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_EQ(StatusText(rig), message);

    // Its hint gives the message as the reader wrote it, on two lines.
    const QRect mark = w->EditMemo->cursorRect(place);
    EXPECT_EQ(check.HintAt(mark.center() + QPoint(2, 0)),
              QStringLiteral("Illegal character on line number 8\n[\"a\" ASCII value 97]"));

    // Put right, the mark and the status go.
    w->EditMemo->textCursor().deletePreviousChar();
    Checked(w);
    EXPECT_TRUE(check.ShownError().isEmpty());
    EXPECT_TRUE(StatusText(rig).isEmpty());
}

TEST(TapeCheckView, AnErrorOnTheLineBeingTypedWaitsForTheCaretToLeaveOrForAPause) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, QStringLiteral("T 64 K\nZ F\n"));
    EditorTapeCheck& check = Checked(w);
    w->EditMemo->moveCursor(QTextCursor::End);
    w->EditMemo->insertPlainText(QStringLiteral("E 64 K P"));  // not yet ended
    Checked(w);
    ASSERT_NE(check.Latest(), nullptr);
    EXPECT_EQ(check.Latest()->end, TapeCheckEnd::EndOfTape);
    EXPECT_TRUE(check.ShownError().isEmpty()) << "the caret's line is still being typed";
    w->EditMemo->moveCursor(QTextCursor::Start);
    EXPECT_EQ(check.ShownError(), QStringLiteral("End of input tape encountered")) << "the caret left the line";
    EXPECT_EQ(check.ErrorPlace().blockNumber(), 2);
    EXPECT_EQ(check.ErrorPlace().positionInBlock(), 8) << "the end of the tape";

    // Typed on, and then a pause.
    w->EditMemo->moveCursor(QTextCursor::End);
    w->EditMemo->insertPlainText(QStringLiteral(" "));
    Checked(w);
    EXPECT_TRUE(check.ShownError().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !check.ShownError().isEmpty(); }, EditorTapeCheck::kTypingPauseMs + 1000));
    EXPECT_EQ(check.ShownError(), QStringLiteral("End of input tape encountered"));
}

TEST(TapeCheckView, ALoadThatStopsOnACodeThatNamesNoOrderIsMarkedWithTheStopSentence) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, QStringLiteral("T 100 K\nA 1 F\nP 7 *\nA 2 F\nE 100 K P F\n"));
    w->EditMemo->moveCursor(QTextCursor::End);
    EditorTapeCheck& check = Checked(w);
    EXPECT_TRUE(check.ShownError().startsWith(QStringLiteral("Stopped at 22: P 7 F names no order")))
        << check.ShownError().toStdString();
    EXPECT_EQ(check.ErrorPlace().blockNumber(), 3);
    EXPECT_EQ(check.ErrorPlace().positionInBlock(), 4);
}

TEST(TapeCheckView, AHintSaysWhatTheLinesWordIsAndDoes) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, QStringLiteral("T 64 K\n  A 64 F\nP 5 D\nE 64 K P F"));
    EditorTapeCheck& check = Checked(w);
    EXPECT_EQ(check.LineHint(1), QStringLiteral("Loads 64: A 64 F\n"
                                                "add the short number in 64 to the accumulator\n"
                                                "as a number: -16256 = -0.248047"));
    EXPECT_EQ(check.LineHint(2).section(QLatin1Char('\n'), 2), QStringLiteral("as a number: 11 = 0.000168"));
    EXPECT_TRUE(check.LineHint(0).isEmpty()) << "T 64 K loads nothing";
    const QRect line = w->EditMemo->cursorRect(QTextCursor(w->EditMemo->document()->findBlockByNumber(1)));
    EXPECT_EQ(check.HintAt(line.center() + QPoint(30, 0)), check.LineHint(1));
}

// Hovered, each part of the window shows its own hint: the gutter's strip
// the debugger's marks (a breakpoint, the heat), the rest of the gutter
// and the text what the line loads, the running line its changed word.
TEST(TapeCheckView, EachHintShowsWhereItsMarkIs) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, QStringLiteral("T 64 K\nA 64 F\nP 5 D\nA 2 F\nE 64 K P F"));
    EditorTapeCheck& check = Checked(w);
    ProgramEditor* editor = w->EditMemo;
    GutterMarks& marks = editor->Marks();
    marks.SetHeat({{1, 7}, {2, 1}});
    marks.SetBreakpointLines({3});
    const QString changed = QStringLiteral("Changed by the program since loading");
    marks.ShowRunningLine(2, 0, 4, true, changed);
    WorkbenchRig::Settle();

    const int strip = marks.StripWidth() / 2;
    const int column = editor->GutterWidth() - 2;
    const int text = 40;
    struct Case {
        const char* name;
        QWidget* widget;
        int x;
        int line;
        QString hint;
    };
    // Neighbours differ, so that a hint not shown cannot pass for the one
    // before it.
    const Case cases[] = {
        {"the strip beside a line that ran", editor->GutterWidget(), strip, 1,
         QStringLiteral("Click: breakpoint on this line\n7 orders obeyed on this line")},
        {"the address column", editor->GutterWidget(), column, 1, check.LineHint(1)},
        {"the strip beside a breakpoint", editor->GutterWidget(), strip, 3,
         QStringLiteral("Breakpoint: click to take it off, right-click to turn it off")},
        {"the running line's changed word", editor->viewport(), text, 2, changed},
        {"a line of text", editor->viewport(), text, 1, check.LineHint(1)},
        {"the strip beside the running line", editor->GutterWidget(), strip, 2,
         QStringLiteral("Click: breakpoint on this line\n1 orders obeyed on this line")},
        {"the address column beside the running line", editor->GutterWidget(), column, 2, check.LineHint(2)},
    };
    ASSERT_FALSE(check.LineHint(1).isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int y = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(c.line))).center().y();
        QHelpEvent hover(QEvent::ToolTip, QPoint(c.x, y), c.widget->mapToGlobal(QPoint(c.x, y)));
        QApplication::sendEvent(c.widget, &hover);
        EXPECT_EQ(QToolTip::text().toStdString(), c.hint.toStdString());
    }
}

TEST(TapeCheckView, GoToAddressFindsTheLineThatLoadsTheCell) {
    WorkbenchRig rig;
    TfmEdit* w = rig.New();
    SetText(w, kProgram);
    EditorTapeCheck& check = Checked(w);
    EXPECT_EQ(w->findChild<QShortcut*>(QStringLiteral("scGoToAddress"))->key(), QKeySequence(QStringLiteral("Ctrl+G")));

    QInputDialog* box = check.AskGoToAddress();
    ASSERT_EQ(w->findChild<QInputDialog*>(QStringLiteral("dlgGoToAddress")), box);
    box->setIntValue(65);
    box->accept();
    WorkbenchRig::Settle();
    EXPECT_EQ(w->EditMemo->textCursor().blockNumber(), 8);
    EXPECT_EQ(w->EditMemo->textCursor().selectedText(), QStringLiteral("P 5 D"));

    EXPECT_TRUE(check.GoToAddress(57));
    EXPECT_EQ(w->EditMemo->textCursor().blockNumber(), 4);
    rig.Activate(w);
    EXPECT_FALSE(check.GoToAddress(300));
    EXPECT_EQ(w->EditMemo->textCursor().blockNumber(), 4) << "nothing moves";
    EXPECT_EQ(StatusText(rig), QStringLiteral("No line of this tape loads 300"));
}

TEST(TapeCheckView, TheProgramPrintsWithItsAddressesWhenAsked) {
    WorkbenchRig rig;
    const QString pdf = rig.Path(QStringLiteral("printed.pdf"));
    rig.choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    TfmEdit* w = rig.New();
    SetText(w, kProgram);
    EXPECT_FALSE(rig.main->PrintLoadAddresses()) << "off at first";
    rig.main->SetPrintLoadAddresses(true);
    rig.Action(QStringLiteral("Print..."))->trigger();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("9 +65 θ\\+9 +P 5 D")))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("5 +57 θ\\+1 +T 3 @")))) << printed.toStdString();
}

}  // namespace
}  // namespace edsac
