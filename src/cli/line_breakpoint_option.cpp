/*
 * Turns the --break-line value into pairs of tape number and line, then checks the lines against
 * the tape texts. Parsing needs only the tapes' names; the length check is a separate step because
 * it needs their texts. Tapes count from 1 and lines from 0, so messages add 1 to the line.
 */
#include "cli/line_breakpoint_option.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "cli/tape_names.h"

namespace edsac {

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The typed line counts from 1 and the stored one from 0: "12" gives 11. "0" and a number too
// large for an int are refused.
bool ParseLine(std::string_view text, std::int32_t& line) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (!AllDigits(text) || ec != std::errc{} || ptr != text.data() + text.size() || n < 1) return false;
    line = n - 1;
    return true;
}

}  // namespace

// Names equal to the whole path win; only without one are bare file names compared. A tape given
// twice yields both its numbers, but two different paths with the same file name are refused.
bool FindNamedTapes(const std::string& name, const std::vector<std::string>& tapes, std::vector<std::uint64_t>& ids,
                    std::string& error) {
    ids.clear();
    for (std::size_t i = 0; i < tapes.size(); ++i)
        if (tapes[i] == name) ids.push_back(i + 1);
    if (!ids.empty()) return true;
    std::string given;
    for (std::size_t i = 0; i < tapes.size(); ++i) {
        if (std::filesystem::path(tapes[i]).filename() != name) continue;
        if (!given.empty() && tapes[i] != given) {
            error = "\"" + name + "\" is the name of two tapes, " + given + " and " + tapes[i] + "; give the path";
            return false;
        }
        given = tapes[i];
        ids.push_back(i + 1);
    }
    if (ids.empty()) error = "no tape named \"" + name + "\" is given";
    return !ids.empty();
}

bool ParseLineBreakpoints(const std::string& value, const std::vector<std::string>& tapes, std::vector<TapeLine>& lines,
                          std::string& error) {
    constexpr const char* kForm = "--break-line takes TAPE:LINE, LINE from 1, commas between";
    std::vector<std::uint64_t> ids;
    std::size_t from = 0;
    std::size_t end = 0;
    for (;;) {
        // An item runs to the next comma; a tape name may hold commas, so an
        // item that is neither a line nor ends in ":LINE" takes in the next.
        end = value.find(',', end);
        // For "a,b:3,7" the item "a" is incomplete, so `end` moves past the comma while `from`
        // stays, and the item grows to "a,b:3".
        const std::string item = value.substr(from, end == std::string::npos ? end : end - from);
        const std::size_t colon = item.rfind(':');
        const bool complete = AllDigits(item) || (colon != std::string::npos && AllDigits(item.substr(colon + 1)));
        if (!complete && end != std::string::npos) {
            ++end;
            continue;
        }
        std::int32_t line = 0;
        // A bare number belongs to the tapes named before it, still in `ids`; as the first item it
        // has none and is refused.
        if (colon == std::string::npos) {
            if (ids.empty() || !ParseLine(item, line)) {
                error = std::string(kForm) + "; \"" + item + "\" is not one";
                return false;
            }
        } else {
            if (!ParseLine(std::string_view(item).substr(colon + 1), line)) {
                error = std::string(kForm) + "; \"" + item + "\" is not one";
                return false;
            }
            if (!FindNamedTapes(item.substr(0, colon), tapes, ids, error)) {
                error = "--break-line: " + error;
                return false;
            }
        }
        for (const std::uint64_t id : ids) lines.push_back({id, line});
        if (end == std::string::npos) return true;
        from = ++end;
    }
}

// CR LF counts once, and a line end closing the text starts no new line: A, CR LF, B, LF makes 2.
int TapeLineCount(const std::string& text) {
    if (text.empty()) return 0;
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (i + 1 < text.size()) ++breaks;
    }
    return breaks + 1;
}

bool CheckLineBreakpointsInTapes(const std::vector<TapeLine>& lines, const std::vector<std::string>& tapes,
                                 const std::vector<std::string>& texts, std::string& error) {
    for (const TapeLine& l : lines) {
        if (l.tape < 1 || l.tape > texts.size()) continue;
        const int count = TapeLineCount(texts[l.tape - 1]);
        // Three lines allow 0 to 2; an empty tape refuses every line.
        if (l.line < count) continue;
        error = "--break-line: " + TapeName(tapes, l.tape) + " has " + std::to_string(count) + " line" +
                (count == 1 ? "" : "s") + "; line " + std::to_string(l.line + 1) + " is past its end";
        return false;
    }
    return true;
}

}  // namespace edsac
