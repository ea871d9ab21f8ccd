#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The master-data file "Stammdaten": the user information, the persons of the person grid,
// the persons of the information-security team by role and the company management.
struct Stammdaten
{
    // A grid row and the text stored for it.
    struct Eintrag
    {
        int zeile = 0;
        QString text;
    };

    QStringList anwenderInfo;
    // Row texts of the person grid. Written under the row they stand in; read back in file
    // order, with the row the key names (-1 for a key that names none).
    std::vector<Eintrag> personen;
    // The person of each role-grid row; keys that are no number are left out when reading.
    std::vector<Eintrag> team;
    QString unternehmLeitung;
    // Row texts of the role grid in the section "Team" an older version wrote, in file order;
    // read only, never written.
    QStringList teamAlt;
};

// Reads the master-data file; a missing file or section yields empty master data. Every control
// character read becomes a blank, so that what is read can always be written again.
Stammdaten stammdatenLesen(const QString& Stammdaten_Pfad);

// Writes the sections "Anwender Info", "Personen für Combo", "Informationssicherheitsteam" and
// "Diverses" in this order (a section without entries absent), replacing the file whole, so a
// failed write leaves the old one as it was.
// Throws platform::Error "In <path> kann nicht geschrieben werden".
void stammdatenSchreiben(const QString& Stammdaten_Pfad, const Stammdaten& daten);
