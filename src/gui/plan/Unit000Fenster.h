#pragma once

#include "core/plan/Unit000.h"

#include <QString>
#include <QStringList>

class Projekt;
class StatistikSeite;

// Fills the statistics page from the open project's plan, unsaved changes included: the area's
// caption, the persons (the master data's) and the implementation states with their counts, and
// the charts.
void Statistik_fuellen(StatistikSeite& seite, const Projekt& projekt, const QStringList& personen);

// The full path of the program associated with the file's type, or empty when there is none.
QString ShellFindExecutable(const QString& FileName, const QString& DefaultDir);
