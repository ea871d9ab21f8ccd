#include "support/ProgrammOrdner.h"

ProgrammOrdner::ProgrammOrdner(ProgrammVorgaben vorgaben) : Testordner(std::move(vorgaben)) {}

void ProgrammOrdner::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(Testordner::SetUp());
    fenster.gitterAuslegen();
    fenster.stammdatenLaden();
}
