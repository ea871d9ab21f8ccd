#pragma once

#include "core/plan/Projekt.h"
#include "gui/documents/CockpitAnhang.h"
#include "gui/import/KeldorImport.h"
#include "gui/import/Profil_erstellen.h"
#include "gui/plan/Projektplan.h"
#include "gui/plan/SystemStamm.h"
#include "gui/printing/Drucken.h"
#include "gui/workspace/Info.h"
#include "gui/workspace/ProjektVerwaltung.h"
#include "gui/workspace/Updater.h"
#include "gui/workspace/Vorlauf.h"

// The open project and every window of the program, made once before anything runs, in the order
// the start-up expects, and wired: the global of each window points at it, the windows that work
// on the open project know it, and those that follow the main window know that. The windows live
// as long as this object and go before the project they show; the globals are cleared when it
// goes.
class Programmfenster
{
public:
    Programmfenster();
    ~Programmfenster();
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    Projekt projekt{Vorlauf::pfade};
    TFVorlauf vorlauf;
    TFProjektplan projektplan{projekt};
    TFDrucken drucken;
    TFInfo info;
    TFCockpitAnhang cockpitAnhang;
    TFUpdater updater;
    TFSystemStamm systemStamm;
    TFKeldorImport keldorImport;
    TFProjektVerwaltung projektVerwaltung;
    TFProfil_erstellen profilErstellen;
};

// Each window under the name the program knows it by, while a Programmfenster lives; for the
// program block and the tests only: the windows reach each other through what they are wired with.
extern TFVorlauf* FVorlauf;
extern TFProjektplan* FProjektplan;
extern TFDrucken* FDrucken;
extern TFInfo* FInfo;
extern TFCockpitAnhang* FCockpitAnhang;
extern TFUpdater* FUpdater;
extern TFSystemStamm* FSystemStamm;
extern TFKeldorImport* FKeldorImport;
extern TFProjektVerwaltung* FProjektVerwaltung;
extern TFProfil_erstellen* FProfil_erstellen;
