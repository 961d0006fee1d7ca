/*
 * Turns a driver's text into the tapes it runs. AssembleTapes goes through it line by line, passes
 * the inside of an insert marker to EditedRoutine, which gets the text from RoutineText and makes
 * the edits in turn, and opens a new tape at a start marker. A missing routine or an edit that
 * does not apply is recorded as a test failure and the work goes on.
 */
#include "driver_tapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace edsac::library_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RoutineText(const std::string& code) {
    const fs::path tapes(EDSAC_TAPES_DIR);
    for (const char* folder : {"Subroutine Library", "Postmortem Routines"}) {
        const fs::path path = tapes / folder / (code + ".txt");
        if (!fs::exists(path)) continue;
        std::string text = ReadFile(path);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    ADD_FAILURE() << "no library routine " << code;
    return {};
}

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string EditedRoutine(const std::string& marker) {
    std::vector<std::string> parts;
    std::stringstream in(marker);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(Trim(part));
    std::string text = RoutineText(parts.at(0));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto arrow = parts[i].find("->");
        if (arrow == std::string::npos) {
            ADD_FAILURE() << "an edit without \"->\": " << parts[i];
            continue;
        }
        const std::string from = Trim(parts[i].substr(0, arrow));
        const std::string to = Trim(parts[i].substr(arrow + 2));
        // Searches the text as the earlier edits left it, so the order of edits matters: after "P
        // 5 F -> P 6 F" a later edit of P 6 F may hit the replaced order.
        const auto at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "\"" << from << "\" is not in " << parts[0];
            continue;
        }
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> AssembleTapes(const std::string& driver) {
    // The inside of the marker ends at the first closing bracket, so an edit cannot contain one.
    static const std::regex insert(R"(^\s*\[Insert ([^\]]+)\]\s*$)");
    static const std::regex thenStart(R"(^\s*\[Then Start\]\s*$)");
    // One empty tape to begin with, so that back() is valid on the first line and a driver with no
    // start marker still gives one tape.
    std::vector<std::string> tapes(1);
    std::stringstream in(driver);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch m;
        if (std::regex_match(line, m, insert))
            tapes.back() += EditedRoutine(m[1].str()) + "\n";
        else if (std::regex_match(line, thenStart))
            tapes.emplace_back();
        else
            tapes.back() += line + "\n";
    }
    return tapes;
}

}  // namespace edsac::library_test
