/*
 * Gives each plan status its display colour and lays out the plan grid's columns, titles and
 * widths.
 */
#include "gui/plan/PlanGitter.h"

#include "platform/StringGrid.h"
#include "platform/Strings.h"

#include <iterator>

// The status is matched by its position in umsetzungsstatus(), so the second and third statuses
// both give yellow. The loop stops at the shorter of the two lists, so a status beyond the fifth
// gets an invalid colour, as unknown text does.
QColor statusfarbe(const QString& status)
{
    // In the order of umsetzungsstatus().
    static const QColor farben[] = {QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00),
                                    QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xCD, 0x00),
                                    QColor(0xFF, 0xFF, 0xFF)};
    const QStringList& alle = umsetzungsstatus();
    for (qsizetype i = 0; i < alle.size() && i < qsizetype(std::size(farben)); ++i) {
        if (platform::sameTextNoCase(alle[i], status))
            return farben[i];
    }
    return {};
}

int planSpaltenbreite(int col)
{
    // Columns 9 to 13 hold the date key, the note key and fields that are only stored.
    static const int breiten[Spalte::Anzahl] = {40, 100, 550, 180, 60, 35, 80, 80, 140, -1, -1, -1, -1, -1};
    // A column outside the range gives -1, the same value as a hidden column.
    return col >= 0 && col < Spalte::Anzahl ? breiten[col] : -1;
}

void projektGridAuslegen(platform::StringGrid& Projekt_Grid)
{
    // The grid's model and its widths change inside a single update.
    Projekt_Grid.beginUpdate();
    planSpaltenAnlegen(Projekt_Grid.gridModel());
    for (int c = 0; c < Spalte::Anzahl; ++c)
        Projekt_Grid.setColWidth(c, planSpaltenbreite(c));
    Projekt_Grid.endUpdate();
}
