#include "plan/Projektplan.h"
#include "platform/Application.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Vorlauf.h"

int main(int argc, char* argv[])
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName("TarVik");

    // Every window is made once, before anything runs, and lives until the program ends.
    FVorlauf = new TFVorlauf;
    FProjektplan = new TFProjektplan;
    FProjektVerwaltung = new TFProjektVerwaltung;
    FVorlauf->setHauptfenster(FProjektplan);
    FProjektVerwaltung->setHauptfenster(FProjektplan);

    return FVorlauf->FormShow(QCoreApplication::applicationDirPath());
}
