/*
 * Turns the project data file into a Projektdaten value and back through an INI file: the name and
 * both dates sit under one section, and each history row is one comma text under its own key in
 * another. Reading turns control characters into blanks before anything is kept, so what
 * projektdatenSchreiben writes back later is what was read. projektdatum checks a stored date text
 * on its own, while reader and writer keep the dates as plain text.
 */
#include "core/plan/Projektdaten.h"

#include "platform/CommaText.h"
#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

const QString abschnittProjektdaten = QStringLiteral("Projektdaten");
const QString abschnittHistorie = QStringLiteral("Historie");
const QString schluesselBezeichnung = QStringLiteral("Bezeichnung");
const QString schluesselStart = QStringLiteral("Start Datum");
const QString schluesselEnde = QStringLiteral("Ende Datum");

bool zeileIstLeer(const QStringList& zellen)
{
    return std::all_of(zellen.begin(), zellen.end(),
                       [](const QString& zelle) { return platform::windowsTrim(zelle).isEmpty(); });
}

} // namespace

std::optional<QDate> projektdatum(const QString& gespeichert)
{
    const std::optional<QDate> datum = platform::strToDate(gespeichert);
    // A text that reads as a date but lies outside the range, such as a year before 1752, yields
    // nothing, just like a text that is no date.
    if (datum && *datum >= fruehestesProjektdatum && *datum <= spaetestesProjektdatum)
        return datum;
    return std::nullopt;
}

Projektdaten projektdatenLesen(const QString& Projektdaten_Pfad)
{
    const platform::IniFile ini(Projektdaten_Pfad);
    // Whatever is read here is written back at the next save point, and the file takes no NUL:
    // one stored by some other hand would stop every later save of the project's data.
    const auto lesen = [&ini](const QString& schluessel) {
        return platform::controlCharactersAsBlanks(ini.readString(abschnittProjektdaten, schluessel));
    };
    Projektdaten daten;
    daten.bezeichnung = lesen(schluesselBezeichnung);
    daten.startDatum = lesen(schluesselStart);
    daten.endeDatum = lesen(schluesselEnde);
    daten.hatHistorie = ini.sectionExists(abschnittHistorie);
    // The keys are not looked at, so gaps that blank rows left in the numbering close up when the
    // file is read.
    for (const QString& wert : ini.readSectionValues(abschnittHistorie))
        daten.historie.append(platform::splitAtCommas(platform::controlCharactersAsBlanks(wert)));
    return daten;
}

void projektdatenSchreiben(const QString& Projektdaten_Pfad, const Projektdaten& daten)
{
    platform::IniFile ini(Projektdaten_Pfad);
    ini.writeString(abschnittProjektdaten, schluesselBezeichnung, daten.bezeichnung);
    ini.writeString(abschnittProjektdaten, schluesselStart, daten.startDatum);
    ini.writeString(abschnittProjektdaten, schluesselEnde, daten.endeDatum);
    // Erasing the section first keeps rows of a longer earlier history from surviving under higher
    // numbers.
    ini.eraseSection(abschnittHistorie);
    // Keys count every row before blank ones are dropped: with row 0 and row 2 filled and row 1
    // blank, the keys are 1 and 3.
    for (qsizetype i = 0; i < daten.historie.size(); ++i) {
        const QStringList& zellen = daten.historie.at(i);
        if (!zeileIstLeer(zellen))
            ini.writeString(abschnittHistorie, QString::number(i + 1), platform::toCommaText(zellen));
    }
    ini.save();
}
