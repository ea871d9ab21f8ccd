#include "core/plan/Unit000.h"

#include "core/plan/Plandatei.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"

#include <QStringList>
#include <algorithm>
#include <vector>

void SortStringGrid(platform::StringGridModel& GenStrGrid, int ThatCol)
{
    const int zeilen = GenStrGrid.gridRows();
    const int ersteZeile = GenStrGrid.fixedRows() > 0 ? 1 : 0;
    if (ersteZeile >= zeilen)
        return;

    // Each row is ordered by its sort text, "@" and the text of all its cells, each followed by
    // a line break, as one string; the cells travel beside it so that they come back unchanged.
    struct Eintrag
    {
        QString schluessel;
        QStringList zellen;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(zeilen - ersteZeile);
    for (int r = ersteZeile; r < zeilen; ++r) {
        Eintrag e{GenStrGrid.cell(ThatCol, r) + '@', GenStrGrid.rowCells(r)};
        for (const QString& zelle : e.zellen)
            e.schluessel += zelle + "\r\n";
        eintraege.push_back(std::move(e));
    }

    std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) {
        return platform::compareTextNoCase(a.schluessel, b.schluessel) < 0;
    });

    GenStrGrid.beginUpdate();
    for (int k = 0; k < int(eintraege.size()); ++k)
        GenStrGrid.setRowCells(ersteZeile + k, eintraege[k].zellen);
    GenStrGrid.endUpdate();
}

Statistiklisten statistiklistenSammeln(const platform::StringGridModel& Projekt_Grid)
{
    Statistiklisten listen;
    for (int r = 1; r < Projekt_Grid.gridRows(); ++r) {
        // Chapter rows and server headings carry a key and "nein" too, but only requirements are
        // there to be done.
        if (platform::windowsTrim(Projekt_Grid.cell(Spalte::Memostempel, r)).isEmpty() ||
            istKapitelzeile(Projekt_Grid, r))
            continue;
        const QString person = Projekt_Grid.cell(Spalte::Zustaendig, r);
        if (!platform::windowsTrim(person).isEmpty())
            listen.personen << person;
        const QString status = Projekt_Grid.cell(Spalte::Umsetzung, r);
        if (!platform::windowsTrim(status).isEmpty())
            listen.status << status;
    }
    return listen;
}

std::optional<int> statistikAnzahl(const QString& name, const QStringList& liste)
{
    qsizetype erster = -1;
    for (qsizetype i = 0; i < liste.size() && erster < 0; ++i) {
        if (platform::sameTextNoCase(liste.at(i), name))
            erster = i;
    }
    if (erster < 0)
        return std::nullopt;
    int anzahl = 0;
    for (qsizetype i = erster; i < liste.size(); ++i) {
        if (liste.at(i) == name)
            ++anzahl;
    }
    return anzahl;
}
