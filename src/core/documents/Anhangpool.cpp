#include "core/documents/Anhangpool.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/Strings.h"

#include <QFileInfo>

#include <algorithm>

namespace anhang {

namespace {

const QString datumsFormat = QStringLiteral("dd.MM.yyyy");
const QString sterne = QString(47, u'*');

QString ohneRaender(const QString& text)
{
    return platform::windowsTrim(text);
}

// A name the pool file cannot hold would come back as another name, or cut, and name no copy; such a
// copy is left out and listed again as unlisted at the next opening.
bool zuSchreiben(const Zeile& zeile)
{
    const QString name = ohneRaender(zeile.datei);
    return !name.isEmpty() && poolTauglich(name);
}

// Letters alphabetically, letter case breaking ties only, as the list's sort has it.
bool vorName(const Zeile& a, const Zeile& b)
{
    const int ohneFall = platform::compareTextNoCase(a.datei, b.datei);
    if (ohneFall != 0)
        return ohneFall < 0;
    return QString::compare(a.datei, b.datei) < 0;
}

bool gleicheDatei(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (!ia.exists() || !ib.exists())
        return false;
    return ia.canonicalFilePath() == ib.canonicalFilePath();
}

} // namespace

bool poolTauglich(const QString& text)
{
    return platform::fitsCp1252(text) && !text.contains(u'\t') && !text.contains(u'\r') &&
           !text.contains(u'\n');
}

std::vector<PoolEintrag> poolLesen(const QString& poolPfad)
{
    const platform::IniFile ini(poolPfad);
    std::vector<PoolEintrag> eintraege;
    for (const QString& wert : ini.readSectionValues(poolSektion)) {
        const QStringList felder = wert.split(u'\t');
        auto feld = [&](qsizetype i) { return i < felder.size() ? felder.at(i) : QString(); };
        // Label, date and path go back into the file at "zurück", which takes no NUL: one stored
        // by some other hand would lose every later change of the pool. The name stays as stored,
        // since it must name its copy in the store folder; one holding a NUL names no file and
        // its entry is dropped.
        auto text = [&](qsizetype i) { return platform::controlCharactersAsBlanks(feld(i)); };
        eintraege.push_back({feld(0), text(1), text(2), text(3)});
    }
    return eintraege;
}

void Alles_in_Anhang_Pool_INI_speichern(const QString& poolPfad, const std::vector<Zeile>& zeilen)
{
    if (std::none_of(zeilen.begin(), zeilen.end(), zuSchreiben)) {
        // As a deleted file that nothing is written into again.
        if (!platform::deleteFile(poolPfad))
            throw platform::Error(QStringLiteral("In %1 kann nicht geschrieben werden").arg(poolPfad));
        return;
    }
    platform::IniFile ini(poolPfad);
    ini.clear();
    int schluessel = 0;
    for (const Zeile& zeile : zeilen) {
        if (zuSchreiben(zeile)) {
            const QString wert = ohneRaender(zeile.datei) + u'\t' + bezeichnungBereinigen(zeile.bezeichnung) +
                                 u'\t' + zeile.kopierDatum + u'\t' + ohneRaender(zeile.pfad) + u'\t';
            ini.writeString(poolSektion, QString::number(schluessel), wert);
        }
        ++schluessel;
    }
    ini.save();
}

QStringList verloreneBezeichnungen(const std::vector<Zeile>& zeilen)
{
    QStringList namen;
    for (const Zeile& zeile : zeilen) {
        if (!ohneRaender(zeile.datei).isEmpty() && !zuSchreiben(zeile) &&
            !ohneRaender(zeile.bezeichnung).isEmpty())
            namen << zeile.datei;
    }
    return namen;
}

QString listenDatum(const std::optional<QDateTime>& zeit)
{
    return zeit ? listenDatum(zeit->date()) : QStringLiteral(" ");
}

QString listenDatum(const QDate& datum)
{
    return datum.isValid() ? datum.toString(datumsFormat) : QStringLiteral(" ");
}

std::optional<QDate> IsDate(const QString& text)
{
    const QDate datum = QDate::fromString(ohneRaender(text), datumsFormat);
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

bool istAbsolut(const QString& gespeichert)
{
    const QString pfad = ohneRaender(gespeichert);
    if (pfad.startsWith(u'/') || pfad.startsWith(QStringLiteral("\\\\")))
        return true;
    return pfad.size() >= 2 && pfad.at(1) == u':' && pfad.at(0).isLetter() && pfad.at(0).unicode() < 128;
}

QString quellPfadAufloesen(const QString& gespeichert, const QString& hauptverz)
{
    const QString pfad = ohneRaender(gespeichert);
    if (istAbsolut(pfad))
        return pfad;
    QString relativ = pfad;
    if (relativ.startsWith(u'\\'))
        relativ.remove(0, 1);
    relativ.replace(u'\\', u'/');
    return platform::joinPath(hauptverz, relativ);
}

QString gespeicherterQuellPfad(const QString& vollerPfad, const QString& hauptverz)
{
    if (hauptverz.isEmpty() || !hauptverz.endsWith(u'/') || !vollerPfad.startsWith(hauptverz))
        return vollerPfad;
    const QString rest = vollerPfad.mid(hauptverz.size());
    // A backslash in a Linux file name would read back as a separator.
    if (rest.contains(u'\\'))
        return vollerPfad;
    return u'\\' + QString(rest).replace(u'/', u'\\');
}

QString endung(const QString& pfad)
{
    const QString name = platform::lastPathComponent(pfad);
    const qsizetype punkt = name.lastIndexOf(u'.');
    return punkt < 0 ? QString() : name.mid(punkt).toLower();
}

bool ungueltigeEndung(const QString& pfad)
{
    return ungueltige_EXTENSIONS.contains(endung(pfad));
}

bool nieOeffnen(const QString& pfad)
{
    return ungueltigeEndung(pfad) || endung(pfad) == QStringLiteral(".desktop");
}

QString bezeichnungBereinigen(const QString& text)
{
    QString bereinigt = text;
    for (QChar& c : bereinigt) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return bereinigt;
}

QString kopiePfad(const QString& ablage, const Zeile& zeile)
{
    return platform::joinPath(ablage, ohneRaender(zeile.datei));
}

QString nameImOrdner(const std::vector<platform::FolderFile>& ordner, const QString& name)
{
    QString gefunden;
    for (const platform::FolderFile& datei : ordner) {
        if (datei.name == name)
            return datei.name;
        // Of several spellings the same one wins whatever order the folder lists them in.
        if (datei.name.compare(name, Qt::CaseInsensitive) == 0 &&
            (gefunden.isEmpty() || datei.name < gefunden))
            gefunden = datei.name;
    }
    return gefunden;
}

std::vector<Zeile> Anhang_Listview_Fuellen(const std::vector<PoolEintrag>& pool,
                                           const std::vector<platform::FolderFile>& ordner,
                                           const QString& ablage, const QString& hauptverz)
{
    std::vector<Zeile> zeilen;
    for (const PoolEintrag& eintrag : pool) {
        // From here on the row names the file as it is, for its dates and for every command.
        const QString name = nameImOrdner(ordner, eintrag.name);
        if (name.isEmpty())
            continue;
        Zeile zeile;
        zeile.datei = name;
        zeile.bezeichnung = eintrag.bezeichnung;
        zeile.kopierDatum = listenDatum(platform::lastWriteTime(kopiePfad(ablage, zeile)));
        const QString quelle = quellPfadAufloesen(eintrag.quellPfad, hauptverz);
        const bool quelleDa = !ohneRaender(eintrag.quellPfad).isEmpty() && platform::fileExists(quelle);
        zeile.originalDatum = quelleDa ? listenDatum(platform::lastWriteTime(quelle)) : QStringLiteral(" ");
        zeile.origPfad = quelleDa ? statusOk : QStringLiteral("nein");
        zeile.pfad = eintrag.quellPfad;
        zeilen.push_back(zeile);
    }

    for (const platform::FolderFile& datei : ordner) {
        if (datei.hidden)
            continue;
        // Listed rows carry the names as the folder holds them, so a second file that differs only
        // in letter case is listed as well.
        const bool gelistet =
            std::any_of(zeilen.begin(), zeilen.end(), [&](const Zeile& z) { return z.datei == datei.name; });
        if (gelistet)
            continue;
        Zeile zeile;
        zeile.datei = datei.name;
        zeile.kopierDatum = listenDatum(platform::creationTime(platform::joinPath(ablage, datei.name)));
        zeile.originalDatum = QStringLiteral(" ");
        zeile.status = statusUnbekannt;
        zeilen.push_back(zeile);
    }

    std::sort(zeilen.begin(), zeilen.end(), vorName);
    return zeilen;
}

void Dokumente_auf_Aktualitaet_pruefen(std::vector<Zeile>& zeilen)
{
    for (Zeile& zeile : zeilen) {
        zeile.markiert = false;
        const std::optional<QDate> kopie = IsDate(zeile.kopierDatum);
        const std::optional<QDate> original = IsDate(zeile.originalDatum);
        if (!kopie || !original)
            continue;
        zeile.markiert = *kopie < *original;
        zeile.status = zeile.markiert ? statusVeraltet : statusOk;
    }
}

QString hinweis(const Zeile& zeile)
{
    const std::optional<QDate> kopie = IsDate(zeile.kopierDatum);
    const std::optional<QDate> original = IsDate(zeile.originalDatum);
    if (!kopie || !original)
        return {};
    return *kopie < *original ? QStringLiteral("Originaldatei ist aktueller") : QStringLiteral(" ");
}

Zeile neueZeile(const QString& quelle, const QString& hauptverz, const QDate& heute)
{
    Zeile zeile;
    zeile.datei = platform::lastPathComponent(quelle);
    zeile.bezeichnung = QStringLiteral(" ");
    zeile.kopierDatum = listenDatum(heute);
    zeile.originalDatum = listenDatum(platform::lastWriteTime(quelle));
    zeile.pfad = gespeicherterQuellPfad(quelle, hauptverz);
    return zeile;
}

QString aktualisieren(std::vector<Zeile>& zeilen, const QString& ablage, const QString& hauptverz,
                      const QDateTime& jetzt)
{
    QStringList bericht = {QStringLiteral("Aktualisierung: ") +
                               jetzt.toString(platform::shortDateFormat() + QStringLiteral(" HH:mm:ss")),
                           sterne, QString()};
    int markiert = 0;
    int kopiert = 0;
    int nichtGefunden = 0;
    for (Zeile& zeile : zeilen) {
        if (!zeile.markiert)
            continue;
        ++markiert;
        const QString quelle = quellPfadAufloesen(zeile.pfad, hauptverz);
        if (ohneRaender(zeile.pfad).isEmpty() || !platform::fileExists(quelle)) {
            bericht << quelle + QStringLiteral(" :  nicht gefunden");
            ++nichtGefunden;
            continue;
        }
        const QString kopie = kopiePfad(ablage, zeile);
        if (gleicheDatei(quelle, kopie)) {
            bericht << quelle + QStringLiteral(" :  ist die Kopie selbst");
            continue;
        }
        if (!platform::copyFileOver(quelle, kopie)) {
            bericht << quelle + QStringLiteral(" :  nicht kopiert");
            continue;
        }
        platform::pause(100);
        platform::setLastWriteTime(kopie, jetzt);
        ++kopiert;
        zeile.kopierDatum = listenDatum(jetzt.date());
        zeile.status = statusAktuell;
        zeile.markiert = false;
    }
    bericht << sterne << QStringLiteral("      markierte Dokumentationen: ") + QString::number(markiert)
            << QStringLiteral("  aktualisierte Dokumentationen: ") + QString::number(kopiert)
            << QStringLiteral("nicht gefundene Dokumentationen: ") + QString::number(nichtGefunden) << sterne;
    QString text;
    for (const QString& zeile : bericht)
        text += QStringLiteral("\n\r") + zeile;
    return text;
}

} // namespace anhang
