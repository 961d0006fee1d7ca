#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widgets on the offscreen platform; listing the tests at build time
    // then needs no display server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
