// The faces the help books are set in: the font files the project carries
// in fonts/ (fonts/carried_faces.h). A face found by family name alone could
// be any face of that name the machine has, and the books would then come
// out differently from one machine to another; so each style is checked to
// be drawn from its carried file, and make_docs shows the font system no
// other fonts.
#pragma once

#include <QString>
#include <QStringList>

namespace edsac {

struct BookFaces {
    QString text;     // serif body text
    QString heading;  // sans-serif headings, running heads
    QString code;     // monospaced code
    QString symbols;  // what the three lack: superscript signs, arrows
    // A file that could not be added, or a face that the font system gives
    // from another file than the one carried: nothing is to be written.
    QStringList errors;
};

// Adds the carried faces to the application's fonts on the first call and
// checks that each style the books use is drawn from its carried file.
// Needs a GUI application.
const BookFaces& LoadBookFaces();

// The characters of `text` that none of the book's faces has, each once, in
// order of first appearance; line breaks and tabs are not drawn.
QString CharactersWithoutAFace(const QString& text);

}  // namespace edsac
