// Saving the machine's output, into the folders the file commands keep.
#include "machine_window/edsac_form.h"
#include "workbench/dialogs.h"
#include "workbench/main_window.h"

namespace edsac {

void TfmMain::miEdsacSaveAsClick() {
    const QString last = files_->LastSaveFolder();
    const QString folder = files_->SaveFolder(last.isEmpty() ? files_->TapesFolder() + QLatin1Char('/') : last);
    const QString path = dialogs_->SaveFileName(
        {QString(), folder, QStringLiteral("Edsac Output.txt"), {QStringLiteral("Text File (*.txt)")}});
    if (!path.isEmpty()) {
        files_->SavedInto(path);
        const std::string output = edsacForm_->Machine().teleprinter.OutputText();
        QString error;
        if (!WriteTextFile(path, QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size())),
                           TextFormat{}, error))
            dialogs_->Error(QStringLiteral("Cannot save %1:\n%2").arg(path, error));
    }
    UpdateMenus();
}

}  // namespace edsac
