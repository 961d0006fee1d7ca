/*
 * Refuses command lines whose file names would make the run overwrite its own data. The names are
 * first checked as plain text, then each is turned into the place of a regular file, and every
 * pair of places is compared. A name without a place, such as a terminal or an input that does not
 * exist, drops out of the comparison.
 */
#include "cli/run_files_check.h"

#include <unistd.h>

#include <vector>

namespace edsac {

namespace {

// Reading a file twice harms neither, nor do two streams that write into one
// file (`>log 2>&1`); anything else on one file loses text.
enum class Role { Input, Stream, Result };

struct NamedFile {
    std::string what;
    Role role;
    FilePlace place;
};

// Two inputs or two streams pass; two results clash, and so does any pair of different roles.
bool MayShare(Role a, Role b) { return a == b && a != Role::Result; }

bool CheckNames(const RunOptions& o, std::string& error) {
    auto empty = [&](const std::optional<std::string>& name, const char* what) {
        // An option not given passes. True here means an error was found, the reverse of
        // CheckNames itself.
        if (!name || !name->empty()) return false;
        error = std::string("an empty name given for ") + what;
        return true;
    };
    for (const auto& tape : o.tapes)
        if (empty(tape, "a tape")) return false;
    if (empty(o.image, "--image") || empty(o.stateFile, "--state") || empty(o.listingFile, "--listing") ||
        empty(o.loadMapFile, "--load-map") || empty(o.profileFile, "--profile"))
        return false;
    // An image and one tape both named - make 2 readers and are refused.
    int readers = o.image == "-" ? 1 : 0;
    for (const auto& tape : o.tapes) readers += tape == "-";
    if (readers > 1) {
        error = "- named twice: standard input can be read only once";
        return false;
    }
    return true;
}

std::vector<NamedFile> Files(const RunOptions& o, const StandardFiles& standard) {
    std::vector<NamedFile> files;
    auto add = [&](std::string what, Role role, const std::optional<FilePlace>& place) {
        if (place) files.push_back({std::move(what), role, *place});
    };
    // Results first, so that a message names the file about to be lost second.
    const auto result = [](const std::optional<std::string>& name) -> std::optional<FilePlace> {
        if (!name || *name == "-") return std::nullopt;
        // A file not yet made has a place too, its folder and name, so a.json and ./a.json clash
        // before either exists.
        return FindResultTarget(*name).place;
    };
    add("--state " + o.stateFile.value_or(""), Role::Result, result(o.stateFile));
    add("--listing " + o.listingFile.value_or(""), Role::Result, result(o.listingFile));
    add("--load-map " + o.loadMapFile.value_or(""), Role::Result, result(o.loadMapFile));
    add("--profile " + o.profileFile.value_or(""), Role::Result, result(o.profileFile));
    auto input = [&](const std::string& what, const std::string& name) {
        // Standard input joins the list only when an input is named -, and then stands for the
        // file redirected into it.
        if (name == "-")
            add("standard input", Role::Input, standard.input);
        else
            add(what + name, Role::Input, PlaceOfRegularFile(name));
    };
    for (const auto& tape : o.tapes) input("the tape ", tape);
    if (o.image) input("--image ", *o.image);
    add("standard output", Role::Stream, standard.output);
    add("standard error", Role::Stream, standard.error);
    return files;
}

}  // namespace

StandardFiles ProcessStandardFiles() {
    return {PlaceOfRegularDescriptor(STDIN_FILENO), PlaceOfRegularDescriptor(STDOUT_FILENO),
            PlaceOfRegularDescriptor(STDERR_FILENO)};
}

bool CheckRunFiles(const RunOptions& o, const StandardFiles& standard, std::string& error) {
    if (!CheckNames(o, error)) return false;
    const std::vector<NamedFile> files = Files(o, standard);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Starting at i + 1 keeps a file from being compared with itself.
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (files[i].place != files[j].place || MayShare(files[i].role, files[j].role)) continue;
            error = files[i].what + " and " + files[j].what + " are the same file";
            return false;
        }
    }
    return true;
}

}  // namespace edsac
