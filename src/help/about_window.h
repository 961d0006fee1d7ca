// The About window: our picture, the program's title and version, and two
// web addresses that open in the desktop's browser. Created once at start-up
// and shown modally with exec() from Help > About.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QUrl;

namespace edsac {

class TfmEdAbout : public QDialog {
    Q_OBJECT

public:
    // `version` is the program's version number; `openUrl` opens a web
    // address (the program passes QDesktopServices::openUrl).
    TfmEdAbout(const QString& version, std::function<bool(const QUrl&)> openUrl, QWidget* parent = nullptr);

    // The two addresses, without "http://".
    static const QString kHomeAddress;
    static const QString kTapesAddress;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreatePicture();
    void CreateTitle(const QString& version);
    void CreateLink(const char* name, const QString& address, int top);
    void CreateButton();

    std::function<bool(const QUrl&)> openUrl_;
};

}  // namespace edsac
