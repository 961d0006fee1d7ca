// The About and splash windows: their controls at their places, the
// captions, the link labels under the pointer and clicked, OK, the splash
// shown for its time and gone afterwards, and the compiled-in pictures
// against what tools/about_art draws now.
#include "help/about_window.h"
#include "help/splash_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../support/image_difference.h"
#include "about_pictures.h"
#include "help/about_pictures.h"

namespace edsac {
namespace {

// The tests build the real windows, find their controls by object name through Child, and compare
// geometry, text, fonts and palette with fixed values. AboutWindowTest gives its window an opener
// that records addresses instead of launching a browser; AboutLinkTest shows that window first and
// runs the same tests on both link labels. Where a call blocks, as exec() and ShowSplash do, a
// timer set beforehand acts or looks from inside the wait. The picture test draws both pictures
// afresh and compares them with the stored ones.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// QLabel paints plain text in the palette's WindowText role, so this is the colour the user sees
// on a label.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Colours are compared as text, kBlue as "#0000ff", so that a failure prints something readable.
std::string Name(const QColor& c) { return c.name().toStdString(); }

template <typename T>
T* Child(const QWidget& parent, const char* name) {
    // findChild searches the whole tree below the parent and wants both the type and the name to
    // match. ASSERT works only in functions returning void, so a miss is recorded here and the
    // null goes back to the caller.
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class AboutWindowTest : public testing::Test {
protected:
    // Declared before the window, so it is built first and destroyed last: the window's opener
    // writes into it.
    std::vector<QUrl> opened;
    // The version is made up for the test and comes back in the memo's last line. Returning true
    // tells the window that the address was opened.
    TfmEdAbout about{QStringLiteral("7.3"), [this](const QUrl& url) {
                         opened.push_back(url);
                         return true;
                     }};
};

TEST_F(AboutWindowTest, IsAFixedModalWindowThatStaysOnTop) {
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Edsac"));
    EXPECT_EQ(about.size(), QSize(307, 301));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(about.isModal());
}

// The frame's centre, within a pixel each way: a centre may lie between pixels.
testing::AssertionResult CentredOnTheScreen(const QWidget& w) {
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint centre = w.frameGeometry().center();
    // manhattanLength adds the two distances: one pixel off both ways gives 2 and passes, two one
    // way and one the other gives 3 and fails.
    if ((centre - screen).manhattanLength() <= 2) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "centre (" << centre.x() << ", " << centre.y() << "), screen's ("
                                       << screen.x() << ", " << screen.y() << ")";
}

TEST_F(AboutWindowTest, ShowsCentredOnTheScreen) {
    // Away from the centre first, so that the test passes only if showing the window centres it,
    // not if the constructor did.
    about.move(0, 0);
    about.show();
    EXPECT_TRUE(CentredOnTheScreen(about));
}

TEST_F(AboutWindowTest, ControlsStandAtTheirPlaces) {
    // Places are relative to the window. The button ends at 223 + 75 = 298, level with the
    // picture's right edge at 8 + 290.
    const struct {
        const char* name;
        QRect place;
    } cases[] = {
        {"Image1", QRect(8, 8, 290, 190)},
        {"Memo1", QRect(8, 208, 208, 48)},
        {"buOK", QRect(223, 264, 75, 25)},
    };
    for (const auto& c : cases) {
        const QWidget* w = Child<QWidget>(about, c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(Child<QLabel>(about, "Label2")->pos(), QPoint(8, 264));
    EXPECT_EQ(Child<QLabel>(about, "Label1")->pos(), QPoint(8, 280));
    EXPECT_EQ(Child<QPushButton>(about, "buOK")->text(), QStringLiteral("OK"));
}

TEST_F(AboutWindowTest, ShowsOurPictureAtTheFullSizeOfItsPlace) {
    const QLabel* image = Child<QLabel>(about, "Image1");
    ASSERT_NE(image, nullptr);
    const QPixmap picture = image->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(290, 190));
}

TEST_F(AboutWindowTest, MemoHoldsTheTitleAndTheVersionItWasGiven) {
    const QPlainTextEdit* memo = Child<QPlainTextEdit>(about, "Memo1");
    ASSERT_NE(memo, nullptr);
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // Two lines at least, so that the first and the last checked below are different lines.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), QStringLiteral("The Orvant Simulator"));
    EXPECT_EQ(lines.back(), QStringLiteral("Version 7.3"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    // Every line is seen whole, without scrolling or wrapping.
    const QFontMetrics metrics(memo->font());
    // With the memo 48 high, three lines fit up to a line spacing of 16; with it 208 wide, a line
    // may take up to 204.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), memo->height());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), memo->width() - 4) << line.toStdString();
}

// The parameter is the object name of the link label under test.
class AboutLinkTest : public AboutWindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        about.show();
        label = Child<QLabel>(about, GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the label
        // without checking it.
        ASSERT_NE(label, nullptr);
    }
    QLabel* label = nullptr;
};

TEST_P(AboutLinkTest, IsABlueAddressWithoutItsScheme) {
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_FALSE(label->text().startsWith(QLatin1String("http")));
    EXPECT_TRUE(QUrl(QStringLiteral("http://") + label->text()).isValid());
    EXPECT_EQ(Name(TextColour(label)), Name(kBlue));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
}

TEST_P(AboutLinkTest, TurnsRedUnderThePointerAndBlueWhenItLeaves) {
    // The events are sent straight to the label and handled before sendEvent returns, so the
    // result does not hang on where the real pointer stands.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(Name(TextColour(label)), Name(kRed));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(Name(TextColour(label)), Name(kBlue));
}

TEST_P(AboutLinkTest, ClickOpensTheAddressWithHttpInFront) {
    QTest::mouseClick(label, Qt::LeftButton);
    // One click must open one address, no more; the assertion also guards the index below.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("http://") + label->text()));
    EXPECT_TRUE(about.isVisible());
}

TEST_P(AboutLinkTest, PressLetGoOffTheLabelOpensNothing) {
    QTest::mousePress(label, Qt::LeftButton);
    // The release still goes to the label, as on a desktop, where the widget pressed holds the
    // mouse until the button is let go. Its position, 20 pixels past the lower right corner, is
    // what tells the label that this is no click.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, label->height() + 20));
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, AboutLinkTest, testing::Values("Label1", "Label2"));

// The link tests see one label at a time, so they would pass with the same address on both; this
// one would not.
TEST_F(AboutWindowTest, TheTwoAddressesDiffer) {
    EXPECT_NE(Child<QLabel>(about, "Label1")->text(), Child<QLabel>(about, "Label2")->text());
}

TEST_F(AboutWindowTest, OkEndsTheModalShowing) {
    // Set before exec(), which blocks: the timer fires in the dialog's own event loop, when the
    // window is up. If the click did not end the dialog, exec() would not return.
    QTimer::singleShot(0, &about, [this] {
        EXPECT_TRUE(about.isVisible());
        QTest::mouseClick(Child<QPushButton>(about, "buOK"), Qt::LeftButton);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(opened.empty());
}

TEST(SplashWindowTest, IsAFramelessSplashOfItsSize) {
    TedSplashForm splash;
    EXPECT_EQ(splash.size(), QSize(452, 296));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    const QLabel* image = Child<QLabel>(splash, "Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), splash.rect());
    EXPECT_EQ(image->pixmap().size(), QSize(452, 296));
}

TEST(SplashWindowTest, WritesTheNameAndTitleInWhiteOverThePicture) {
    TedSplashForm splash;
    splash.show();
    EXPECT_TRUE(CentredOnTheScreen(splash));
    const QLabel* name = Child<QLabel>(splash, "laAppName");
    const QLabel* title = Child<QLabel>(splash, "laTitle");
    ASSERT_TRUE(name && title);

    EXPECT_EQ(name->text(), QStringLiteral("Orvant"));
    EXPECT_EQ(name->pos(), QPoint(16, 8));
    EXPECT_EQ(name->font().pixelSize(), 40);
    EXPECT_TRUE(name->font().italic());
    EXPECT_FALSE(name->font().bold());

    EXPECT_EQ(title->text(), QStringLiteral("The Orvant Simulator"));
    EXPECT_EQ(title->pos(), QPoint(8, 264));
    EXPECT_TRUE(title->font().italic());
    EXPECT_TRUE(title->font().bold());

    for (const QLabel* label : {name, title}) {
        EXPECT_EQ(Name(TextColour(label)), Name(Qt::white)) << label->objectName().toStdString();
        EXPECT_TRUE(splash.rect().contains(label->geometry())) << label->objectName().toStdString();
        // Asked for by name; the system puts its own serif face in its place.
        EXPECT_EQ(label->font().family(), QStringLiteral("Times New Roman"));
        // QFontInfo describes the face really used, QFont the one asked for, so the slant has to
        // survive the substitution.
        EXPECT_TRUE(QFontInfo(label->font()).italic());
    }
}

TEST(SplashWindowTest, ShowSplashKeepsTheWindowUpForItsTimeAndThenDestroysIt) {
    constexpr int kMilliseconds = 300;
    // Copied during the wait, because the window is gone by the time the checks run.
    struct Seen {
        bool visible = false;
        QString name;
    } seen;
    // Turns null by itself when the window is destroyed. It is null too if no splash was found,
    // which is why seen.visible is checked as well.
    QPointer<QWidget> splash;
    // Due after 100 of the 300 milliseconds, well inside the showing. It has to be set before
    // ShowSplash, which returns only when the time is up.
    QTimer::singleShot(kMilliseconds / 3, [&] {
        // ShowSplash hands out no pointer to its window, so it is looked for among the
        // application's top-level ones.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<TedSplashForm*>(w)) {
                splash = s;
                seen.visible = s->isVisible();
                seen.name = s->findChild<QLabel*>(QStringLiteral("laAppName"))->text();
            }
    });
    QElapsedTimer clock;
    clock.start();
    ShowSplash(kMilliseconds);
    EXPECT_GE(clock.elapsed(), kMilliseconds - 1);
    // The timer fired while the splash waited: its events went on.
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.name, QStringLiteral("Orvant"));
    EXPECT_TRUE(splash.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TedSplashForm*>(w), nullptr);
}

using test::LargestDifference;

TEST(AboutPicturesTest, CompiledInPicturesAreWhatTheToolDrawsNow) {
    const struct {
        QString resource;
        QImage drawn;
        QSize size;
    } cases[] = {
        {kAboutPicture, RenderAboutPicture(), QSize(290, 190)},
        {kSplashPicture, RenderSplashPicture(), QSize(452, 296)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource.toStdString() + ": regenerate with about_art src/help/pictures");
        // Both pictures are brought to one pixel format, so the format of the stored file makes no
        // difference. A null image stays null when converted, so a failed load is still caught
        // below.
        const QImage stored = LoadAboutPicture(c.resource).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored.size(), c.size);
        // Fatal, since pictures of different sizes cannot be compared pixel by pixel.
        ASSERT_EQ(c.drawn.size(), stored.size());
        EXPECT_LE(LargestDifference(stored, c.drawn.convertToFormat(QImage::Format_ARGB32)), 2);
    }
}

}  // namespace
}  // namespace edsac
