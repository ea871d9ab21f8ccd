/*
 * Works on the plan grid and the systems in it. It appends a catalogue as a chapter below the
 * existing rows, builds system headings and splits them back into their parts, rebuilds the
 * chapter list from the chapter rows, and writes and reads a tab-separated hand-over file of names
 * and kinds. Start_einfuegen_Zeile is state shared across calls: MasterDatei_nach_Projektplan
 * leaves in it the row of the heading it inserted last.
 */
#include "core/plan/SystemStammDaten.h"

#include "core/plan/Katalog.h"
#include "core/plan/Plandatei.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <algorithm>

int Start_einfuegen_Zeile = 0;

void MasterDatei_nach_Projektplan(platform::StringGridModel& Projekt_Grid, const QString& Imp_Pfad,
                                  const QString& Bezeichnung)
{
    // Without a catalogue there is nothing to insert, not even the heading: a heading row
    // standing alone would be a chapter without measures.
    if (Imp_Pfad.isEmpty())
        return;

    // Read before the grid is touched, so a file that cannot be read leaves the plan as it was
    // instead of a heading row with half a catalogue below it.
    const QList<Katalogsatz> saetze = katalogLesen(Imp_Pfad);

    // The grid grows by one heading row plus one row per record. With 10 rows and 5 records, the
    // heading lands in row 10, the records in rows 11 to 15, and the grid ends with 16 rows.
    Projekt_Grid.beginUpdate();
    int z = Projekt_Grid.gridRows();
    Projekt_Grid.setGridRows(z + 1 + int(saetze.size()));
    Start_einfuegen_Zeile = z;

    Projekt_Grid.setCell(Spalte::BSI, z, QString());
    Projekt_Grid.setCell(Spalte::Massnahme, z, Bezeichnung);
    ++z;

    static const QString nein = QStringLiteral("nein");
    for (const Katalogsatz& satz : saetze) {
        Projekt_Grid.setCell(Spalte::BSI, z, satz.kennung);
        Projekt_Grid.setCell(Spalte::Massnahme, z, satz.text);
        // Each new measure starts with an empty Zustaendig cell and Umsetzung set to "nein".
        Projekt_Grid.setCell(Spalte::Zustaendig, z, QString());
        Projekt_Grid.setCell(Spalte::Umsetzung, z, nein);
        ++z;
    }

    zeilenNummerieren(Projekt_Grid);
    Projekt_Grid.endUpdate();
}

QString systemUeberschrift(const QString& praefix, const QString& name, const QString& art)
{
    // For example, a prefix "P ", a name "db" and a kind "Linux" give "P db     [Linux]".
    // systemeImPlan splits a heading like this back into its parts.
    return praefix + name + QStringLiteral("     [") + art + u']';
}

QList<Systemeintrag> systemeImPlan(const platform::StringGridModel& Projekt_Grid, const QStringList& praefixe)
{
    QList<Systemeintrag> eintraege;
    for (int r = 1; r < Projekt_Grid.gridRows(); ++r) {
        if (!istSystemueberschrift(Projekt_Grid, r))
            continue;
        const QString titel = Projekt_Grid.cell(Spalte::Massnahme, r);
        // A name may hold a "[" of its own; the kind is always the last bracket.
        const qsizetype p = titel.lastIndexOf(u'[');
        Systemeintrag e;
        e.anzeige = titel.left(p);
        e.art = titel.mid(p + 1, 50).remove(u']');
        e.zeile = r;
        QString name = e.anzeige;
        // Only the first prefix that matches is cut, in the order of praefixe, and the rest is
        // trimmed into name. anzeige keeps the prefix and the trailing blanks.
        for (const QString& praefix : praefixe) {
            if (name.startsWith(praefix)) {
                name = name.mid(praefix.size());
                break;
            }
        }
        e.name = platform::windowsTrim(name);
        eintraege.append(e);
    }
    return eintraege;
}

void kapitellisteInPlanfolge(const platform::StringGridModel& Projekt_Grid,
                             platform::StringGridModel& Kapitel_grid)
{
    Kapitel_grid.beginUpdate();
    // Old chapter rows are emptied but kept. At the end the row count becomes max(1, k), so a plan
    // without chapters leaves one empty row.
    for (int r = 0; r < Kapitel_grid.gridRows(); ++r)
        Kapitel_grid.clearRow(r);
    int k = 0;
    // Row 0 of the plan holds the titles. Chapter rows with a blank measure text are skipped.
    // Column 1 stores the plan row as text, such as "12".
    for (int r = 1; r < Projekt_Grid.gridRows(); ++r) {
        if (!istKapitelzeile(Projekt_Grid, r) ||
            platform::windowsTrim(Projekt_Grid.cell(Spalte::Massnahme, r)).isEmpty())
            continue;
        Kapitel_grid.setGridRows(std::max(Kapitel_grid.gridRows(), k + 1));
        Kapitel_grid.setCell(0, k, Projekt_Grid.cell(Spalte::Massnahme, r));
        Kapitel_grid.setCell(1, k, QString::number(r));
        ++k;
    }
    Kapitel_grid.setGridRows(std::max(1, k));
    Kapitel_grid.endUpdate();
}

void uebergabeSchreiben(const QString& pfad, const QList<Uebergabe>& zeilen)
{
    QStringList text;
    for (const Uebergabe& z : zeilen) {
        // Only the name has its control characters turned into blanks, so a tab inside a name
        // cannot split the line when it is read back.
        text.append(platform::controlCharactersAsBlanks(z.name) + u'\t' + z.art);
    }
    platform::writeTextFile(pfad, text);
}

QList<Uebergabe> uebergabeLesen(const QString& pfad)
{
    QList<Uebergabe> zeilen;
    // Each line is split at its first tab: the name comes before it, and the kind after it, cut to
    // 100 characters. A line without a tab becomes a kind with an empty name, also cut to 100
    // characters.
    for (const QString& zeile : platform::readCp1252TextFile(pfad)) {
        const qsizetype t = zeile.indexOf(u'\t');
        if (t < 0)
            zeilen.append({QString(), zeile.left(100)});
        else
            zeilen.append({zeile.left(t), zeile.mid(t + 1, 100)});
    }
    return zeilen;
}
