#pragma once

#include <QString>

namespace platform {
class StringGridModel;
}

// The plan row of the heading appended by the last catalogue insertion.
extern int Start_einfuegen_Zeile;

// Appends a heading row and one row per record of the catalogue file to the plan grid and
// renumbers column 0. The file is read whole first: a file that cannot be read appends nothing
// and throws platform::Error naming its path. An empty path appends nothing.
void MasterDatei_nach_Projektplan(platform::StringGridModel& Projekt_Grid, const QString& Imp_Pfad,
                                  const QString& Bezeichnung);
