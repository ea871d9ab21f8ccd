#include "Memos.h"

#include "core/plan/Plandatei.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/StringGridModel.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <QSet>

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 millisekundenJeTag = 86400000;
constexpr qint64 millionstel = 1000000;

// The names already in the notes folder, folded so that names differing only in letter case
// meet: the folder may come from Windows, where they are one file.
QSet<QString> vergebeneDateinamen(const QString& Alle_Memos_Verz)
{
    QSet<QString> namen;
    if (Alle_Memos_Verz.isEmpty() || !platform::directoryExists(Alle_Memos_Verz))
        return namen;
    const QStringList eintraege = platform::entryNames(Alle_Memos_Verz);
    for (const QString& eintrag : eintraege)
        namen.insert(eintrag.toCaseFolded());
    return namen;
}

QString notizPfad(const QString& Alle_Memos_Verz, const QString& schluessel)
{
    return platform::joinPath(Alle_Memos_Verz, schluessel);
}

// Without a notes folder a note would land in the working folder; there is no note to touch.
bool notizErreichbar(const QString& Alle_Memos_Verz, const QString& schluessel)
{
    return !Alle_Memos_Verz.isEmpty() && istNotizschluessel(schluessel);
}

} // namespace

int memoTagesnummer(const QDate& datum)
{
    return int(QDate(1899, 12, 30).daysTo(datum));
}

qint64 memoLaufnummer(const QTime& zeit)
{
    // Exact integer arithmetic, so a time of day that falls on a half rounds to the even
    // neighbour on every machine, not by the luck of a binary fraction.
    const qint64 zaehler = qint64(zeit.msecsSinceStartOfDay()) * millionstel;
    const qint64 ganz = zaehler / millisekundenJeTag;
    const qint64 rest2 = 2 * (zaehler % millisekundenJeTag);
    if (rest2 > millisekundenJeTag || (rest2 == millisekundenJeTag && ganz % 2 != 0))
        return ganz + 1;
    return ganz;
}

void Index_fuer_Memo_setzen(platform::StringGridModel& Projekt_Grid, const QString& PraeFix,
                            const QString& Alle_Memos_Verz)
{
    const QDateTime jetzt = platform::now();
    const QString tagesteil = PraeFix + QString::number(memoTagesnummer(jetzt.date()));
    qint64 laufnummer = memoLaufnummer(jetzt.time());

    // The numbers of one run only grow, so its own keys never meet; only older keys can.
    const int zeilen = Projekt_Grid.gridRows();
    QSet<QString> imGrid;
    for (int r = 0; r < zeilen; ++r) {
        const QString schluessel = platform::windowsTrim(Projekt_Grid.cell(Spalte::Memostempel, r));
        if (!schluessel.isEmpty())
            imGrid.insert(schluessel);
    }
    const QSet<QString> imOrdner = vergebeneDateinamen(Alle_Memos_Verz);

    Projekt_Grid.beginUpdate();
    for (int r = 1; r < zeilen; ++r) {
        if (!platform::windowsTrim(Projekt_Grid.cell(Spalte::Memostempel, r)).isEmpty())
            continue;
        QString schluessel;
        do {
            ++laufnummer;
            schluessel = tagesteil + QString::number(laufnummer);
        } while (imGrid.contains(schluessel) || imOrdner.contains(schluessel.toCaseFolded()));
        Projekt_Grid.setCell(Spalte::Memostempel, r, schluessel);
    }
    Projekt_Grid.endUpdate();
}

bool istNotizschluessel(const QString& schluessel)
{
    return platform::isPlainNewName(schluessel);
}

QStringList notizLesen(const QString& Alle_Memos_Verz, const QString& schluessel)
{
    if (!notizErreichbar(Alle_Memos_Verz, schluessel))
        return {};
    const QString pfad = notizPfad(Alle_Memos_Verz, schluessel);
    if (!platform::fileExists(pfad))
        return {};
    // Notes are written Windows-1252 without a mark; a note that begins like one is still text.
    return platform::readCp1252TextFile(pfad);
}

void notizSchreiben(const QString& Alle_Memos_Verz, const QString& schluessel, const QStringList& zeilen)
{
    if (!istNotizschluessel(schluessel))
        return;
    if (Alle_Memos_Verz.isEmpty()) {
        throw platform::Error(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                                  .arg(schluessel, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    platform::writeTextFile(notizPfad(Alle_Memos_Verz, schluessel), zeilen);
}

bool notizLoeschen(const QString& Alle_Memos_Verz, const QString& schluessel)
{
    if (!notizErreichbar(Alle_Memos_Verz, schluessel))
        return false;
    return platform::deleteFile(notizPfad(Alle_Memos_Verz, schluessel));
}

bool notizVorhanden(const QString& Alle_Memos_Verz, const QString& schluessel)
{
    return notizErreichbar(Alle_Memos_Verz, schluessel) &&
           platform::fileExists(notizPfad(Alle_Memos_Verz, schluessel));
}
