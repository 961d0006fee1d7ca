/*
 * Builds a fixed-size modal dialog from child widgets placed by hand in pixels: a picture, a
 * read-only text, two link labels and an OK button. A click on a link goes from the label's
 * clicked signal to the openUrl_ function the constructor was given, so how an address is opened
 * is left to the caller. The dialog centres itself on the primary screen again at each showing.
 * The moc include at the end is needed because LinkLabel declares Q_OBJECT in this source and not
 * in a header.
 */
#include "help/about_window.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "help/about_pictures.h"

namespace edsac {

const QString TfmEdAbout::kHomeAddress = QStringLiteral("www.example.org/orvant");
const QString TfmEdAbout::kTapesAddress = QStringLiteral("www.example.org/orvant/tapes");

namespace {

const QColor kLinkColour(0, 0, 255);
const QColor kLinkUnderPointer(255, 0, 0);

// A web address that turns red under the pointer and opens on a click.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& address, QWidget* parent) : QLabel(address, parent) {
        setCursor(Qt::PointingHandCursor);
        SetColour(kLinkColour);
    }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override {
        SetColour(kLinkUnderPointer);
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        SetColour(kLinkColour);
        QLabel::leaveEvent(event);
    }
    // Like a button, the click counts when the press is let go over the
    // label, so that a press dragged off it opens nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(event);
    }

private:
    void SetColour(const QColor& colour) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        setPalette(p);
    }
};

}  // namespace

TfmEdAbout::TfmEdAbout(const QString& version, std::function<bool(const QUrl&)> openUrl, QWidget* parent)
    : QDialog(parent), openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("fmEdAbout"));
    setWindowTitle(QStringLiteral("About Edsac"));
    // This replaces the whole set of flags, so the title bar and the close button have to be
    // named. On a window already in sight it would also hide it, so it belongs before the first
    // showing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(307, 301);
    CreatePicture();
    CreateTitle(version);
    CreateLink("Label2", kHomeAddress, 264);
    CreateLink("Label1", kTapesAddress, 280);
    CreateButton();
}

void TfmEdAbout::CreatePicture() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 8, 290, 190);
    image->setAlignment(Qt::AlignCenter);
    const QImage picture = LoadAboutPicture(kAboutPicture);
    // A null image leaves the label blank. Scaling keeps the proportions, so the pixmap may be
    // narrower or lower than the 290 by 190 label, which centres it.
    if (!picture.isNull())
        image->setPixmap(
            QPixmap::fromImage(picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfmEdAbout::CreateTitle(const QString& version) {
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(8, 208, 208, 48);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memo->document()->setDocumentMargin(1);
    QFont small = memo->font();
    small.setPointSizeF(8);
    memo->setFont(small);
    // The text lies on the window itself, not in a white box.
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    memo->setPalette(p);
    memo->setPlainText(QStringLiteral("The Orvant Simulator\nEDSAC simulator and workbench\nVersion ") + version);
}

void TfmEdAbout::CreateLink(const char* name, const QString& address, int top) {
    auto* label = new LinkLabel(address, this);
    // The address is captured by value, as the click comes after this call's reference has gone.
    connect(label, &LinkLabel::clicked, this, [this, address] { openUrl_(QUrl(QStringLiteral("http://") + address)); });
    label->setObjectName(QString::fromLatin1(name));
    label->move(8, top);
    // Shrinks the label to its text, so the hand cursor and the click cover the address alone.
    label->adjustSize();
}

void TfmEdAbout::CreateButton() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("buOK"));
    ok->setGeometry(223, 264, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmEdAbout::showEvent(QShowEvent* event) {
    // The frame is centred, as far as its size is known before it is drawn.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // moveCenter shifts the rectangle without resizing it, and move() takes the corner of the
        // frame, not of the contents, so the frame's own top left is the value to pass.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace edsac

#include "about_window.moc"
