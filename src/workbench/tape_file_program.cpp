/*
 * Reads a whole tape file into memory in the constructor. A failure returns early with loaded_
 * still false, so CurrentProgram gives 0.
 */
#include "workbench/tape_file_program.h"

#include <QFile>
#include <QFileInfo>

namespace edsac {

TapeFileProgram::TapeFileProgram(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        error_ = QStringLiteral("%1 is a folder, not a program tape.").arg(path);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    text_.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Drops just the last suffix: "a.b.txt" gives "a.b".
    caption_ = info.completeBaseName();
    loaded_ = true;
}

}  // namespace edsac
