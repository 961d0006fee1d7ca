// The main of every Qt test program: a widget application (enough for the
// tests that only draw into images too) on the offscreen platform unless
// another is named, so that neither the tests nor listing them at build time
// need a display server, in the test environment of test_environment.h.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>

#include "test_environment.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot size or raise windows and says so for every
// window it shows; those notes would bury a real failure's output.
bool IsPlatformNote(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           message.contains(QLatin1String("propagateSizeHints"));
}

void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsPlatformNote(message)) return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    const edsac::test::TestEnvironment environment;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(QuietPlatformNotes);
    QApplication app(argc, argv);
    environment.AddFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
