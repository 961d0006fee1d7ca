// The widget application the Qt benchmarks need: widgets and fonts need a
// platform, and the offscreen one needs no display server.
#pragma once

#include <QApplication>

namespace edsac::bench {

inline void EnsureApplication() {
    // Kept to the end of the process: tearing it down among the other
    // static objects would race Qt's own.
    static QApplication* app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "edsac_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace edsac::bench
