#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class StringGridModel;
}

// Sorts the rows of a grid by one column: from row 1 on when the grid has a fixed row, from row
// 0 on when it has none. Rows are ordered by the column's text and, for equal texts, by the
// row's whole text from column 0 on, with the locale-aware comparison that ignores letter case.
// The sort is not stable. Every empty cell of a sorted row comes back as a single blank.
void SortStringGrid(platform::StringGridModel& GenStrGrid, int ThatCol);

// The person and status texts of the plan rows the statistics count (requirements: rows with a
// note key and a BSI identifier), in plan order, untrimmed; a row adds a text only where its cell
// is not blank.
struct Statistiklisten
{
    QStringList personen;
    QStringList status;
};
Statistiklisten statistiklistenSammeln(const platform::StringGridModel& Projekt_Grid);

// How often the name occurs in the list with exactly its letters; nothing when no entry equals it
// even without regard to letter case, so a name found only in another case counts 0.
std::optional<int> statistikAnzahl(const QString& name, const QStringList& liste);
