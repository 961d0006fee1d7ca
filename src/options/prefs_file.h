// A text file of sections and keys, read and rewritten by the program itself
// so that every line it does not understand, the letter case of its names
// and its line breaks survive every write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace edsac {

class PrefsFile {
public:
    // An empty file: every read gives its default.
    PrefsFile() = default;

    static PrefsFile FromText(std::string_view text);
    // A missing or unreadable file (or a folder) reads as an empty one.
    static PrefsFile Load(const std::string& path);
    std::string ToText() const;
    // Written whole or not at all: the text goes to a temporary file beside
    // the file, renamed over it once safely written, so that a failure
    // leaves the old file as it was. The folder is made when missing; a
    // symbolic link is followed, so that the link stays; a file replaced
    // keeps its permissions. False, and error says why, when it could not.
    bool Save(const std::string& path, std::string& error) const;

    // Names are matched without regard to ASCII letter case; of several
    // matching keys the first in the file wins.
    bool Has(std::string_view section, std::string_view key) const;
    // The value after the first '=' as it stands (a trailing CR removed);
    // def when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string def) const;
    // True exactly when the value begins with '1', false when it begins with
    // anything else, def when it is empty or missing.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // A decimal integer with an optional sign; anything else, or a number
    // beyond 32 bits, gives def.
    std::int32_t ReadInt(std::string_view section, std::string_view key, std::int32_t def) const;

    // The names of a section's keys as spelled in the file, in file order,
    // from every section of that name.
    std::vector<std::string> KeysOf(std::string_view section) const;

    // Replaces an existing key's value in place (the key keeps its spelling),
    // or adds the key after the last key of its section, or adds the section
    // at the end of the file. Names or values that could not be read back as
    // written (a line break anywhere, a key with '=' or blanks around it) are
    // refused: the file stays as it was and the answer is false.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteBool(std::string_view section, std::string_view key, bool value);
    bool WriteInt(std::string_view section, std::string_view key, std::int32_t value);

private:
    // Lines without their line break; the break itself is the file's own.
    std::vector<std::string> lines_;
    std::string lineBreak_ = "\n";
    bool endsWithBreak_ = true;

    struct IndexState {
        std::string section;  // lower-cased
        bool inSection = false;
        bool firstOccurrence = false;
    };

    // Lower-cased section and key to the line of their first occurrence, and
    // lower-cased section to the line after the last key of its first
    // occurrence, where a new key goes.
    std::unordered_map<std::string, std::size_t> keyLines_;
    std::unordered_map<std::string, std::size_t> sectionEnds_;

    void RebuildIndex();
    void IndexLine(std::size_t line, IndexState& state);
    void InsertKeyLine(const std::string& lowerSection, std::string_view key, std::size_t at, std::string text);
    const std::string* FindLine(std::string_view section, std::string_view key) const;
};

}  // namespace edsac
