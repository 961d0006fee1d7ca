// Where a save dialog starts. An installed copy keeps its tapes in the
// shared data folder, which only the administrator may write: a dialog that
// started there would lead the user to a save that is refused.
#pragma once

#include <QString>

namespace edsac {

// The first of `preferred` and `lastUsed` that is a folder the user may
// write; otherwise `fallback`. Empty entries are passed over.
QString SaveStartFolder(const QString& preferred, const QString& lastUsed, const QString& fallback);

// The user's documents folder, or the home folder when there is none.
QString DocumentsFolder();

}  // namespace edsac
