#include "support/Programmfenster.h"

#include "platform/Form.h"

Programmfenster::Programmfenster()
{
    platform::resetTerminationForTests();
    Vorlauf::pfadeZuruecksetzen();
    FVorlauf = &vorlauf;
    FProjektVerwaltung = &verwaltung;
    vorlauf.setHauptfenster(&fenster);
    verwaltung.setHauptfenster(&fenster);
}

Programmfenster::~Programmfenster()
{
    FVorlauf = nullptr;
    FProjektVerwaltung = nullptr;
    Vorlauf::pfadeZuruecksetzen();
    platform::resetTerminationForTests();
}
