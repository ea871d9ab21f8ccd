#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs on the offscreen platform with a pinned time zone and language,
// so results never depend on the machine or on a display. This is the one place that pins
// them: it holds for CTest, for the test listing the build runs and for a test program started
// by hand, whatever the session around it has set. The windows get the fonts and Qt texts the
// program sets up for its users.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("TarVik");
    platform::prepareUserInterface();
    return RUN_ALL_TESTS();
}
