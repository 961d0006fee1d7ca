// edsac-run: the headless machine. Loads the initial orders, reads the
// tapes, runs until the machine stops, and prints the teleprinter's paper.
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/headless_run.h"

namespace {

// A closed standard output or error would be taken by the next file opened,
// the state file's among them, and the paper written into it. Holding the
// number with a descriptor that refuses writes keeps the failure a failure.
void HoldClosedOutputs() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedOutputs();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return edsac::HeadlessRun(args, std::cin, std::cout, std::cerr);
}
