/*
 * Keeps a preferences file as its lines of text plus an index into them, so that a write touches
 * one entry and comments, blank lines and order stay as they were. FromText splits the text and
 * builds the index: keyLines_ takes a section and key to a line, sectionEnds_ tells where a
 * section's next new key goes. Reads look a line up and parse it again; the writers all pass
 * through Set, which keeps the index in step with the lines. Save puts the joined text in a
 * temporary file and renames it over the old one.
 */
#include "options/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "options/file_writes.h"

namespace edsac {
namespace {

namespace fs = std::filesystem;

// Deeper than any chain of links made on purpose; the system's own limit
// for following links is 40.
constexpr int kMostLinks = 40;

enum class LineKind { Other, Header, Key };

// The views point into the line that was parsed, so they must not outlive it or a change to it.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section of a header, key of a key line
    std::string_view value;  // key lines only
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A stray CR before an LF-only file's line break belongs to no value.
std::string_view WithoutTrailingCr(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

// The first '=' splits the line, so a value may hold more of them. The key is trimmed but the
// value is not: "Size = 9" gives the key "Size" and the value " 9".
ParsedLine Parse(std::string_view line) {
    line = WithoutTrailingCr(line);
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']')
        return {LineKind::Header, Trim(trimmed.substr(1, trimmed.size() - 2)), {}};
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return {};
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) return {};
    return {LineKind::Key, key, line.substr(eq + 1)};
}

// Folds ASCII letters alone, whatever the locale; other bytes, such as those of UTF-8 names, stay
// as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The length prefix keeps every pair of names apart, whatever bytes they hold.
std::string KeyId(std::string_view lowerSection, std::string_view key) {
    // Section "a" with key "bc" gives "1:abc", section "ab" with key "c" gives "2:abc". The
    // section must come already lowered; the key is lowered here.
    return std::to_string(lowerSection.size()) + ':' + std::string(lowerSection) + Lower(key);
}

// The break of the first line decides the file's; a file with none gets "\n".
std::string DetectLineBreak(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Parse trims names, so a padded one would be read back as a different name.
bool StorableSection(std::string_view section) { return !HasLineBreak(section) && Trim(section) == section; }

// Refuses a key that Parse would not give back from its line: an '=' would end it early, and a
// leading ';' or '#' would make the line a comment.
bool StorableKey(std::string_view key) {
    if (key.empty() || HasLineBreak(key) || Trim(key) != key) return false;
    if (key.find('=') != std::string_view::npos) return false;
    return key.front() != '[' && key.front() != ';' && key.front() != '#';
}

}  // namespace

PrefsFile PrefsFile::FromText(std::string_view text) {
    PrefsFile f;
    f.lineBreak_ = DetectLineBreak(text);
    // In an LF file a CR before the break stays in the line, so that ToText can give it back.
    const char splitAt = f.lineBreak_ == "\r" ? '\r' : '\n';
    const bool dropCr = f.lineBreak_ == "\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(splitAt, start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (dropCr && end != std::string_view::npos) line = WithoutTrailingCr(line);
        f.lines_.emplace_back(line);
        // Reached when the last line has no break. A text that does end in a break leaves the loop
        // by its condition, without an extra empty line.
        if (end == std::string_view::npos) {
            f.endsWithBreak_ = false;
            break;
        }
        start = end + 1;
    }
    f.RebuildIndex();
    return f;
}

// A file that is absent, not regular or unreadable gives an empty PrefsFile, whose reads all
// return their defaults.
PrefsFile PrefsFile::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {};
    return FromText(text);
}

bool PrefsFile::Save(const std::string& path, std::string& error) const {
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "Cannot create the folder " + folder.string();
        return false;
    }
    fs::path target = path;
    // rename would replace a link itself, so the chain is followed to the file at its end, which
    // is the one to be replaced.
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++links) {
        if (links == kMostLinks) {
            error = path + " is a symbolic link that leads round in a circle.";
            return false;
        }
        const fs::path next = fs::read_symlink(target, ec);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A target that does not exist yet is fine and gets a new file's mode; an existing one hands
    // its permission bits on to its replacement.
    const fs::file_status status = fs::status(target, ec);
    const bool replaces = fs::exists(status);
    if (replaces && !fs::is_regular_file(status)) {
        error = target.string() + " is not an ordinary file.";
        return false;
    }
    // Beside the target, because rename cannot cross from one file system to another.
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::fchmod(fd, replaces ? static_cast<mode_t>(status.permissions()) & 0777 : NewFileMode());
    // Cleared so that an old error is not reported for a write that fails without setting errno.
    errno = 0;
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool written = WriteAll(fd, ToText()) && ::fsync(fd) == 0;
    // close stands first in the condition, so the descriptor is released even after a failed
    // write.
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
    // Taken before unlink, which may change errno.
    error = errno ? std::strerror(errno) : "the file could not be written whole";
    ::unlink(temporary.c_str());
    return false;
}

std::string PrefsFile::ToText() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || endsWithBreak_) out += lineBreak_;
    }
    return out;
}

void PrefsFile::RebuildIndex() {
    keyLines_.clear();
    sectionEnds_.clear();
    IndexState state;
    for (std::size_t i = 0; i < lines_.size(); ++i) IndexLine(i, state);
}

