/*
 * Assembles one Markdown text from a main source and the files its include lines name.
 * AssembleMarkdown walks the main source line by line, resolves each include to a list of paths,
 * and appends each file's text after HeadingsFromLevel has shifted its headings. The main source's
 * own headings stay as written. Names that lead to no readable text are collected while the
 * assembly carries on; only an unreadable main source ends it early.
 */
#include "markdown_includes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace edsac {

namespace {

const QRegularExpression& IncludeLine() {
    static const QRegularExpression re(QStringLiteral(R"(^\s*<!--\s*include\s+(\S+)\s*-->\s*$)"));
    return re;
}

// An ATX heading: up to three spaces, one to six #, then a space or the end.
const QRegularExpression& HeadingLine() {
    // The lookahead leaves the space after the # signs outside the match, so the text from the end
    // of group 2 onwards still has it. "#word" is no heading.
    static const QRegularExpression re(QStringLiteral(R"(^( {0,3})(#{1,6})(?=\s|$))"));
    return re;
}

bool IsFence(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("```")) || t.startsWith(QLatin1String("~~~"));
}

// Calls `f` with each line outside fenced code and its heading level (0 for a
// line that is no heading); lines inside fences are kept as they are.
template <typename F>
QStringList MapHeadings(const QStringList& lines, F f) {
    QStringList out;
    bool inFence = false;
    for (const QString& line : lines) {
        if (IsFence(line)) {
            inFence = !inFence;
            out.append(line);
            continue;
        }
        if (inFence) {
            out.append(line);
            continue;
        }
        const QRegularExpressionMatch m = HeadingLine().match(line);
        out.append(f(line, m.hasMatch() ? int(m.capturedLength(2)) : 0, m));
    }
    return out;
}

bool ReadText(const QString& path, QString* text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *text = QString::fromUtf8(file.readAll());
    // Files with CRLF line ends would otherwise keep a carriage return at the end of each line
    // after the split on newlines.
    text->remove(QLatin1Char('\r'));
    return true;
}

// Wildcards work only in the last part of the name: the folder part is taken literally, and the
// file name alone becomes the filter. An empty list means nothing matched, which the caller
// reports as missing.
QStringList MatchingFiles(const QDir& folder, const QString& name) {
    const QFileInfo info(folder.filePath(name));
    const QDir dir = info.dir();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return info.isFile() ? QStringList{info.filePath()} : QStringList{};
    QStringList paths;
    for (const QFileInfo& f : dir.entryInfoList({info.fileName()}, QDir::Files, QDir::Name)) paths.append(f.filePath());
    return paths;
}

}  // namespace

QString HeadingsFromLevel(const QString& markdown, int shallowestLevel) {
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    // One past the deepest heading level, so a top still at 7 after the first pass means the text
    // has no headings.
    int top = 7;
    MapHeadings(lines, [&top](const QString& line, int level, const QRegularExpressionMatch&) {
        if (level > 0) top = std::min(top, level);
        return line;
    });
    if (top == 7 || top == shallowestLevel) return markdown;
    // With the shallowest heading at 1 and a target of 2 the shift is 1: # becomes ## and ###
    // becomes ####. Level 6 would become 7 and is held at 6, so levels 5 and 6 end up alike.
    const int shift = shallowestLevel - top;
    return MapHeadings(lines,
                       [shift](const QString& line, int level, const QRegularExpressionMatch& m) {
                           if (level == 0) return line;
                           const int moved = std::clamp(level + shift, 1, 6);
                           return m.captured(1) + QString(moved, QLatin1Char('#')) + line.mid(m.capturedEnd(2));
                       })
        .join(QLatin1Char('\n'));
}

AssembledMarkdown AssembleMarkdown(const QString& folder, const QString& fileName) {
    AssembledMarkdown result;
    const QDir dir(folder);
    QString source;
    if (!ReadText(dir.filePath(fileName), &source)) return result;
    result.found = true;

    QStringList out;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = IncludeLine().match(line);
        if (!m.hasMatch()) {
            out.append(line);
            continue;
        }
        const QString name = m.captured(1);
        const QStringList paths = MatchingFiles(dir, name);
        if (paths.isEmpty()) result.missing.append(name);
        for (const QString& path : paths) {
            QString text;
            if (!ReadText(path, &text)) {
                // The file's own path is reported here, since the name on the include line may be
                // a pattern that matched several files.
                result.missing.append(QDir(folder).relativeFilePath(path));
                continue;
            }
            // Blank lines around each file keep its first and last blocks
            // from running into the text beside the include line.
            out.append(QString());
            out.append(HeadingsFromLevel(text, 2));
            out.append(QString());
        }
    }
    result.markdown = out.join(QLatin1Char('\n'));
    return result;
}

}  // namespace edsac
