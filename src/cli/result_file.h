// A file edsac-run writes after the run (--state, --listing), written whole
// or not at all: a temporary file beside it is made before the run (so an
// unwritable path is found at once) and renamed over it once the text is
// safely written.
#pragma once

#include <string>

namespace edsac {

class ResultFile {
public:
    ResultFile() = default;
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;
    ~ResultFile();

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
