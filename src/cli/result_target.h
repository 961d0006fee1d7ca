// Where a result named on the command line (--state, --listing) goes, and
// which file a name stands for whatever its spelling: "./s.json", a symbolic
// link and a hard link all lead to one file.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace edsac {

// A file, or for a name not yet taken the folder it would be made in and
// the name; two names stand for the same file when their places are equal.
struct FilePlace {
    dev_t device = 0;
    ino_t inode = 0;
    std::string newName;  // empty for a file that exists
    bool operator==(const FilePlace&) const = default;
};

enum class ResultKind {
    Replaced,     // a regular file or a new name: written beside it and renamed over it
    InPlace,      // a device, a FIFO, or a file reached only through a descriptor link
    Descriptor,   // /dev/stdout, /dev/stderr, /dev/fd/N: the run's own descriptor, written as it stands
    Directory,    // never written
    Unreachable,  // `error` says why: a missing folder, a link loop, a refused search
};

struct ResultTarget {
    ResultKind kind = ResultKind::Unreachable;
    // The name with its symbolic links followed: the file a Replaced result
    // is renamed onto, so that a link to it stays a link.
    std::string path;
    bool exists = false;
    mode_t mode = 0;                 // the permissions of a file that exists
    std::optional<FilePlace> place;  // none for a device or a FIFO
    int error = 0;                   // an errno value, for Unreachable
    int descriptor = -1;             // for Descriptor
};

ResultTarget FindResultTarget(const std::string& name);

// The place of a regular file that exists; none for anything else.
std::optional<FilePlace> PlaceOfRegularFile(const std::string& name);
std::optional<FilePlace> PlaceOfRegularDescriptor(int fd);

}  // namespace edsac
