#include <QCoreApplication>
#include <gtest/gtest.h>

// Test programs for the libraries without windows run on a QCoreApplication: they link no GUI
// library and need no display. Time zone and language are pinned as for every test program.
int main(int argc, char** argv)
{
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("TarVik");
    return RUN_ALL_TESTS();
}
