#pragma once

#include <QString>
#include <optional>

namespace platform {
class StringGridModel;
}

// The chapter list's row number of a chapter, read as the old integer conversion reads it
// (leading blanks, an optional sign, decimal digits and nothing after them); nothing for a text
// that does not read, or for a row the plan grid does not have (a list left over from another
// plan).
std::optional<int> kapitelzeile(const QString& zelle, const platform::StringGridModel& Projekt_Grid);

// Removes the chapter in plan row Z: the chapter row is cleared whole, note key included, and
// every row after it up to the next chapter row or an earlier removed row is cleared and marked
// "entfernt". A server or room heading takes its whole block with it: every row up to the next
// such heading or the plan's end, its modules' chapter rows included. The next save leaves them
// out. Gives the last row it changed.
int kapitelEntfernen(platform::StringGridModel& Projekt_Grid, int Z);

// Marks "entfernt" every entry of the chapter list whose plan row lies from `von` to `bis`.
void kapitelEintraegeEntfernen(platform::StringGridModel& Kapitel_grid, int von, int bis);

// The first row from `ab` on (the title row counts) whose row text holds the search text, both
// with only A to Z lowered; nothing when no row from there on holds it.
std::optional<int> sucheZeile(const platform::StringGridModel& Projekt_Grid, const QString& suchtext, int ab);

// The module identifier a command takes from a plan row: the first word of the requirement text,
// or the BSI cell whole.
QString kennungAusMassnahme(const QString& massnahme);
QString kennungAusBsi(const QString& bsi);

// The module document of an identifier in the catalogue folder, found whatever the letter case
// of its name; empty when the identifier is no plain file name or there is no such document.
QString bausteinDokument(const QString& katalogVerz, const QString& kennung);
