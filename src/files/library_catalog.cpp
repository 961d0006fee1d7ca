/*
 * Turns two parsed preference files into the plain lists that the library menus are built from.
 * ReadCatalogs takes a category's name first, then uses that name as the section holding the
 * category's entries. The code of an entry is cut from its text, by a different rule for each
 * catalogue.
 */
#include "files/library_catalog.h"

#include <algorithm>

namespace edsac {

namespace {

// A count far beyond any real catalogue (a damaged file) must not make the
// program build millions of "Error" entries.
constexpr std::int32_t kMostEntries = 1000;

std::int32_t Count(const PrefsFile& file, std::string_view section, std::string_view key) {
    // A negative count becomes 0, so the loops in ReadCatalogs run no times; 5000 becomes 1000.
    return std::clamp(file.ReadInt(section, key, 0), 0, kMostEntries);
}

}  // namespace

std::string SubroutineCode(std::string_view entry) {
    // substr stops at the end of a short text, so "R" gives R without an exception.
    std::string code(entry.substr(0, 2));
    if (entry.size() > 2 && entry[2] != ' ') code += entry[2];
    return code;
}

std::string PostmortemCode(std::string_view entry) { return std::string(entry.substr(0, 3)); }

LibraryCatalog ReadCatalogs(const PrefsFile& subroutines, const PrefsFile& postmortem) {
    LibraryCatalog catalog;
    const std::int32_t categories = Count(subroutines, "Categories", "num");
    for (std::int32_t i = 1; i <= categories; ++i) {
        LibraryCategory category;
        category.name = subroutines.ReadString("Categories", "c" + std::to_string(i), "Error");
        const std::int32_t entries = Count(subroutines, category.name, "num");
        for (std::int32_t k = 1; k <= entries; ++k) {
            std::string text = subroutines.ReadString(category.name, "s" + std::to_string(k), "Error");
            category.entries.push_back({text, SubroutineCode(text)});
        }
        catalog.categories.push_back(std::move(category));
    }
    const std::int32_t routines = Count(postmortem, "Postmortem routines", "Num");
    // Postmortem keys count from f0, while categories and entries count from c1 and s1: a count of
    // 2 reads f0 and f1.
    for (std::int32_t i = 0; i < routines; ++i) {
        std::string text = postmortem.ReadString("Postmortem Routines", "f" + std::to_string(i), "Error");
        catalog.postmortem.push_back({text, PostmortemCode(text)});
    }
    return catalog;
}

}  // namespace edsac
