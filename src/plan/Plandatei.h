#pragma once

#include "plan/core/Plandatei.h"

namespace platform {
class StringGrid;
}

// Lays out the plan grid at start-up: 14 columns with their titles and widths, columns 9 to 13
// hidden, one empty plan row.
void projektGridAuslegen(platform::StringGrid& Projekt_Grid);
