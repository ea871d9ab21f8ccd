#pragma once

#include "core/plan/Katalog.h"

#include <QList>
#include <QString>

// Plans built from the IT-Grundschutz-Kompendium 2023 in tests/data/kompendium2023 with the
// program's own catalogue insertion, note keys and save, for tests where the real identifiers
// and sizes matter.
namespace kompendium {

// The path of a catalogue file of the compendium ("Massn_Allgemein").
QString katalog(const QString& name);

// The records of a catalogue file of the compendium, as the program reads them.
QList<Katalogsatz> saetze(const QString& name);

// A catalogue appended below the plan under its heading row: a server's or room's heading, or
// empty for the heading row a new project's plans begin with (it is never saved).
struct Teil
{
    QString katalog;
    QString ueberschrift;
};

// Writes the plan file of these parts in their order; every row gets a note key with the prefix.
void planSchreiben(const QString& planPfad, const QString& praefix, const QList<Teil>& teile,
                   const QString& memosVerz);

} // namespace kompendium
