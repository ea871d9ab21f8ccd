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

// The open project and every window of the program, made once before anything runs and wired:
// each window is given what it works on and the windows it opens when it is made, the main window,
// which opens most of the others, once they all exist; the global of each window points at it.
// A window is made after everything it is given, so the windows go before what they were given
// and the project goes last; the globals are cleared when this object goes.
class Programmfenster
{
public:
    Programmfenster();
    ~Programmfenster();
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    Projekt projekt{Vorlauf::pfade};
    TFProjektplan projektplan{projekt};
    TFVorlauf vorlauf{projektplan, projekt};
    TFDrucken drucken{projekt, *projektplan.TabSheet6, projektplan};
    TFInfo info;
    TFCockpitAnhang cockpitAnhang;
    TFUpdater updater{info};
    TFKeldorImport keldorImport;
    TFSystemStamm systemStamm{projekt, keldorImport};
    TFProjektVerwaltung projektVerwaltung{projektplan, projekt};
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
