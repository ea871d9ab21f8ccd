#include "plan/Projektplan.h"

void TFProjektplan::Zellen_Verbindungen_herstellen() {}
void TFProjektplan::Zelle_betreten(int, int) {}
