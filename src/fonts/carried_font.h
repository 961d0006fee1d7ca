// The monospaced face the program carries in its executable, so that tape
// text has a monospaced face on a desktop that lacks one.
#pragma once

#include <QString>

namespace edsac {

// Its family, added to the application's fonts on the first call; needs a
// GUI application. Empty only if the face could not be added.
QString CarriedMonospacedFamily();

}  // namespace edsac
