#include "support/OffenesProjekt.h"

#include "platform/StringGrid.h"
#include "support/Benutzer.h"

#include <QTest>

OffenesProjekt::OffenesProjekt(Projektvorgaben vorgaben)
    : ProgrammOrdner({.uhr = vorgaben.uhr}), m_vorgaben(std::move(vorgaben))
{
}

void OffenesProjekt::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(ProgrammOrdner::SetUp());
    projekt = projektAnlegen("Rathaus", m_vorgaben.dateien, m_vorgaben.notizen);
    Vorlauf::Aktuelles_Projekt_Verz = projekt;
    offen.Projekt_Pfade_setzen("Rathaus");
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
}

platform::StringGrid* OffenesProjekt::grid() const
{
    return fenster.Projekt_Grid;
}

void OffenesProjekt::zelleKlicken(int col, int row)
{
    benutzer::zelleKlicken(grid(), col, row);
}

void OffenesProjekt::zelleBetreten(int col, int row)
{
    zelleKlicken(col, row);
    ASSERT_EQ(grid()->col(), col);
    ASSERT_EQ(grid()->row(), row);
}
