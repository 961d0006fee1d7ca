// Tape files on disk: what reading finds in the bytes of a file, that an
// unchanged text is written back byte for byte, that a failed write leaves
// the old file as it was, and the read-only test.
#include "files/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace edsac {
namespace {

using Encoding = TextFormat::Encoding;

// A scratch folder for one test.
struct Folder {
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Opening for writing empties a file already there, so a second Put under the same name
    // replaces it. The checks are EXPECT because gtest's ASSERT needs a function that returns
    // nothing. The full path is returned for passing straight to the code under test.
    QString Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return Path(name);
    }
    // Opened without Qt's text mode, so line breaks come back exactly as they lie on disk.
    QByteArray Bytes(const QString& name) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // The folder and what is in it are removed when the test's Folder goes out of scope.
    QTemporaryDir dir;
};

// The counter is an int because a char could not go past 0xFF to end the loop. The 128 bytes start
// with 0x80, which cannot begin a UTF-8 character, so together they force the Latin-1 reading.
QByteArray HighBytes() {
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// One file as bytes and what reading it must find. The text has plain LF between lines and lacks
// the final break, which is recorded in finalLineBreak; without that flag "A" and "A\n" would read
// alike and could not both be written back.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    QString text;
    Encoding encoding;
    QString lineBreak;
    bool finalLineBreak;
    bool byteOrderMark;
};

// Every case is read, checked, written back in the format it was read in,
// and compared with the bytes it came from.
TEST(TextFile, ReadsWhatTheBytesHoldAndWritesThemBack) {
    // The length is given because the string would otherwise end at the NUL, leaving just "T".
    const QByteArray nul("T\0S\n", 4);
    const QString lf = QStringLiteral("\n"), crlf = QStringLiteral("\r\n"), cr = QStringLiteral("\r");
    constexpr Encoding utf8 = Encoding::Utf8, latin1 = Encoding::Latin1;
    // Whether the last line ends with a break, and whether a byte-order mark leads.
    constexpr bool ends = true, cut = false, mark = true, none = false;
    // Bytes that form valid UTF-8 are read as such; one bad sequence turns the whole file to
    // Latin-1, where each byte is one character and nothing is lost. A leading mark then counts as
    // three characters of text, not as a mark. Just one break is taken off the end, so "\n\nA\n\n"
    // keeps an empty last line. With no break in the file, LF is assumed.
    const std::vector<ReadCase> cases = {
        {"UTF-8", "T 1 S\n\xC3\x84\xE2\x82\xAC\n", QStringLiteral("T 1 S\n\u00C4\u20AC"), utf8, lf, ends, none},
        {"Latin-1, every high byte", HighBytes() + "\n", QString::fromLatin1(HighBytes()), latin1, lf, ends, none},
        {"CR LF", "A\r\nB\r\n", QStringLiteral("A\nB"), utf8, crlf, ends, none},
        {"CR only", "A\rB\r", QStringLiteral("A\nB"), utf8, cr, ends, none},
        {"no final line break", "A\nB", QStringLiteral("A\nB"), utf8, lf, cut, none},
        {"one line, no break", "A", QStringLiteral("A"), utf8, lf, cut, none},
        {"empty lines kept", "\n\nA\n\n", QStringLiteral("\n\nA\n"), utf8, lf, ends, none},
        {"only a line break", "\r\n", QString(), utf8, crlf, ends, none},
        {"empty file", "", QString(), utf8, lf, cut, none},
        {"NUL byte", nul, QString::fromLatin1(nul).chopped(1), utf8, lf, ends, none},
        {"byte-order mark", "\xEF\xBB\xBFT\n", QStringLiteral("T"), utf8, lf, ends, mark},
        {"mark before Latin-1", "\xEF\xBB\xBF\xE9\n", QString::fromLatin1("\xEF\xBB\xBF\xE9"), latin1, lf, ends, none},
        {"a UTF-8 sequence cut short", "A\xE2\x82\n", QString::fromLatin1("A\xE2\x82"), latin1, lf, ends, none},
        {"cut short by the end", "A\xE2\x82", QString::fromLatin1("A\xE2\x82"), latin1, lf, cut, none},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        TextFileContents contents;
        QString error;
        // ASSERT ends the test at the first case that cannot be read, since the checks after it
        // would look at contents that were never filled.
        ASSERT_TRUE(ReadTextFile(folder.Put(QStringLiteral("in.txt"), c.bytes), contents, error))
            << error.toStdString();
        EXPECT_EQ(contents.text, c.text);
        EXPECT_EQ(contents.format.encoding, c.encoding);
        EXPECT_EQ(contents.format.lineBreak, c.lineBreak);
        EXPECT_EQ(contents.format.finalLineBreak, c.finalLineBreak);
        EXPECT_EQ(contents.format.byteOrderMark, c.byteOrderMark);

        // The copy goes to a second file, so that the comparison cannot pass merely because
        // nothing was written.
        const QString out = folder.Path(QStringLiteral("out.txt"));
        ASSERT_TRUE(WriteTextFile(out, contents.text, contents.format, error)) << error.toStdString();
        EXPECT_EQ(folder.Bytes(QStringLiteral("out.txt")), c.bytes);
    }
}

