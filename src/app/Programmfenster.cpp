#include "app/Programmfenster.h"

Programmfenster::Programmfenster()
{
    FVorlauf = &vorlauf;
    FProjektplan = &projektplan;
    FDrucken = &drucken;
    FInfo = &info;
    FCockpitAnhang = &cockpitAnhang;
    FUpdater = &updater;
    FSystemStamm = &systemStamm;
    FKeldorImport = &keldorImport;
    FProjektVerwaltung = &projektVerwaltung;
    FProfil_erstellen = &profilErstellen;
    vorlauf.setHauptfenster(&projektplan);
    vorlauf.setProjekt(projekt);
    projektVerwaltung.setHauptfenster(&projektplan);
    projektVerwaltung.setProjekt(projekt);
    projektplan.setProfilwerkzeug(&profilErstellen);
    projektplan.setSystemfenster(&systemStamm);
    systemStamm.setProjekt(projekt);
    projektplan.setFilterfenster(&drucken);
    drucken.setProjekt(projekt);
    drucken.setStammdaten(*projektplan.TabSheet6);
    drucken.setHauptfenster(&projektplan);
    systemStamm.setImportfenster(&keldorImport);
}

Programmfenster::~Programmfenster()
{
    FVorlauf = nullptr;
    FProjektplan = nullptr;
    FDrucken = nullptr;
    FInfo = nullptr;
    FCockpitAnhang = nullptr;
    FUpdater = nullptr;
    FSystemStamm = nullptr;
    FKeldorImport = nullptr;
    FProjektVerwaltung = nullptr;
    FProfil_erstellen = nullptr;
}
