// The two library catalogues: the subroutine categories with their entries,
// and the postmortem routines. An entry's text begins with the routine's
// code, which is also its file's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "options/prefs_file.h"

namespace edsac {

struct LibraryEntry {
    std::string text;  // as the menu shows it: the code, then a description
    std::string code;  // the file is code + ".txt"
};

struct LibraryCategory {
    std::string name;
    std::vector<LibraryEntry> entries;
};

struct LibraryCatalog {
    std::vector<LibraryCategory> categories;
    std::vector<LibraryEntry> postmortem;
};

// The first two characters, and the third unless it is a space: "R2 Read"
// gives R2, "M20 Move" gives M20.
std::string SubroutineCode(std::string_view entry);
// Always the first three characters.
std::string PostmortemCode(std::string_view entry);

// A missing count reads as 0 and a missing text as "Error"; an empty file
// (a missing catalogue) gives no categories or no routines.
LibraryCatalog ReadCatalogs(const PrefsFile& subroutines, const PrefsFile& postmortem);

}  // namespace edsac
