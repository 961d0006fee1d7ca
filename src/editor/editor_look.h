// How an editor window shows its tape by the options: the colours of the
// tape's parts and the underline. Applied when a window is made and when
// the Options dialog's OK changes them.
#pragma once

#include "options/settings.h"

namespace edsac {

class TfmEdit;

void ApplyEditorLook(TfmEdit& window, const Settings& settings);

}  // namespace edsac
