#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A child of a process whose threads (D-Bus, sound) may hold locks can't be trusted: it runs the test afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QCoreApplication process(argc, argv);
    return RUN_ALL_TESTS();
}
