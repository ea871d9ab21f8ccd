#pragma once

#include <QString>

namespace platform {
class StringGridModel;
}

// The filter window's work on its copy of the plan, without the window.

// Copies every row of the plan that holds text in columns 1 to column count less four, the
// title row first, and returns how many rows it copied below the title row. A grid keeps one row
// below its title row, so a plan without rows gives a copy with one empty row, which is no row
// of the plan.
int Original_Zustand_herstellen(const platform::StringGridModel& plan, platform::StringGridModel& kopie);

// Which rows a filter lets through.
enum class Filterart
{
    Person,
    Status,
    BisDatum
};

// Starts again from the plan: the title row, then every row below it that passes the filter, or
// one empty row when none does. Person and status compare whole texts; the date filter takes the
// rows whose date key is not blank and not later than `wert` ("yyyyMMdd").
void planFiltern(const platform::StringGridModel& plan, platform::StringGridModel& kopie, Filterart art,
                 const QString& wert);

// The column the sort list's entry sorts by (-1: none chosen), and whether it holds whole numbers.
int sortierspalte(int eintrag);
bool sortiertNachZahl(int eintrag);

// Sorts the rows below the title row by a text column; blank cells sort after every text and
// stay blank.
void nachTextSortieren(platform::StringGridModel& kopie, int spalte);
// Sorts the rows below the title row by their whole-number costs, equal costs in their order,
// blank costs last and left blank. A cost that is no whole number throws platform::Error
// "'<text>' ist kein gültiger Integerwert" before any row moves.
void nachKostenSortieren(platform::StringGridModel& kopie, int spalte);
