/*
 * Builds and reorders the filter window's copy of the plan. Original_Zustand_herstellen and
 * planFiltern each rebuild the copy from the plan, with the title row in row 0. The sort functions
 * then reorder only the copy's rows below the title and leave the plan alone. sortierspalte and
 * sortiertNachZahl turn a sort-list entry into a column and choose between nachTextSortieren and
 * nachKostenSortieren. Text sorting goes through SortStringGrid in a helper grid, so a sort result
 * always holds exactly the rows that were handed in.
 */
#include "core/printing/Filtern.h"

#include "core/plan/Unit000.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "platform/StringGridModel.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

bool hatText(const platform::StringGridModel& plan, int row)
{
    // Column 0 is never looked at, so a row that has text only there counts as empty.
    for (int col = 1; col <= plan.gridCols() - 4; ++col) {
        if (!plan.cell(col, row).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool besteht(const platform::StringGridModel& plan, int row, Filterart art, const QString& wert)
{
    switch (art) {
    case Filterart::Person:
        return plan.cell(3, row) == wert;
    case Filterart::Status:
        return plan.cell(8, row) == wert;
    case Filterart::BisDatum: {
        const QString schluessel = plan.cell(10, row);
        // Fixed-width digit keys compare as text the way they compare as numbers: "20240115" <=
        // "20240131" holds.
        return !schluessel.trimmed().isEmpty() && schluessel.compare(wert, Qt::CaseSensitive) <= 0;
    }
    }
    return false;
}

// A whole number as the conversion reads it: leading blanks, a sign, digits, 32 bits.
std::optional<int> ganzzahl(const QString& text)
{
    // Trailing blanks do not match, so a cost of "12 " is rejected while " 12" passes.
    static const QRegularExpression form(QStringLiteral("^ *[+-]?[0-9]+$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return platform::strToInt(text);
}

// Cell by cell: the copy holds every text exactly, an empty cell stays empty.
void zeileSetzen(platform::StringGridModel& grid, int row, const QStringList& zellen)
{
    // value() gives an empty text for columns past the end of the list; entries beyond the grid's
    // columns are dropped.
    for (int col = 0; col < grid.gridCols(); ++col)
        grid.setCell(col, row, zellen.value(col));
}

// Sorts a set of rows by a column in a grid of their own, title row in front.
QList<QStringList> sortiert(const platform::StringGridModel& kopie, const QList<QStringList>& zeilen,
                            int spalte)
{
    // Zero or one row goes back untouched, so its empty cells do not turn into blanks.
    if (zeilen.size() < 2)
        return zeilen;
    platform::StringGridModel hilfe;
    hilfe.setGridCols(kopie.gridCols());
    hilfe.setGridRows(int(zeilen.size()) + 1);
    // Row 0 stays empty as a title row, so SortStringGrid starts at row 1 and sorts only the given
    // rows.
    hilfe.setFixedRows(1);
    for (int i = 0; i < int(zeilen.size()); ++i)
        zeileSetzen(hilfe, i + 1, zeilen.at(i));
    SortStringGrid(hilfe, spalte);
    QList<QStringList> ergebnis;
    for (int row = 1; row < hilfe.gridRows(); ++row)
        ergebnis.append(hilfe.rowCells(row));
    return ergebnis;
}

void zurueckschreiben(platform::StringGridModel& kopie, const QList<QStringList>& zeilen)
{
    kopie.beginUpdate();
    // Expects exactly one row per grid row below the title.
    for (int i = 0; i < int(zeilen.size()); ++i)
        zeileSetzen(kopie, i + 1, zeilen.at(i));
    kopie.endUpdate();
}

} // namespace

int Original_Zustand_herstellen(const platform::StringGridModel& plan, platform::StringGridModel& kopie)
{
    QList<QStringList> zeilen;
    for (int row = 0; row < plan.gridRows(); ++row) {
        // Row 0 is kept even when it has no text.
        if (row == 0 || hatText(plan, row))
            zeilen.append(plan.rowCells(row));
    }
    kopie.beginUpdate();
    kopie.setGridCols(plan.gridCols());
    kopie.setFixedRows(1);
    kopie.setGridRows(int(zeilen.size()));
    for (int row = 0; row < kopie.gridRows(); ++row)
        zeileSetzen(kopie, row, zeilen.value(row));
    kopie.endUpdate();
    return int(zeilen.size()) - 1;
}

void planFiltern(const platform::StringGridModel& plan, platform::StringGridModel& kopie, Filterart art,
                 const QString& wert)
{
    QList<QStringList> treffer;
    for (int row = 1; row < plan.gridRows(); ++row) {
        if (besteht(plan, row, art, wert))
            treffer.append(plan.rowCells(row));
    }
    kopie.beginUpdate();
    kopie.setGridCols(plan.gridCols());
    kopie.setFixedRows(1);
    // With no hits this gives two rows, the title and one empty row.
    kopie.setGridRows(int(std::max<qsizetype>(1, treffer.size())) + 1);
    zeileSetzen(kopie, 0, plan.rowCells(0));
    // Row 1 is cleared for the no-hit case; when there are hits, the loop overwrites it.
    kopie.clearRow(1);
    for (int i = 0; i < int(treffer.size()); ++i)
        zeileSetzen(kopie, i + 1, treffer.at(i));
    kopie.endUpdate();
}

int sortierspalte(int eintrag)
{
    static const int spalten[] = {1, 2, 3, 4, 10, 7, 8};
    // Any entry outside 0 to 6, including -1, gives column 0.
    if (eintrag < 0 || eintrag >= int(std::size(spalten)))
        return 0;
    return spalten[eintrag];
}

bool sortiertNachZahl(int eintrag)
{
    // Entry 3 maps to column 4, the only entry sorted as whole numbers.
    return eintrag == 3;
}

void nachTextSortieren(platform::StringGridModel& kopie, int spalte)
{
    QList<QStringList> gefuellt;
    QList<QStringList> leer;
    for (int row = 1; row < kopie.gridRows(); ++row) {
        QStringList zellen = kopie.rowCells(row);
        if (zellen.value(spalte).trimmed().isEmpty()) {
            // Blank cells are all alike: among themselves the rows sort by their whole text.
            zellen[spalte] = QString();
            leer.append(zellen);
        } else {
            gefuellt.append(zellen);
        }
    }
    QList<QStringList> hinten = sortiert(kopie, leer, spalte);
    // SortStringGrid returns empty cells as a single blank, so the sort column is emptied again.
    for (QStringList& zellen : hinten)
        zellen[spalte] = QString();
    // Rows with text come first, then the blank ones, which keeps blanks after every text.
    zurueckschreiben(kopie, sortiert(kopie, gefuellt, spalte) + hinten);
}

void nachKostenSortieren(platform::StringGridModel& kopie, int spalte)
{
    struct Zeile
    {
        std::optional<int> kosten;
        QStringList zellen;
    };
    QList<Zeile> zeilen;
    for (int row = 1; row < kopie.gridRows(); ++row) {
        const QString text = kopie.cell(spalte, row);
        Zeile zeile{std::nullopt, kopie.rowCells(row)};
        if (!text.trimmed().isEmpty()) {
            // Every cell is converted before sorting, so an invalid cost throws while the copy is
            // still unchanged.
            zeile.kosten = ganzzahl(text);
            if (!zeile.kosten)
                throw platform::Error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
        }
        zeilen.append(zeile);
    }
    // Costs "5", "", "-2" end up as "-2", "5", "". Blanks compare equal to each other, and
    // stable_sort keeps their order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        if (a.kosten && b.kosten)
            return *a.kosten < *b.kosten;
        return a.kosten.has_value() && !b.kosten.has_value();
    });
    QList<QStringList> ergebnis;
    for (const Zeile& zeile : zeilen)
        ergebnis.append(zeile.zellen);
    zurueckschreiben(kopie, ergebnis);
}
