#include "plan/Projektdaten.h"

#include "platform/CommaText.h"
#include "platform/IniFile.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

const QString Abschnitt_Projektdaten = QStringLiteral("Projektdaten");
const QString Abschnitt_Historie = QStringLiteral("Historie");
const QString Schluessel_Bezeichnung = QStringLiteral("Bezeichnung");
const QString Schluessel_Start = QStringLiteral("Start Datum");
const QString Schluessel_Ende = QStringLiteral("Ende Datum");

bool Zeile_ist_leer(const QStringList& zellen)
{
    return std::all_of(zellen.begin(), zellen.end(),
                       [](const QString& zelle) { return platform::windowsTrim(zelle).isEmpty(); });
}

} // namespace

Projektdaten Projektdaten_lesen(const QString& Projektdaten_Pfad)
{
    const platform::IniFile ini(Projektdaten_Pfad);
    Projektdaten daten;
    daten.Bezeichnung = ini.readString(Abschnitt_Projektdaten, Schluessel_Bezeichnung);
    daten.Start_Datum = ini.readString(Abschnitt_Projektdaten, Schluessel_Start);
    daten.Ende_Datum = ini.readString(Abschnitt_Projektdaten, Schluessel_Ende);
    daten.hatHistorie = ini.sectionExists(Abschnitt_Historie);
    for (const QString& wert : ini.readSectionValues(Abschnitt_Historie))
        daten.Historie.append(platform::splitAtCommas(wert));
    return daten;
}

void Projektdaten_schreiben(const QString& Projektdaten_Pfad, const Projektdaten& daten)
{
    platform::IniFile ini(Projektdaten_Pfad);
    ini.writeString(Abschnitt_Projektdaten, Schluessel_Bezeichnung, daten.Bezeichnung);
    ini.writeString(Abschnitt_Projektdaten, Schluessel_Start, daten.Start_Datum);
    ini.writeString(Abschnitt_Projektdaten, Schluessel_Ende, daten.Ende_Datum);
    ini.eraseSection(Abschnitt_Historie);
    for (qsizetype i = 0; i < daten.Historie.size(); ++i) {
        const QStringList& zellen = daten.Historie.at(i);
        if (!Zeile_ist_leer(zellen))
            ini.writeString(Abschnitt_Historie, QString::number(i + 1), platform::toCommaText(zellen));
    }
    ini.save();
}
