#include "app/Programmfenster.h"
#include "platform/Application.h"

int main(int argc, char* argv[])
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName("TarVik");

    // Every window is made once, before anything runs, and lives until the program ends; the
    // application outlives them, so they go before it does.
    Programmfenster fenster;
    return fenster.vorlauf.FormShow(QCoreApplication::applicationDirPath());
}
