#pragma once

#include "support/Testordner.h"
#include "support/Testprogramm.h"

// The whole program on a temporary program folder: the program's windows wired, with the plan
// grids laid out and the master data loaded. No window is shown and no project is open. For tests
// of what the windows do together; a test of one window takes a Testordner and that window alone.
class ProgrammOrdner : public Testordner
{
protected:
    explicit ProgrammOrdner(ProgrammVorgaben vorgaben = {});
    void SetUp() override;

    Testprogramm programm;
    // The open project, which the windows show.
    Projekt& offen = programm.projekt;
    TFVorlauf& vorlauf = programm.vorlauf;
    TFProjektplan& fenster = programm.fenster;
    TFProjektVerwaltung& verwaltung = programm.verwaltung;
};
