#include "core/import/Profilerstellung.h"

#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Follows a path below `ordner` one name at a time, taking each name as the folder holds it.
QString ohneGrossKlein(QString ordner, QStringView unterpfad)
{
    for (const QStringView name : unterpfad.split(u'/', Qt::SkipEmptyParts)) {
        const QString gefunden = platform::findNoCase(ordner, name.toString());
        ordner = gefunden.isEmpty() ? platform::joinPath(ordner, name.toString()) : gefunden;
    }
    return ordner;
}

// The catalogue reader ends a field at the first ";", so a text that holds one would lose its
// rest and shift the next field; a comma reads the same to the user.
QString ohneTrenner(QString text)
{
    text.replace(u';', u',');
    return text;
}

QList<bool> keineMarkierungen(qsizetype anzahl)
{
    return QList<bool>(anzahl, false);
}

} // namespace

Profilpfade profilpfadeVon(const QString& programmVerzeichnis)
{
    Profilpfade pfade;
    pfade.datenVerz = ohneGrossKlein(programmVerzeichnis, Daten_Pad);
    pfade.bausteinliste = ohneGrossKlein(pfade.datenVerz, u"BSI_Bausteine_PDF/Alle Bausteine Kompendium");
    pfade.kreuztabelle = ohneGrossKlein(pfade.datenVerz, u"BSI_Bausteine_PDF/krt2022_Excel_Word.txt");
    pfade.pdfQuelle = ohneGrossKlein(pfade.datenVerz, BSI_PDF_Pad);
    // The very folder the rest of the program opens the module documents from.
    pfade.katalogVerz = platform::joinPath(programmVerzeichnis, QStringLiteral("DatProj/cat"));
    return pfade;
}

Baustein bausteinAusListenzeile(const QString& zeile)
{
    const qsizetype leer = zeile.indexOf(u' ');
    if (leer < 0)
        return {QString(), zeile.left(80)};
    return {zeile.left(leer), zeile.mid(leer + 1).left(80)};
}

QStringList katalogAusKreuztabelle(const QStringList& tabelle, const QList<Baustein>& bausteine)
{
    // Where each text stands first, without regard to case, so that a long table is searched once;
    // filled from the end, so that the first of equal lines is the one kept.
    QHash<QString, qsizetype> ersteZeile;
    for (qsizetype i = tabelle.size() - 1; i >= 0; --i)
        ersteZeile.insert(tabelle.at(i).toCaseFolded(), i);

    QStringList zeilen;
    for (const Baustein& baustein : bausteine) {
        const QString nummer = platform::windowsTrim(baustein.nummer);
        if (nummer.isEmpty())
            continue;
        const auto gefunden = ersteZeile.constFind(nummer.toCaseFolded());
        if (gefunden == ersteZeile.cend())
            continue;

        zeilen << u';' + ohneTrenner(baustein.nummer) + u' ' + ohneTrenner(baustein.titel) +
                      QStringLiteral(";;");
        // The title line of the table is passed over; then identifier and text come in pairs until
        // a blank line ends the module's block.
        for (qsizetype i = *gefunden + 2; i + 1 < tabelle.size(); i += 2) {
            if (platform::windowsTrimmed(tabelle.at(i)).isEmpty())
                break;
            if (tabelle.at(i + 1).contains(u"ENTFALLEN"))
                continue;
            zeilen << platform::windowsTrim(ohneTrenner(tabelle.at(i)) + u';' +
                                            ohneTrenner(tabelle.at(i + 1)) + QStringLiteral(";;"));
        }
    }
    return zeilen;
}

void katalogSchreiben(const QString& kreuztabellePfad, const QList<Baustein>& bausteine,
                      const QString& zielPfad)
{
    const QStringList tabelle = platform::readTextFile(kreuztabellePfad);
    katalogzeilenSchreiben(zielPfad, katalogAusKreuztabelle(tabelle, bausteine));
}

void katalogzeilenSchreiben(const QString& zielPfad, const QStringList& zeilen)
{
    platform::writeTextFile(zielPfad, platform::controlCharactersAsBlanks(zeilen));
}

