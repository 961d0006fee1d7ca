// What the Qt tests rely on, set the same on every machine before the
// application starts: the fonts the project carries and no others, the C
// locale, UTC, a home and XDG folders of the run's own, no sound device and
// none of the desktop's scaling, theme or style. Without it a test would
// lay out text in whatever fonts the machine has, and pass on one machine
// and fail on the next.
#pragma once

#include <QTemporaryDir>

namespace edsac::test {

class TestEnvironment {
public:
    // Before the application.
    TestEnvironment();
    // Once the application is made: the faces in fonts/, the only fonts the
    // tests see. A face that cannot be added ends the run.
    void AddFonts() const;

private:
    QTemporaryDir home_;
};

}  // namespace edsac::test
