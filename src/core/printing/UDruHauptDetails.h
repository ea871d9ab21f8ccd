#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Leinwand;
}

// What the printed plan shows: the filter window's rows and the main window's fields.
struct PlanDruckDaten
{
    // The rows below the title row, every cell as the grid holds it; the last cell is the note key.
    QList<QStringList> zeilen;
    bool mitNotizen = false;
    // The user information, one printed line each.
    QStringList anwender;
    QString projektname;
    QString start;
    QString ende;
    QString gesamtKosten;
    QString stand;
    // The open project's notes folder.
    QString Alle_Memos_Verz;
};

// Prints the plan as one job: heading block, grey column band, two lines per row, the notes when
// asked for, page breaks and footers. A failure half-way aborts the job and is thrown on.
void Drucke_Haupt_Details_INI(platform::Leinwand& leinwand, const PlanDruckDaten& daten);
