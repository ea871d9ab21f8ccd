#include "import/Profil_erstellen.h"
#include "plan/Projektplan.h"
#include "platform/Application.h"
#include "workspace/Info.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Updater.h"
#include "workspace/Vorlauf.h"

int main(int argc, char* argv[])
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName("TarVik");

    // Every window is made once, before anything runs, and lives until the program ends; the
    // application outlives them, so they go before it does.
    TFVorlauf vorlauf;
    TFProjektplan projektplan;
    TFInfo info;
    TFUpdater updater;
    TFProjektVerwaltung projektVerwaltung;
    TFProfil_erstellen profilErstellen;
    FVorlauf = &vorlauf;
    FProjektplan = &projektplan;
    FInfo = &info;
    FUpdater = &updater;
    FProjektVerwaltung = &projektVerwaltung;
    FProfil_erstellen = &profilErstellen;
    vorlauf.setHauptfenster(&projektplan);
    projektVerwaltung.setHauptfenster(&projektplan);
    projektplan.setProfilwerkzeug(&profilErstellen);

    return vorlauf.FormShow(QCoreApplication::applicationDirPath());
}
