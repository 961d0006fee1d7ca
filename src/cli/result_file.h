// The --state file, written whole or not at all: a temporary file beside it
// is made before the run (so an unwritable path is found at once) and renamed
// over it once the JSON is safely written.
#pragma once

#include <string>

namespace edsac {

class StateFile {
public:
    StateFile() = default;
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;
    ~StateFile();

    // Makes the temporary file; false with an error naming the file and the reason.
    bool Open(const std::string& path, std::string& error);
    // Writes `text` and puts it in place; on failure the old file stays.
    bool Commit(const std::string& text, std::string& error);

private:
    void Discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

}  // namespace edsac
