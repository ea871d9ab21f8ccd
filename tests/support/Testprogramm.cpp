#include "support/Testprogramm.h"

#include "platform/Form.h"

Testprogramm::Testprogramm()
{
    platform::resetTerminationForTests();
    Vorlauf::pfadeZuruecksetzen();
}

Testprogramm::~Testprogramm()
{
    Vorlauf::pfadeZuruecksetzen();
    platform::resetTerminationForTests();
}
