// The preferences file on disk: read as a whole, written whole or not at all.
#pragma once

#include <QString>

#include "options/prefs_file.h"

namespace edsac {

// A missing or unreadable file reads as an empty one: every value its default.
PrefsFile LoadPrefs(const QString& path);
// Creates the folder when needed; on failure the old file stays as it was
// and error says why.
bool SavePrefs(const QString& path, const PrefsFile& prefs, QString& error);

}  // namespace edsac
