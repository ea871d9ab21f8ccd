/*
 * These functions work on the plan grid and the chapter list: they read a chapter list entry as a
 * plan row, remove a chapter's rows, mark the matching list entries, search row texts, and take
 * module identifiers from plan cells to find their catalogue documents. kapitelEntfernen clears
 * rows and marks them with entferntMarkierung, so the next save leaves them out. It returns the
 * last row it changed, so Z and that row give the range that kapitelEintraegeEntfernen takes.
 */
#include "core/plan/Kapitel.h"

#include "core/plan/Plandatei.h"
#include "platform/Files.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

// Blank means nothing is left once windowsTrim has removed the surrounding characters.
bool istLeer(const QString& text)
{
    return platform::windowsTrim(text).isEmpty();
}

// Leading blanks, an optional sign, then decimal digits only.
std::optional<qint64> ganzzahl(const QString& text)
{
    qsizetype i = 0;
    // Only plain spaces are skipped here; a leading tab makes the text unreadable.
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negativ = text.at(i) == u'-';
        ++i;
    }
    // A text that is empty or holds only a sign, such as "-", gives nothing.
    if (i >= text.size())
        return std::nullopt;
    qint64 wert = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
        // Stops as soon as the magnitude passes 2147483647, so "-2147483648" is refused as well; "
        // +12" gives 12, and "12 " gives nothing because the trailing blank is no digit.
        if (wert > 0x7FFFFFFF)
            return std::nullopt;
    }
    return negativ ? -wert : wert;
}

} // namespace

std::optional<int> kapitelzeile(const QString& zelle, const platform::StringGridModel& Projekt_Grid)
{
    const auto zahl = ganzzahl(zelle);
    // With one fixed row and 10 grid rows, only 1 to 9 are accepted; "0" and "10" give nothing.
    if (!zahl || *zahl < Projekt_Grid.fixedRows() || *zahl >= Projekt_Grid.gridRows())
        return std::nullopt;
    return int(*zahl);
}

int kapitelEntfernen(platform::StringGridModel& Projekt_Grid, int Z)
{
    // A module's block ends at the next chapter row, a server's at the next server: its modules
    // are chapter rows too, and left behind they would sit under the server above.
    const bool system = istSystemueberschrift(Projekt_Grid, Z);
    // Rows already marked entfernt also have a blank BSI cell and a non-blank Massnahme cell, so a
    // module's block stops at them as it would at a chapter row.
    const auto blockEnde = [&](int r) {
        if (system)
            return istSystemueberschrift(Projekt_Grid, r);
        return istLeer(Projekt_Grid.cell(Spalte::BSI, r)) &&
               !istLeer(Projekt_Grid.cell(Spalte::Massnahme, r));
    };
    Projekt_Grid.beginUpdate();
    // The chapter row itself is cleared but not marked.
    Projekt_Grid.clearRow(Z);
    int letzte = Z;
    for (int r = Z + 1; r < Projekt_Grid.gridRows(); ++r) {
        if (blockEnde(r))
            break;
        Projekt_Grid.clearRow(r);
        // The mark is written after the clear so that istEntfernteZeile holds for the row and
        // Speicher_Massnahmen skips it.
        Projekt_Grid.setCell(Spalte::Massnahme, r, entferntMarkierung);
        letzte = r;
    }
    Projekt_Grid.endUpdate();
    // Equals Z when the very next row already ends the block.
    return letzte;
}

void kapitelEintraegeEntfernen(platform::StringGridModel& Kapitel_grid, int von, int bis)
{
    Kapitel_grid.beginUpdate();
    for (int k = 0; k < Kapitel_grid.gridRows(); ++k) {
        // Column 1 holds the plan row as text; an entry that does not read is left unmarked.
        const auto zeile = ganzzahl(Kapitel_grid.cell(1, k));
        if (zeile && *zeile >= von && *zeile <= bis)
            Kapitel_grid.setCell(0, k, entferntMarkierung);
    }
    Kapitel_grid.endUpdate();
}

std::optional<int> sucheZeile(const platform::StringGridModel& Projekt_Grid, const QString& suchtext, int ab)
{
    // An empty text is found nowhere, so the search runs to the end of the table.
    const QString gesucht = platform::asciiLower(suchtext);
    if (gesucht.isEmpty())
        return std::nullopt;
    // A negative start is treated as 0.
    for (int r = std::max(ab, 0); r < Projekt_Grid.gridRows(); ++r) {
        if (platform::asciiLower(Projekt_Grid.rowText(r)).contains(gesucht))
            return r;
    }
    return std::nullopt;
}

QString kennungAusMassnahme(const QString& massnahme)
{
    const QString text = platform::windowsTrim(massnahme);
    const qsizetype blank = text.indexOf(u' ');
    // "  A1 Text" gives "A1"; a text without any blank gives an empty identifier.
    return blank < 0 ? QString() : text.left(blank);
}

QString kennungAusBsi(const QString& bsi)
{
    return platform::windowsTrim(bsi);
}

QString bausteinDokument(const QString& katalogVerz, const QString& kennung)
{
    // An identifier that is not a plain name gives an empty result without the folder being
    // searched.
    if (!platform::isPlainName(kennung))
        return {};
    const QString gefunden = platform::findNoCase(katalogVerz, kennung + QStringLiteral(".pdf"));
    return platform::fileExists(gefunden) ? gefunden : QString();
}
