#include "app/Programmfenster.h"

Programmfenster::Programmfenster()
{
    FVorlauf = &vorlauf;
    FProjektplan = &projektplan;
    FInfo = &info;
    FCockpitAnhang = &cockpitAnhang;
    FUpdater = &updater;
    FProjektVerwaltung = &projektVerwaltung;
    FProfil_erstellen = &profilErstellen;
    vorlauf.setHauptfenster(&projektplan);
    projektVerwaltung.setHauptfenster(&projektplan);
    projektplan.setProfilwerkzeug(&profilErstellen);
}

Programmfenster::~Programmfenster()
{
    FVorlauf = nullptr;
    FProjektplan = nullptr;
    FInfo = nullptr;
    FCockpitAnhang = nullptr;
    FUpdater = nullptr;
    FProjektVerwaltung = nullptr;
    FProfil_erstellen = nullptr;
}
