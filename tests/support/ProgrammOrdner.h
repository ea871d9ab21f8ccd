#pragma once

#include "support/ScriptedDialogs.h"
#include "support/Testprogramm.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What a test's program folder starts with: catalogues (fixtures under tests/data) in its
// catalogue folder, and the time the clock is pinned to (none: the real clock).
struct ProgrammVorgaben
{
    QStringList kataloge = {};
    QDateTime uhr = {};
};

// The program on a temporary program folder: the data tree its start-up makes, the paths set
// from the folder, and the program's windows wired, with the plan grids laid out and the master
// data loaded. No window is shown and no project is open. Every box is answered by the script.
class ProgrammOrdner : public testing::Test
{
protected:
    explicit ProgrammOrdner(ProgrammVorgaben vorgaben = {});
    void SetUp() override;
    void TearDown() override;

    // A project folder with its notes folder, as the program makes one, holding copies of the
    // fixture files `dateien` and, in its notes folder, of the fixture notes `notizen`; gives its
    // path.
    QString projektAnlegen(const QString& name, const QStringList& dateien = {},
                           const QStringList& notizen = {});

    QTemporaryDir tmp;
    ScopedDialogs dialoge;
    Testprogramm programm;
    // The open project, which the windows show.
    Projekt& offen = programm.projekt;
    TFVorlauf& vorlauf = programm.vorlauf;
    TFProjektplan& fenster = programm.fenster;
    TFProjektVerwaltung& verwaltung = programm.verwaltung;

private:
    ProgrammVorgaben m_vorgaben;
};
