#include "app/Programmfenster.h"

TFVorlauf* FVorlauf = nullptr;
TFProjektplan* FProjektplan = nullptr;
TFDrucken* FDrucken = nullptr;
TFInfo* FInfo = nullptr;
TFCockpitAnhang* FCockpitAnhang = nullptr;
TFUpdater* FUpdater = nullptr;
TFSystemStamm* FSystemStamm = nullptr;
TFKeldorImport* FKeldorImport = nullptr;
TFProjektVerwaltung* FProjektVerwaltung = nullptr;
TFProfil_erstellen* FProfil_erstellen = nullptr;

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
    projektplan.setNebenfenster(projektVerwaltung, updater, info, cockpitAnhang);
    updater.setInfo(info);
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