// Lines must come in order, since state carries the current section from one to the next. The
// first of duplicate keys wins, as try_emplace keeps what is there. A section that appears again
// still has its keys indexed, but its insertion point stays in the first occurrence. For "[A]",
// "x=1", "", "[B]" the end of "a" is 1 after the header and 2 after the key, so a new key lands
// above the blank line.
void PrefsFile::IndexLine(std::size_t line, IndexState& state) {
    const ParsedLine p = Parse(lines_[line]);
    if (p.kind == LineKind::Header) {
        state.section = Lower(p.name);
        state.inSection = true;
        state.firstOccurrence = sectionEnds_.try_emplace(state.section, line + 1).second;
    } else if (p.kind == LineKind::Key && state.inSection) {
        // Keys above the first header belong to no section anyone can name.
        keyLines_.try_emplace(KeyId(state.section, p.name), line);
        // Past the last key, so that comments and blank lines that introduce
        // the next section stay with it.
        if (state.firstOccurrence) sectionEnds_[state.section] = line + 1;
    }
}

// Every line index from `at` on moves down one; nothing needs parsing again,
// so many additions to a long file stay cheap.
void PrefsFile::InsertKeyLine(const std::string& lowerSection, std::string_view key, std::size_t at, std::string text) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
    for (auto& [id, line] : keyLines_)
        if (line >= at) ++line;
    for (auto& [name, end] : sectionEnds_)
        if (end >= at) ++end;
    keyLines_.try_emplace(KeyId(lowerSection, key), at);
    sectionEnds_[lowerSection] = at + 1;
}

// The pointer leads into lines_, so it holds only until the next write.
const std::string* PrefsFile::FindLine(std::string_view section, std::string_view key) const {
    const auto it = keyLines_.find(KeyId(Lower(section), key));
    return it == keyLines_.end() ? nullptr : &lines_[it->second];
}

bool PrefsFile::Has(std::string_view section, std::string_view key) const { return FindLine(section, key) != nullptr; }

// A key with nothing after its '=' is present and reads as an empty string, not as def.
std::string PrefsFile::ReadString(std::string_view section, std::string_view key, std::string def) const {
    const std::string* line = FindLine(section, key);
    return line ? std::string(Parse(*line).value) : def;
}

bool PrefsFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    const std::string* line = FindLine(section, key);
    if (!line) return def;
    const std::string_view value = Parse(*line).value;
    // The first character alone decides: "1" and "10" are true, "0", "true" and " 1" are false.
    return value.empty() ? def : value.front() == '1';
}

// Takes an optional sign and decimal digits, nothing else: "+7" is 7, while "-", "12a" and " 9"
// give def. A number outside 32 bits gives def too, not the nearest limit.
std::int32_t PrefsFile::ReadInt(std::string_view section, std::string_view key, std::int32_t def) const {
    const std::string* line = FindLine(section, key);
    if (!line) return def;
    std::string_view value = Parse(*line).value;
    const bool negative = !value.empty() && value.front() == '-';
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) value.remove_prefix(1);
    if (value.empty()) return def;
    // One past the largest magnitude: -2147483648 is still a 32-bit number.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return def;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit, so that a long run of them cannot overflow the 64-bit sum.
        if (magnitude > kLimit) return def;
    }
    const std::int64_t n = negative ? -magnitude : magnitude;
    // 2147483648 passes the loop for the sake of its negative and is turned away here.
    if (n > std::numeric_limits<std::int32_t>::max()) return def;
    return static_cast<std::int32_t>(n);
}

// Walks the lines, not the index, to give the keys in file order and in their own spelling.
// Repeated sections are included, and a duplicate key is listed each time it occurs.
std::vector<std::string> PrefsFile::KeysOf(std::string_view section) const {
    const std::string wanted = Lower(section);
    std::vector<std::string> keys;
    bool inWanted = false;
    for (const std::string& line : lines_) {
        const ParsedLine p = Parse(line);
        if (p.kind == LineKind::Header)
            inWanted = Lower(p.name) == wanted;
        else if (p.kind == LineKind::Key && inWanted)
            keys.emplace_back(p.name);
    }
    return keys;
}

// Changes the key's line if there is one, else inserts a line in its section, else appends the
// section and the key. On false nothing has changed.
bool PrefsFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!StorableSection(section) || !StorableKey(key) || HasLineBreak(value)) return false;
    const std::string lowerSection = Lower(section);
    if (const auto it = keyLines_.find(KeyId(lowerSection, key)); it != keyLines_.end()) {
        std::string& line = lines_[it->second];
        const bool strayCr = !line.empty() && line.back() == '\r';
        // What stands left of the '=' keeps its spelling and spacing: "size =9" set to 12 becomes
        // "size =12". The erase also takes a stray CR, which is put back below.
        line.erase(line.find('=') + 1);
        line += value;
        if (strayCr) line += '\r';
        return true;
    }
    std::string keyLine = std::string(key) + '=' + std::string(value);
    if (const auto it = sectionEnds_.find(lowerSection); it != sectionEnds_.end()) {
        InsertKeyLine(lowerSection, key, it->second, std::move(keyLine));
        return true;
    }
    // A blank line before a new section, as a person would leave it.
    if (!lines_.empty() && !Trim(WithoutTrailingCr(lines_.back())).empty()) lines_.emplace_back();
    lines_.push_back('[' + std::string(section) + ']');
    lines_.push_back(std::move(keyLine));
    // Appended lines move no others, so indexing these two is enough. The header goes first, as it
    // sets the section that the key line is filed under.
    IndexState state;
    IndexLine(lines_.size() - 2, state);
    IndexLine(lines_.size() - 1, state);
    return true;
}

bool PrefsFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return Set(section, key, value);
}

bool PrefsFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // Matches ReadBool, which looks for a leading '1'.
    return Set(section, key, value ? "1" : "0");
}

bool PrefsFile::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
    return Set(section, key, std::to_string(value));
}

}  // namespace edsac
