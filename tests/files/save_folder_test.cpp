// Where a save dialog starts: the first folder given that the user may
// write, never one that would only lead to a refused save.
#include "files/save_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace edsac {
namespace {

TEST(SaveStartFolder, TheFirstFolderTheUserMayWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tapes = dir.filePath(QStringLiteral("tapes"));
    const QString last = dir.filePath(QStringLiteral("last"));
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString missing = dir.filePath(QStringLiteral("gone"));
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    for (const QString& folder : {tapes, last, documents}) ASSERT_TRUE(QDir().mkpath(folder));
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QString preferred, lastUsed, expected;
    };
    const Case cases[] = {
        {"the preferred folder", tapes, last, tapes},
        {"the preferred folder, ending in a slash", tapes + QLatin1Char('/'), last, tapes + QLatin1Char('/')},
        {"the preferred folder missing", missing, last, last},
        {"a file in its place", file, last, last},
        {"nothing preferred", QString(), last, last},
        {"nor saved into yet", missing, QString(), documents},
        {"the last folder gone too", missing, missing, documents},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveStartFolder(c.preferred, c.lastUsed, documents), c.expected) << c.name;
}

// The shared data folder of an installed copy, as an ordinary user meets
// it. The administrator may write anywhere, so there is nothing to see.
TEST(SaveStartFolder, AFolderTheUserMayOnlyReadIsPassedOver) {
    if (geteuid() == 0) GTEST_SKIP() << "the administrator may write every folder";
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(SaveStartFolder(shared, QString(), dir.path()), dir.path());
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace edsac
