#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class StringGridModel;
}

// The columns of the plan grid. Columns 9, 11 and 12 are never written; they exist only as
// fields of the stored row text.
namespace Spalte {
constexpr int Pos = 0;
constexpr int BSI = 1;
constexpr int Massnahme = 2;
constexpr int Zustaendig = 3;
constexpr int Kosten = 4;
constexpr int Stat = 5;
constexpr int Datum = 6;
constexpr int Prioritaet = 7;
constexpr int Umsetzung = 8;
constexpr int Datumsschluessel = 10;
constexpr int Memostempel = 13;
constexpr int Anzahl = 14;
} // namespace Spalte

// The implementation states, in the order the status colours and counts rely on.
const QStringList& umsetzungsstatus();

// The mark of a row whose chapter was removed; such rows are never stored.
inline const QString entferntMarkierung = QStringLiteral("entfernt");

// Row kinds; every test trims the cell first.
bool istKapitelzeile(const platform::StringGridModel& grid, int row);
bool istLeereZeile(const platform::StringGridModel& grid, int row); // columns 1 to 12 all blank
bool istEntfernteZeile(const platform::StringGridModel& grid, int row);
// The heading of a server or room: a chapter row whose title holds a "[". The modules of its
// kind follow it as chapter rows of their own.
bool istSystemueberschrift(const platform::StringGridModel& grid, int row);

// The plan grid's cells at start-up: 14 columns, the titles in the fixed row, the running numbers
// in the fixed column, one empty plan row. The column widths belong to the window that shows it.
void planSpaltenAnlegen(platform::StringGridModel& Projekt_Grid);

// Lays out the chapter list: two columns (title, plan row), no fixed row or column.
void kapitelGridAuslegen(platform::StringGridModel& Kapitel_grid);

// Writes the grid to the plan file: renumbers column 0, then stores every row that is neither
// removed nor empty under "Gridzeile<row>" in the section "Projekt_Grid". An empty path writes
// nothing. The file is replaced whole; a failed write leaves it as it was and throws
// platform::Error "In <path> kann nicht geschrieben werden". A row holding CR, LF or NUL would
// not load back as it was: it throws platform::Error naming its key, and nothing is written.
void Speicher_Massnahmen(const QString& Out_Pfad, platform::StringGridModel& Arbeit_Grid);

// Replaces the plan grid's rows with the plan file (a missing or empty file gives one empty
// row), ends the grid in two empty rows, and rebuilds the chapter list sorted by title.
// An empty path changes nothing.
void plandateiLaden(const QString& Pfad, platform::StringGridModel& Projekt_Grid,
                    platform::StringGridModel& Kapitel_grid);

// The sum of the cost cells that read as whole numbers; blank and unreadable cells count nothing.
qint64 rechne_Gesamtkosten(const platform::StringGridModel& Projekt_Grid);

// Column 0 := the row's number, for every plan row.
void zeilenNummerieren(platform::StringGridModel& Projekt_Grid);
