#include "plan/core/SystemStamm.h"

#include "plan/core/Katalog.h"
#include "plan/core/Plandatei.h"
#include "platform/StringGridModel.h"

int Start_einfuegen_Zeile = 0;

void MasterDatei_nach_Projektplan(platform::StringGridModel& Projekt_Grid, const QString& Imp_Pfad,
                                  const QString& Bezeichnung)
{
    // Without a catalogue there is nothing to insert, not even the heading: a heading row
    // standing alone would be a chapter without measures.
    if (Imp_Pfad.isEmpty())
        return;

    // Read before the grid is touched, so a file that cannot be read leaves the plan as it was
    // instead of a heading row with half a catalogue below it.
    const QList<Katalogsatz> saetze = katalogLesen(Imp_Pfad);

    Projekt_Grid.beginUpdate();
    int z = Projekt_Grid.gridRows();
    Projekt_Grid.setGridRows(z + 1 + int(saetze.size()));
    Start_einfuegen_Zeile = z;

    Projekt_Grid.setCell(Spalte::BSI, z, QString());
    Projekt_Grid.setCell(Spalte::Massnahme, z, Bezeichnung);
    ++z;

    static const QString nein = QStringLiteral("nein");
    for (const Katalogsatz& satz : saetze) {
        Projekt_Grid.setCell(Spalte::BSI, z, satz.kennung);
        Projekt_Grid.setCell(Spalte::Massnahme, z, satz.text);
        Projekt_Grid.setCell(Spalte::Zustaendig, z, QString());
        Projekt_Grid.setCell(Spalte::Umsetzung, z, nein);
        ++z;
    }

    zeilenNummerieren(Projekt_Grid);
    Projekt_Grid.endUpdate();
}
