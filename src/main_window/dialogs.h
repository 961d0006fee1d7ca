// Every modal box and file dialog the workbench shows goes through this one
// small interface: Qt's dialogs in the program, a scripted answerer in the
// tests, so that no test ever waits on a box.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace edsac {

enum class Answer { Yes, No, Cancel };

struct FileRequest {
    QString title;     // empty: the system's default
    QString folder;    // where the dialog starts
    QString fileName;  // proposed name, may be empty
    QStringList filters;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Titled "Edsac", with the error icon and one OK button.
    virtual void Error(const QString& text) = 0;
    // Titled "Edsac", with the error icon and one Abort button.
    virtual void Abort(const QString& text) = 0;
    // Titled "Edsac", with the information icon and one OK button.
    virtual void Note(const QString& text) = 0;
    // Titled "Edsac", no icon, Yes / No / Cancel; closing the box is Cancel.
    virtual Answer Question(const QString& text) = 0;
    // Titled "Edsac", no icon, Yes / Cancel; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // The chosen path, or empty when the user cancelled.
    virtual QString OpenFileName(const FileRequest& request) = 0;
    virtual QString SaveFileName(const FileRequest& request) = 0;
    // The installed font families, in the system's order.
    virtual QStringList FontFamilies() = 0;
};

class QtDialogs final : public Dialogs {
public:
    void Error(const QString& text) override;
    void Abort(const QString& text) override;
    void Note(const QString& text) override;
    Answer Question(const QString& text) override;
    bool Confirm(const QString& text) override;
    QString OpenFileName(const FileRequest& request) override;
    QString SaveFileName(const FileRequest& request) override;
    QStringList FontFamilies() override;
};

}  // namespace edsac
