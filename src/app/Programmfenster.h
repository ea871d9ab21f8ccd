#pragma once

#include "documents/CockpitAnhang.h"
#include "import/KeldorImport.h"
#include "import/Profil_erstellen.h"
#include "plan/Projektplan.h"
#include "plan/SystemStamm.h"
#include "printing/Drucken.h"
#include "workspace/Info.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Updater.h"
#include "workspace/Vorlauf.h"

// Every window of the program, made once before anything runs, in the order the start-up expects,
// and wired: the global of each window points at it, and the windows that reach the main window
// know it. The windows live as long as this object; the globals are cleared when it goes.
class Programmfenster
{
public:
    Programmfenster();
    ~Programmfenster();
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    TFVorlauf vorlauf;
    TFProjektplan projektplan;
    TFDrucken drucken;
    TFInfo info;
    TFCockpitAnhang cockpitAnhang;
    TFUpdater updater;
    TFSystemStamm systemStamm;
    TFKeldorImport keldorImport;
    TFProjektVerwaltung projektVerwaltung;
    TFProfil_erstellen profilErstellen;
};
