// Putting a help document's Markdown together from its source files: a line
// "<!-- include NAME -->" stands for the file NAME, taken from the folder of
// the source; a NAME with * or ? stands for every file it matches, in order of
// their names.
#pragma once

#include <QString>
#include <QStringList>

namespace edsac {

struct AssembledMarkdown {
    bool found = false;   // the main source itself was read
    QString markdown;     // with every include line replaced
    QStringList missing;  // include names that matched no file
};

// Reads `fileName` in `folder` and replaces its include lines. Included text
// is not searched for further includes. An included file's headings move as a
// block so that its shallowest heading stands at level 2, the chapter level of
// the help documents, whatever level its author used; fenced code is left
// alone.
AssembledMarkdown AssembleMarkdown(const QString& folder, const QString& fileName);

// The heading shift alone, for one included text.
QString HeadingsFromLevel(const QString& markdown, int shallowestLevel);

}  // namespace edsac
