/*
 * Shows the program's message boxes and file dialogs with Qt and turns their results into plain
 * answers. The one-button messages share ShowBox and the two file dialogs share RunFileDialog.
 * Each box runs modally, so a call returns only once the user has answered.
 */
#include "main_window/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>

namespace edsac {

namespace {

const QString kTitle = QStringLiteral("Edsac");

// Boxes belong to whichever of our windows the user is looking at, so that
// they come up over it.
QWidget* BoxParent() { return QApplication::activeWindow(); }

void ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButton button) {
    QMessageBox box(icon, kTitle, text, button, BoxParent());
    // A path in a message can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// Serves both opening and saving; `mode` decides which. Returns the first selected path, or an
// empty string when the dialog is not accepted or nothing is selected.
QString RunFileDialog(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(BoxParent(), request.title, request.folder);
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists, while saving must also accept a name that does not exist
    // yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void QtDialogs::Error(const QString& text) { ShowBox(QMessageBox::Critical, text, QMessageBox::Ok); }

void QtDialogs::Abort(const QString& text) { ShowBox(QMessageBox::Critical, text, QMessageBox::Abort); }

void QtDialogs::Note(const QString& text) { ShowBox(QMessageBox::Information, text, QMessageBox::Ok); }

Answer QtDialogs::Question(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    BoxParent());
    // Escape and the window's close button then count as Cancel, so dismissing the box never
    // passes for a Yes or a No.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Whatever is neither Yes nor No is taken as Cancel, the answer that commits to nothing.
        default: return Answer::Cancel;
    }
}

bool QtDialogs::Confirm(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::Cancel, BoxParent());
    box.setEscapeButton(QMessageBox::Cancel);
    // Cancel and closing the box both give false.
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::OpenFileName(const FileRequest& request) { return RunFileDialog(request, QFileDialog::AcceptOpen); }

QString QtDialogs::SaveFileName(const FileRequest& request) { return RunFileDialog(request, QFileDialog::AcceptSave); }

QStringList QtDialogs::FontFamilies() { return QFontDatabase::families(); }

}  // namespace edsac
