// edsac-run: the headless machine. Loads the initial orders, reads the
// tapes, runs until the machine stops, and prints the teleprinter's paper.
#include <iostream>
#include <string>
#include <vector>

#include "cli/headless_run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return edsac::HeadlessRun(args, std::cout, std::cerr);
}
