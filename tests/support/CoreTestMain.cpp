#include "support/TestUmgebung.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Test programs for the libraries without windows run on a QCoreApplication: they link no GUI
// library and need no display.
int main(int argc, char** argv)
{
    testumgebung::festlegen();
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("TarVik");
    return RUN_ALL_TESTS();
}