QList<bool> titelsaetze(const QStringList& zeilen)
{
    QList<bool> markiert = keineMarkierungen(zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        markiert[i] = zeilen.at(i).startsWith(u';');
    return markiert;
}

QList<bool> gleicheZeilen(const QStringList& zeilen, const QStringList& bereinigt)
{
    QSet<QString> vorlage;
    for (const QString& zeile : bereinigt)
        vorlage.insert(zeile.toCaseFolded());
    QList<bool> markiert = keineMarkierungen(zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        markiert[i] = vorlage.contains(zeilen.at(i).toCaseFolded());
    return markiert;
}

QList<bool> profilMarkierungen(const QStringList& liste, const QStringList& profil)
{
    QHash<QString, qsizetype> ersteZeile;
    for (qsizetype i = liste.size() - 1; i >= 0; --i)
        ersteZeile.insert(liste.at(i).toCaseFolded(), i);
    QList<bool> markiert = keineMarkierungen(liste.size());
    for (const QString& zeile : profil) {
        const auto gefunden = ersteZeile.constFind(zeile.toCaseFolded());
        if (gefunden != ersteZeile.cend())
            markiert[*gefunden] = true;
    }
    return markiert;
}

QStringList markierteZeilen(const QStringList& zeilen, const QList<bool>& markiert)
{
    QStringList ergebnis;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (markiert.value(i))
            ergebnis << zeilen.at(i);
    }
    return ergebnis;
}

QString profilPfad(const QString& datenVerz, const QString& name)
{
    // Windows refuses such a name with "invalid name"; a profile saved here must open there, and a
    // name Windows-1252 cannot hold would come out there as another name.
    if (!platform::isPlainNewName(name) || !platform::fitsCp1252(name))
        throw platform::Error(QStringLiteral("E/A-Fehler %1").arg(123));
    const QString gefunden = platform::findNoCase(datenVerz, name);
    return gefunden.isEmpty() ? platform::joinPath(datenVerz, name) : gefunden;
}

void profilSpeichern(const QString& datenVerz, const QString& name, const QStringList& zeilen)
{
    platform::writeTextFile(profilPfad(datenVerz, name), zeilen);
}

QStringList profilLesen(const QString& datenVerz, const QString& name)
{
    // The tool wrote it, in Windows-1252: a first line that begins like a byte-order mark is text.
    return platform::readCp1252TextFile(profilPfad(datenVerz, name));
}

QString pdfKennung(const QString& dateiname)
{
    static const QString endung = QStringLiteral(".pdf");
    if (!dateiname.endsWith(endung, Qt::CaseInsensitive))
        return {};
    const QString ohneEndung = dateiname.chopped(endung.size());
    const qsizetype leer = ohneEndung.indexOf(u' ');
    return leer < 0 ? ohneEndung : ohneEndung.left(leer);
}

Kopierbericht bausteinPdfsKopieren(const QString& quellVerz, const QString& katalogVerz)
{
    // In the order Windows lists a folder, so that of two files for one module the same one wins
    // on every machine.
    QStringList namen = platform::entryNames(quellVerz);
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        const int ohneGrossKlein = QString::compare(a, b, Qt::CaseInsensitive);
        return ohneGrossKlein != 0 ? ohneGrossKlein < 0 : a < b;
    });

    Kopierbericht bericht;
    for (const QString& name : namen) {
        const QString quelle = platform::joinPath(quellVerz, name);
        if (platform::directoryExists(quelle))
            continue;
        const QString kennung = pdfKennung(name);
        if (kennung.isEmpty())
            continue;
        // The identifier becomes a file name in the catalogue folder. It is the BSI's own, so a
        // device name of Windows is no reason to refuse it: the CON layer begins with "CON.1".
        if (!platform::isPlainName(kennung)) {
            bericht.fehler.append({name, QStringLiteral("kein gültiger Dateiname: %1").arg(kennung)});
            continue;
        }
        // A pipe or a broken link among the sources would stall or fail the read; only files are read.
        if (!platform::fileExists(quelle)) {
            bericht.fehler.append({name, QStringLiteral("keine Datei")});
            continue;
        }

        QByteArray inhalt;
        try {
            inhalt = platform::readFileBytes(quelle);
        } catch (const platform::Error& fehler) {
            bericht.fehler.append({name, fehler.message()});
            continue;
        }
        // A copy of the module in another letter case is the same file on Windows: it is replaced,
        // never joined by a second one that the module document look-up might pass over.
        const QString zielname = kennung + QStringLiteral(".PDF");
        const QString vorhanden = platform::findNoCase(katalogVerz, zielname);
        const QString ziel = vorhanden.isEmpty() ? platform::joinPath(katalogVerz, zielname) : vorhanden;
        const QString grund = platform::writeFileAtomic(ziel, inhalt);
        if (!grund.isEmpty()) {
            bericht.fehler.append({name, grund});
            continue;
        }
        ++bericht.kopiert;
    }
    return bericht;
}

QString kopierfehlerMeldung(const QList<Kopierfehler>& fehler)
{
    QString meldung = QStringLiteral("Nicht kopierte PDF-Dateien: %1").arg(fehler.size());
    for (const Kopierfehler& f : fehler)
        meldung += QStringLiteral("\r\n%1: %2").arg(f.name, f.grund);
    return meldung;
}