TEST(TextFile, MixedLineBreaksAreWrittenAsTheFirstOne) {
    Folder folder;
    TextFileContents contents;
    QString error;
    // The text has five breaks of three kinds. CR LF counts as one, but LF followed by CR counts
    // as two, which leaves an empty line between D and E.
    ASSERT_TRUE(ReadTextFile(folder.Put(QStringLiteral("mixed.txt"), "A\r\nB\nC\rD\n\rE"), contents, error));
    EXPECT_EQ(contents.text, QStringLiteral("A\nB\nC\nD\n\nE"));
    EXPECT_EQ(contents.format.lineBreak, QStringLiteral("\r\n"));
    EXPECT_FALSE(contents.format.finalLineBreak);
    ASSERT_TRUE(WriteTextFile(folder.Path(QStringLiteral("out.txt")), contents.text, contents.format, error));
    // The format remembers a single kind of break, so a mixed file is not restored byte for byte:
    // the five breaks all come out as CR LF.
    EXPECT_EQ(folder.Bytes(QStringLiteral("out.txt")), QByteArray("A\r\nB\r\nC\r\nD\r\n\r\nE"));
}

TEST(TextFile, ReadsAFiveMegabyteFile) {
    QByteArray bytes;
    // Each line carries its own number, so a line lost, repeated or out of order would show in the
    // final comparison. The loop stops with the first line that takes the size past five million
    // bytes.
    for (int line = 0; bytes.size() <= 5'000'000; ++line) bytes += "T " + QByteArray::number(line) + " S\r\n";
    Folder folder;
    TextFileContents contents;
    QString error;
    ASSERT_TRUE(ReadTextFile(folder.Put(QStringLiteral("big.txt"), bytes), contents, error));
    // The final break is not in the text, so the text has one break fewer than the file has CR LF
    // pairs.
    EXPECT_EQ(contents.text.count(QLatin1Char('\n')) + 1, bytes.count("\r\n"));
    EXPECT_TRUE(contents.text.startsWith(QStringLiteral("T 0 S\nT 1 S\n")));
    ASSERT_TRUE(WriteTextFile(folder.Path(QStringLiteral("out.txt")), contents.text, contents.format, error));
    EXPECT_EQ(folder.Bytes(QStringLiteral("out.txt")), bytes);
}

TEST(TextFile, ReplacesALongerFileWhole) {
    Folder folder;
    const QString path = folder.Put(QStringLiteral("tape.txt"), "a much longer old text\nof two lines\n");
    QString error;
    // A default format means UTF-8, LF and a final break, hence "new\n". The old text is longer,
    // so a write that did not cut the file would leave its tail behind.
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("new"), TextFormat{}, error));
    EXPECT_EQ(folder.Bytes(QStringLiteral("tape.txt")), QByteArray("new\n"));
}

