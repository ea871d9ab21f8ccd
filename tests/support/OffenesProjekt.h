#pragma once

#include "support/ProgrammOrdner.h"

#include <QString>

namespace platform {
class StringGrid;
}

// What a test's project starts with: plan and other files (fixtures under tests/data) copied
// into the project folder, notes copied into its notes folder, and the time the clock is pinned
// to (none: the real clock).
struct Projektvorgaben
{
    QStringList dateien = {};
    QStringList notizen = {};
    QDateTime uhr = {};
};

// A project "Rathaus" open in the shown main window: the program on a temporary folder, the
// project's folder made from the fixtures and its paths set as the opening sets them, and the
// window shown so that a test drives it with mouse and keys. No area is loaded yet.
class OffenesProjekt : public ProgrammOrdner
{
protected:
    explicit OffenesProjekt(Projektvorgaben vorgaben);
    void SetUp() override;

    platform::StringGrid* grid() const;

    // A click on a plan cell, as the user enters it; whether the entry goes through is the
    // window's decision.
    void zelleKlicken(int col, int row);
    // A click on a plan cell that must enter it: the cell is current afterwards.
    void zelleBetreten(int col, int row);

    QString projekt; // the project's folder

private:
    Projektvorgaben m_vorgaben;
};
