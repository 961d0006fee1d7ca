// The tapes' MIME type as a desktop sees it: packaging/edsac-tape.xml put
// in a data folder of its own, its cache made by update-mime-database, and
// Qt's MIME database (the freedesktop.org one, read as every desktop reads
// it) asked for each sample tape and for plain text that is no tape. A tape
// is known by its content (a file named *.txt is text/plain by its name
// first, in Qt's reading and in shared-mime-info's), or by a *.edsac name.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr char kTapeType[] = "text/x-edsac-tape";

class TapeMime : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new QTemporaryDir;
        const QString packages = data->filePath(QStringLiteral("mime/packages"));
        ASSERT_TRUE(QDir().mkpath(packages));
        ASSERT_TRUE(QFile::copy(QStringLiteral(EDSAC_SOURCE_DIR "/packaging/edsac-tape.xml"),
                                packages + QStringLiteral("/edsac.xml")));
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        ASSERT_FALSE(tool.isEmpty()) << "update-mime-database is not installed: ./test.sh installs it";
        QProcess update;
        update.start(tool, {data->filePath(QStringLiteral("mime"))});
        ASSERT_TRUE(update.waitForFinished(60000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
        // Before the database is first used: it reads its folders once.
        // The user's own folder is the test's, so no type of the host's user's
        // can stand in.
        qputenv("XDG_DATA_HOME", data->path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (data->path() + QStringLiteral(":/usr/share")).toLocal8Bit());
    }
    static void TearDownTestSuite() { delete data; }

    QString Write(const QString& name, const QByteArray& text) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    static QTemporaryDir* data;
    QTemporaryDir files;
    QMimeDatabase db;
};

QTemporaryDir* TapeMime::data = nullptr;

TEST_F(TapeMime, EverySampleTapeIsATapeAndPlainTextItsParent) {
    int tapes = 0;
    QDirIterator it(QStringLiteral(EDSAC_SOURCE_DIR "/Edsac Tapes"), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QMimeType type = db.mimeTypeForData(file.readAll());
        EXPECT_EQ(type.name().toStdString(), kTapeType) << path.toStdString();
        EXPECT_TRUE(type.inherits(QStringLiteral("text/plain"))) << path.toStdString();
        ++tapes;
    }
    EXPECT_GE(tapes, 20);
}

TEST_F(TapeMime, OnlyTextThatReadsAsATapeIsOne) {
    struct Case {
        QString name;
        QByteArray text;
        const char* type;
    };
    const Case cases[] = {
        {QStringLiteral("notes"), "Shopping: bread, milk.\n", "text/plain"},
        {QStringLiteral("bracket"), "[a bracketed note, no orders]\n", "text/plain"},
        {QStringLiteral("late"), "[x" + QByteArray(500, ' ') + "Initial Orders 2]\n", "text/plain"},
        {QStringLiteral("prog"), "[A program.\n Initial Orders 2.]\nT64K GK ZF EZPF\n", kTapeType},
        {QStringLiteral("prog.edsac"), "T64K GK ZF EZPF\n", kTapeType},
        {QStringLiteral("notes.edsac.txt"), "T64K GK ZF EZPF\n", "text/plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.mimeTypeForFile(Write(c.name, c.text)).name().toStdString(), c.type) << c.name.toStdString();
}

}  // namespace
