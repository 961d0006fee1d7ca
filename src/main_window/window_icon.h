// The program's icon on its windows, from the PNGs the desktop is given.
#pragma once

#include <QIcon>

namespace edsac {

// Every size the package installs, so each window system picks its own.
QIcon ProgramWindowIcon();

}  // namespace edsac
