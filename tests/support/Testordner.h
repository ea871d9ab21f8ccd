#pragma once

#include "support/ScriptedDialogs.h"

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

// A temporary program folder with the data tree its start-up makes and the paths set from it, the
// clock pinned if asked, every box answered by the script, and no window: a test of one window
// makes that window alone as a member of its fixture. The paths and the ending of the program
// are reset when the fixture is made and when it goes, so no test inherits them.
class Testordner : public testing::Test
{
protected:
    explicit Testordner(ProgrammVorgaben vorgaben = {});
    ~Testordner() override;
    void SetUp() override;
    void TearDown() override;

    // A project folder with its notes folder, as the program makes one, holding copies of the
    // fixture files `dateien` and, in its notes folder, of the fixture notes `notizen`; gives its
    // path.
    QString projektAnlegen(const QString& name, const QStringList& dateien = {},
                           const QStringList& notizen = {});

    QTemporaryDir tmp;
    ScopedDialogs dialoge;

private:
    ProgrammVorgaben m_vorgaben;
};