TEST(TextFile, ReadFailuresSayWhyAndLeaveTheContentsAlone) {
    Folder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    // The last two paths exist but cannot be read as tapes. They need reasons of their own, as the
    // system may open a device without complaint.
    const std::vector<Case> cases = {
        {"no such file", folder.Path(QStringLiteral("missing.txt")), QStringLiteral("No such file or directory")},
        {"a folder", folder.Path(QStringLiteral("sub")), QStringLiteral("folder")},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("not an ordinary file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The contents start out filled, so a read that cleared them before failing would be
        // noticed. A caller can thus keep what it had after an error.
        TextFileContents contents{QStringLiteral("kept"), TextFormat{}, FileStamp{}};
        QString error;
        EXPECT_FALSE(ReadTextFile(c.path, contents, error));
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_EQ(contents.text, QStringLiteral("kept"));
    }
}

TEST(TextFile, WriteFailuresSayWhyAndLeaveTheOldFileWhole) {
    Folder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
    const QByteArray old = "T 1 S\n";
    const QString existing = folder.Put(QStringLiteral("old.txt"), old);
    const QString pipe = folder.Path(QStringLiteral("pipe"));
    // A pipe with no reader would hold up an ordinary open for writing, so the kind of file has to
    // be found out before it is opened.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TextFormat latin1;
    latin1.encoding = Encoding::Latin1;
    struct Case {
        const char* name;
        QString path;
        QString text;
        TextFormat format;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"folder gone", folder.Path(QStringLiteral("gone/new.txt")), QStringLiteral("A"), TextFormat{},
         QStringLiteral("No such file or directory")},
        {"path is a folder", folder.Path(QStringLiteral("sub")), QStringLiteral("A"), TextFormat{},
         QStringLiteral("folder")},
        {"parent is a file", existing + QStringLiteral("/new.txt"), QStringLiteral("A"), TextFormat{},
         QStringLiteral("Not a directory")},
        {"a pipe", pipe, QStringLiteral("A"), TextFormat{}, QStringLiteral("not an ordinary file")},
        {"beyond Latin-1", existing, QStringLiteral("\u00E9\nT \u20AC S"), latin1, QStringLiteral("Line 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(WriteTextFile(c.path, c.text, c.format, error));
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        // The old file is checked after each case, though just the last one writes to it: there
        // the text must be found unfit before the file is touched.
        EXPECT_EQ(folder.Bytes(QStringLiteral("old.txt")), old);
        EXPECT_TRUE(QFileInfo(folder.Path(QStringLiteral("sub"))).isDir());
        // Putting a new file in place by renaming would turn the pipe into an ordinary file; this
        // shows it was left alone.
        EXPECT_FALSE(QFileInfo(pipe).isFile());
        // Hidden files are listed too, so that a temporary file left by a failed write would show
        // up. The pipe does not appear, because this filter leaves out special files.
        EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("old.txt")});
    }
}

// A write through a symbolic link replaces the file the link leads to,
// link after link, and leaves every link in place; a link to a name not
// there yet makes that file. Links that lead round in a circle, or to a
// pipe, are refused and nothing is made.
TEST(TextFile, AWriteThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    Folder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
    const QString target = folder.Put(QStringLiteral("sub/target.txt"), "old text\n");
    const QString pipe = folder.Path(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // QFile::link takes the target first and the link's name second. The target need not exist,
    // which the dangling link and the circle rely on.
    const auto link = [&folder](const char* name, const QString& to) {
        EXPECT_TRUE(QFile::link(to, folder.Path(QString::fromLatin1(name))));
        return folder.Path(QString::fromLatin1(name));
    };
    // This target is relative and is to be resolved from the folder that holds the link, not from
    // the working directory of the test.
    const QString relative = link("relative.txt", QStringLiteral("sub/target.txt"));
    // Two steps lead to the target: the chain names relative.txt by its full path, and that link
    // goes on to sub/target.txt.
    const QString chain = link("chain.txt", relative);
    const QString dangling = link("dangling.txt", folder.Path(QStringLiteral("sub/new.txt")));
    const QString toPipe = link("to-pipe.txt", pipe);
    // The first link names circle-b.txt before it exists; the next line makes it and closes the
    // circle.
    const QString circle = link("circle-a.txt", folder.Path(QStringLiteral("circle-b.txt")));
    link("circle-b.txt", circle);

    struct Case {
        const char* name;
        QString path;
        QString text;
        QString file;  // where the text must land; empty for a refusal
        QString reason;
    };
    // The first two cases write to the same target, with different texts so that the second cannot
    // pass on what the first one left.
    const std::vector<Case> cases = {
        {"a link in the same folder", relative, QStringLiteral("one"), target, {}},
        {"a link to a link", chain, QStringLiteral("two"), target, {}},
        {"a link to a name not there yet",
         dangling,
         QStringLiteral("three"),
         folder.Path(QStringLiteral("sub/new.txt")),
         {}},
        {"a link to a pipe", toPipe, QStringLiteral("four"), {}, QStringLiteral("not an ordinary file")},
        {"links in a circle", circle, QStringLiteral("five"), {}, QStringLiteral("circle")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The System flag brings in pipes and links that lead nowhere, which Qt otherwise leaves
        // out. The list covers the top folder, where the links themselves lie.
        const QStringList before = QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::System);
        QString error;
        // A case with no landing file expects a refusal, so the one field decides both the result
        // and which checks follow.
        EXPECT_EQ(WriteTextFile(c.path, c.text, TextFormat{}, error), !c.file.isEmpty());
        // Writing a temporary file and renaming it over the given path would replace the link
        // itself, so the link must be followed first.
        EXPECT_TRUE(QFileInfo(c.path).isSymLink());
        if (c.file.isEmpty()) {
            EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
            EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::System), before);
        } else {
            // Bytes() takes a name within the folder, so the full path is made relative again. The
            // added "\n" is the final break of the default format.
            EXPECT_EQ(folder.Bytes(QDir(folder.dir.path()).relativeFilePath(c.file)), c.text.toUtf8() + "\n");
        }
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_EQ(QDir(folder.Path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("new.txt"), QStringLiteral("target.txt")}))
        << "no temporary file left beside the targets";
}

