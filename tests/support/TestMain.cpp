#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs on the offscreen platform with a pinned time zone and language,
// so results never depend on the machine or on a display. The windows get the fonts and Qt
// texts the program sets up for its users.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("TarVik");
    platform::prepareUserInterface();
    return RUN_ALL_TESTS();
}
