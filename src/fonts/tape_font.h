// The face tape text is shown and printed in, in the program editor, the
// output pane, the store view and on paper. Tape text lines up in columns
// only in a monospaced face, so a proportional face is never used for it,
// whatever the desktop answers for the family asked for.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace edsac {

// True when "i", "W" and "0" advance alike. Measured, because a font's own
// claim is not to be trusted: some monospaced faces do not say they are
// fixed-pitch, and a family the desktop lacks comes back as whatever face
// stands in for it.
bool IsMonospaced(const QFont& font);

// The first of the families whose face is monospaced, else the face the
// program carries; at `pointSize`. Empty names are passed over.
QFont FirstMonospaced(const QStringList& families, int pointSize);

// The family chosen, else the desktop's fixed font, else a few common
// monospaced families, else the carried face: the first of them that is
// monospaced. An empty family is the desktop's fixed font; a size of 0 or
// less is that font's size.
QFont TapeFont(const QString& family, int pointSize);

}  // namespace edsac
