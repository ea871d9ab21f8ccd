#pragma once

#include "plan/core/Unit000.h"

#include <QString>

class TFProjektplan;

// Fills the statistics page from the open plan, unsaved changes included: the area's caption, the
// persons of the master data and the implementation states with their counts, and the charts.
void Statistik_fuellen(TFProjektplan& fenster);

// The full path of the program associated with the file's type, or empty when there is none.
QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir);
