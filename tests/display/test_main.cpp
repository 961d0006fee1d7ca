#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The tests draw into off-screen images only; without this, listing the
    // tests at build time would need a display server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
