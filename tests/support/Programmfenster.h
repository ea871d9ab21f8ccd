#pragma once

#include "plan/Projektplan.h"
#include "workspace/ProjektVerwaltung.h"
#include "workspace/Vorlauf.h"

// The program's windows wired as its start-up wires them: the start-up and the project
// management window are the program's own, and both know the main window. The paths and the
// ending of the program are reset when it is made and when it goes, so no test inherits them.
class Programmfenster
{
public:
    Programmfenster();
    ~Programmfenster();
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    TFVorlauf vorlauf;
    TFProjektplan fenster;
    TFProjektVerwaltung verwaltung;
};
