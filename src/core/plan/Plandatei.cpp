/*
 * Stores the plan grid in an INI section as one line per row, under the keys "Gridzeile<row>",
 * loads it back, and rebuilds the chapter list from the rows whose BSI cell is blank. Row 0 holds
 * the column titles, and column Pos holds running numbers that are renewed on both save and load.
 * The row tests decide what is saved (removed and empty rows are skipped) and what counts as a
 * chapter. rechne_Gesamtkosten sums the cost column.
 */
#include "core/plan/Plandatei.h"

#include "core/plan/Unit000.h"
#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace {

const QString planAbschnitt = QStringLiteral("Projekt_Grid");
const QString zeilenSchluessel = QStringLiteral("Gridzeile");

bool istLeer(const QString& zelle)
{
    return platform::windowsTrim(zelle).isEmpty();
}

} // namespace

const QStringList& umsetzungsstatus()
{
    static const QStringList status = {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"};
    return status;
}

bool istKapitelzeile(const platform::StringGridModel& grid, int row)
{
    return istLeer(grid.cell(Spalte::BSI, row));
}

bool istLeereZeile(const platform::StringGridModel& grid, int row)
{
    // Stops before column Memostempel, so a row that holds only a note key still counts as empty
    // and is not saved.
    for (int c = Spalte::BSI; c < Spalte::Memostempel; ++c) {
        if (!istLeer(grid.cell(c, row)))
            return false;
    }
    return true;
}

bool istEntfernteZeile(const platform::StringGridModel& grid, int row)
{
    return grid.cell(Spalte::Massnahme, row) == entferntMarkierung;
}

bool istSystemueberschrift(const platform::StringGridModel& grid, int row)
{
    // A "[" in the title of a chapter row marks the heading of a server or room.
    return istKapitelzeile(grid, row) && grid.cell(Spalte::Massnahme, row).contains(u'[');
}

void planSpaltenAnlegen(platform::StringGridModel& Projekt_Grid)
{
    static const QStringList titel = {"Pos",  "BSI",   "Maßnahme",  "Zuständig", "Kosten",
                                      "Stat", "Datum", "Priorität", "Umsetzung"};

    Projekt_Grid.beginUpdate();
    // One fixed title row and one fixed number column, then one empty plan row below the titles.
    Projekt_Grid.setFixedRows(1);
    Projekt_Grid.setFixedCols(1);
    Projekt_Grid.setGridRows(2);
    Projekt_Grid.setGridCols(Spalte::Anzahl);
    Projekt_Grid.clearRow(0);
    Projekt_Grid.clearRow(1);
    for (int c = 0; c < titel.size(); ++c)
        Projekt_Grid.setCell(c, 0, titel[c]);
    Projekt_Grid.endUpdate();
}

void kapitelGridAuslegen(platform::StringGridModel& Kapitel_grid)
{
    // The chapter list has no fixed parts, so row 0 is already its first entry.
    Kapitel_grid.setFixedRows(0);
    Kapitel_grid.setFixedCols(0);
    Kapitel_grid.setGridCols(2);
}

void zeilenNummerieren(platform::StringGridModel& Projekt_Grid)
{
    // Starts at 1 so that the title in row 0 is kept.
    for (int r = 1; r < Projekt_Grid.gridRows(); ++r)
        Projekt_Grid.setCell(Spalte::Pos, r, QString::number(r));
}

void Speicher_Massnahmen(const QString& Out_Pfad, platform::StringGridModel& Arbeit_Grid)
{
    if (Out_Pfad.isEmpty())
        return;

    platform::IniFile ini(Out_Pfad);
    // The section is erased before writing so that rows deleted from the grid do not survive from
    // the last save.
    ini.eraseSection(planAbschnitt);
    Arbeit_Grid.beginUpdate();
    // Renumbering first makes each row's Pos cell match the number in its key.
    zeilenNummerieren(Arbeit_Grid);
    Arbeit_Grid.endUpdate();
    for (int r = 1; r < Arbeit_Grid.gridRows(); ++r) {
        if (istEntfernteZeile(Arbeit_Grid, r) || istLeereZeile(Arbeit_Grid, r))
            continue;
        // Skipped rows leave gaps in the key numbers; on load, the values fill rows from 1 on in
        // section order, so rows 1 and 3 stored come back as rows 1 and 2.
        ini.writeString(planAbschnitt, zeilenSchluessel + QString::number(r), Arbeit_Grid.rowText(r));
    }
    ini.save();
}

void plandateiLaden(const QString& Pfad, platform::StringGridModel& Projekt_Grid,
                    platform::StringGridModel& Kapitel_grid)
{
    if (Pfad.isEmpty())
        return;

    // The file's lines are let go before the grid fills, and each row's text once it is in
    // the grid, so that a large plan is not held two or three times over while it loads.
    QStringList zeilen = platform::IniFile(Pfad).readSectionValues(planAbschnitt);

    Projekt_Grid.beginUpdate();
    Kapitel_grid.beginUpdate();
    for (int r = 0; r < Kapitel_grid.gridRows(); ++r)
        Kapitel_grid.clearRow(r);

    struct Kapitel
    {
        QString titel;
        int zeile;
    };
    std::vector<Kapitel> kapitel;

    // An empty or missing section gives one empty plan row below the titles.
    if (zeilen.isEmpty()) {
        Projekt_Grid.setGridRows(2);
        Projekt_Grid.clearRow(1);
    } else {
        // Two empty rows follow the plan, so there is always room to type into. Setting a row
        // replaces all its cells, so only those two need clearing.
        Projekt_Grid.setGridRows(int(zeilen.size()) + 3);
        for (int r = int(zeilen.size()) + 1; r < Projekt_Grid.gridRows(); ++r)
            Projekt_Grid.clearRow(r);
        for (int i = 0; i < zeilen.size(); ++i) {
            const int r = i + 1;
            // std::exchange hands the text over and empties the list entry, so it is not held
            // twice.
            Projekt_Grid.setRowText(r, std::exchange(zeilen[i], QString()));
            // The test runs after the row is set, because it reads the row's own BSI cell.
            if (istKapitelzeile(Projekt_Grid, r))
                kapitel.push_back({Projekt_Grid.cell(Spalte::Massnahme, r), r});
            const QString datum = platform::windowsTrim(Projekt_Grid.cell(Spalte::Datum, r));
            if (!datum.isEmpty()) {
                // A date that does not read (regional settings changed since) keeps the key
                // its row was stored with, so the row still loads and sorts as before.
                if (const auto gelesen = platform::strToDate(datum))
                    Projekt_Grid.setCell(Spalte::Datumsschluessel, r, platform::dateKey(*gelesen));
            }
        }
    }
    zeilenNummerieren(Projekt_Grid);
    Projekt_Grid.endUpdate();

    // The list keeps at least one row even when the plan has no chapter.
    Kapitel_grid.setGridRows(std::max(1, int(kapitel.size())));
    for (int k = 0; k < int(kapitel.size()); ++k) {
        Kapitel_grid.setCell(0, k, kapitel[std::size_t(k)].titel);
        Kapitel_grid.setCell(1, k, QString::number(kapitel[std::size_t(k)].zeile));
    }
    Kapitel_grid.endUpdate();
    // Sorted by title in column 0; column 1 keeps each entry's plan row.
    SortStringGrid(Kapitel_grid, 0);
}

qint64 rechne_Gesamtkosten(const platform::StringGridModel& Projekt_Grid)
{
    qint64 summe = 0;
    for (int r = 1; r < Projekt_Grid.gridRows(); ++r) {
        const QString kosten = Projekt_Grid.cell(Spalte::Kosten, r);
        if (istLeer(kosten))
            continue;
        // Cells that strToInt cannot read add nothing to the sum.
        if (const auto wert = platform::strToInt(kosten))
            summe += *wert;
    }
    return summe;
}
