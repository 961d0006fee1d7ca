// Every face the project carries in fonts/: Liberation Serif, Sans and Mono
// and DejaVu Serif. The help books are set in them, and the tests see them
// and no others. They are built in as resources, so that a face's file name
// is the same in every build: the PDF writer lists a book's fonts in an
// order that follows their file names.
#pragma once

#include <QStringList>

namespace edsac {

// Adds them all to the application's fonts on the first call; needs a GUI
// application. The faces that could not be added, by resource name.
QStringList AddCarriedFaces();

}  // namespace edsac
