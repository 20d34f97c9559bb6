#include <gtest/gtest.h>
#include <QCoreApplication>

// A plain Qt application, not the toolkit's: program code that the toolkit
// runs has no exception boundary around it, and an exception goes to the
// caller.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
