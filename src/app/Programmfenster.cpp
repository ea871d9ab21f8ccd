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
    projektplan.verbinden({.projektVerwaltung = projektVerwaltung,
                           .updater = updater,
                           .info = info,
                           .dokumente = cockpitAnhang,
                           .systemfenster = systemStamm,
                           .filterfenster = drucken,
                           .profilwerkzeug = profilErstellen});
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
