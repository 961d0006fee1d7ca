// A file edsac-run writes after the run (--state, --listing). Its name is
// looked at before the run, so that one that cannot be written is found
// before the machine does any work:
// - a regular file, or a name not yet taken, gets a temporary file beside
//   it, which is renamed over it once the text is safely written: the file
//   is written whole or not at all. A symbolic link is followed and the file
//   it leads to replaced, so the link stays.
// - a device or a FIFO (/dev/null, a terminal) is opened then and written
//   after the run, never replaced; /dev/stdout, /dev/stderr and /dev/fd/N
//   are the run's own descriptors, written where they stand.
#pragma once

#include <string>

namespace edsac {

class ResultFile {
public:
    ResultFile() = default;
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;
    ~ResultFile();

    // Makes the temporary file, or opens the device; false with an error
    // naming the file and the reason.
    bool Open(const std::string& path, std::string& error);
    // Writes `text` and puts it in place; on failure a replaced file stays
    // as it was.
    bool Commit(const std::string& text, std::string& error);

private:
    void Discard();
    bool Fail(const char* what, std::string& error);

    std::string path_;       // as the user named it, for messages
    std::string target_;     // the file renamed onto, links followed
    std::string temporary_;  // empty when written in place
    int fd_ = -1;
};

}  // namespace edsac