// A file's stamp tells a file rewritten since from the same file left
// alone, whether its size or only its time changed.
TEST(TextFile, AStampTellsAFileWrittenSince) {
    Folder folder;
    const QString path = folder.Put(QStringLiteral("a.txt"), "A 1 F\n");
    const FileStamp first = StampOf(path);
    EXPECT_TRUE(first.exists);
    // Asking twice about an untouched file must give equal stamps, or each comparison would report
    // a change.
    EXPECT_EQ(StampOf(path), first);
    EXPECT_EQ(StampOf(folder.Path(QStringLiteral("missing.txt"))), FileStamp{});

    TextFileContents contents;
    QString error;
    ASSERT_TRUE(ReadTextFile(path, contents, error));
    // Reading hands back the stamp along with the text, so a caller can later compare it with
    // StampOf to learn whether the file was written since it was read.
    EXPECT_EQ(contents.stamp, first);

    // The file grows from 6 bytes to 10, so the stamps differ even if both writes fall within one
    // tick of the file system's clock.
    folder.Put(QStringLiteral("a.txt"), "A 1 F\nZ F\n");
    EXPECT_NE(StampOf(path), first) << "longer";
    const FileStamp longer = StampOf(path);
    QFile file(path);
    // The file must be open for its time to be set. ReadWrite is used because it does not empty
    // the file, which keeps the size the same.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time goes back an hour, so the stamp has to treat an earlier time as a change just as it
    // would a later one.
    ASSERT_TRUE(file.setFileTime(longer.modified.addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_NE(StampOf(path), longer) << "same size, another time";
}

TEST(TextFile, ReadOnlyPaths) {
    Folder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
    struct Case {
        const char* name;
        QString path;
        bool readOnly;
    };
    // Paths that hold no ordinary file count as read-only as well: a missing file, a folder and an
    // empty path all give true.
    const std::vector<Case> cases = {
        {"a writable file", folder.Put(QStringLiteral("a.txt"), "A\n"), false},
        {"no file", folder.Path(QStringLiteral("missing.txt")), true},
        {"a folder", folder.Path(QStringLiteral("sub")), true},
        {"an empty path", QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsReadOnlyPath(c.path), c.readOnly);
    }
}

// The superuser may write any file, whatever its permissions say.
TEST(TextFile, AFileWithoutWritePermissionIsReadOnly) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    Folder folder;
    const QString path = folder.Put(QStringLiteral("locked.txt"), "A\n");
    // Taking away the write permission does not hinder the cleanup, since removing a file depends
    // on the permissions of its folder.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_TRUE(IsReadOnlyPath(path));
}

}  // namespace
}  // namespace edsac
