/*
 * Puts up a frameless black window with a picture and two white texts, and holds it for a given
 * time. ShowSplash keeps the window on its own stack and runs a local event loop until a timer
 * ends it, so the caller is blocked meanwhile. A QApplication must exist by then.
 */
#include "help/splash_window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "help/about_pictures.h"

namespace edsac {

namespace {

constexpr QSize kSplashSize(452, 296);

// "Times New Roman", or the serif face the system puts in its place.
QFont TitleFont() {
    QFont f(QStringLiteral("Times New Roman"));
    // The hint steers the choice of a substitute when the named family is missing.
    f.setStyleHint(QFont::Serif);
    f.setItalic(true);
    return f;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}

}  // namespace

TedSplashForm::TedSplashForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("edSplashForm"));
    setFixedSize(kSplashSize);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    // Made before the two texts, so that it lies behind them.
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(rect());
    image->setAlignment(Qt::AlignCenter);
    const QImage picture = LoadAboutPicture(kSplashPicture);
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    QFont nameFont = TitleFont();
    // Pixel sizes, unlike point sizes, do not change with the screen's resolution, so the text
    // keeps its proportion to the 452 by 296 window.
    nameFont.setPixelSize(40);
    // Left without text here; showEvent fills it in and sizes it.
    laAppName_ = WhiteLabel(this, "laAppName", nameFont);
    laAppName_->move(16, 8);

    QFont titleFont = TitleFont();
    titleFont.setBold(true);
    titleFont.setPixelSize(17);
    QLabel* title = WhiteLabel(this, "laTitle", titleFont);
    title->setText(QStringLiteral("The Orvant Simulator"));
    title->move(8, 264);
    title->adjustSize();
}

void TedSplashForm::showEvent(QShowEvent* event) {
    laAppName_->setText(QStringLiteral("Orvant"));
    laAppName_->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QWidget::showEvent(event);
}

void ShowSplash(int milliseconds) {
    TedSplashForm splash;
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();
    // Waiting in an event loop of its own keeps the window painted when
    // something passes over it; the user's clicks and keys wait for the
    // program proper.
    QEventLoop wait;
    // Started after the first painting, so that painting does not eat into the time. The quit
    // arrives once exec is running, so even 0 milliseconds ends the wait.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    splash.hide();
}

}  // namespace edsac
