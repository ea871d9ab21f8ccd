#pragma once

#include "app/Programmfenster.h"

// The program's windows made and wired as the program makes them. The paths and the ending of
// the program are reset when it is made and when it goes, so no test inherits them.
class Testprogramm
{
public:
    Testprogramm();
    ~Testprogramm();
    Testprogramm(const Testprogramm&) = delete;
    Testprogramm& operator=(const Testprogramm&) = delete;

    Programmfenster alle;
    Projekt& projekt = alle.projekt;
    TFVorlauf& vorlauf = alle.vorlauf;
    TFProjektplan& fenster = alle.projektplan;
    TFProjektVerwaltung& verwaltung = alle.projektVerwaltung;
};
