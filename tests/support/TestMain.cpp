#include "platform/Application.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <gtest/gtest.h>

// Test programs with windows: the windows get the fonts and Qt texts the program sets up for its
// users.
int main(int argc, char** argv)
{
    testumgebung::festlegen();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("TarVik");
    platform::prepareUserInterface();
    return RUN_ALL_TESTS();
}
