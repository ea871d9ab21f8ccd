#include "plan/Stammdaten.h"

#include "platform/IniFile.h"
#include "platform/Regional.h"

namespace {

const QString Abschnitt_Anwender = QStringLiteral("Anwender Info");
const QString Abschnitt_Personen = QStringLiteral("Personen für Combo");
const QString Abschnitt_Team = QStringLiteral("Informationssicherheitsteam");
const QString Abschnitt_Diverses = QStringLiteral("Diverses");
const QString Abschnitt_Team_alt = QStringLiteral("Team");
const QString Schluessel_Leitung = QStringLiteral("Unternehm_Leitung");
const QString Praefix_Personen = QStringLiteral("Gridzeile");

} // namespace

Stammdaten Stammdaten_lesen(const QString& Stammdaten_Pfad)
{
    const platform::IniFile ini(Stammdaten_Pfad);
    Stammdaten daten;
    daten.Anwender_Info = ini.readSectionValues(Abschnitt_Anwender);

    const QStringList personenSchluessel = ini.readSection(Abschnitt_Personen);
    const QStringList personen = ini.readSectionValues(Abschnitt_Personen);
    for (qsizetype i = 0; i < personen.size(); ++i) {
        const QString& schluessel = personenSchluessel.at(i);
        std::optional<qint32> zeile;
        if (schluessel.startsWith(Praefix_Personen, Qt::CaseInsensitive))
            zeile = platform::strToInt(schluessel.mid(Praefix_Personen.size()));
        daten.Personen.push_back({zeile.value_or(-1), personen.at(i)});
    }

    for (const QString& schluessel : ini.readSection(Abschnitt_Team)) {
        if (const std::optional<qint32> zeile = platform::strToInt(schluessel))
            daten.Team.push_back({*zeile, ini.readString(Abschnitt_Team, schluessel)});
    }

    daten.Unternehm_Leitung = ini.readString(Abschnitt_Diverses, Schluessel_Leitung);
    daten.Team_alt = ini.readSectionValues(Abschnitt_Team_alt);
    return daten;
}

void Stammdaten_schreiben(const QString& Stammdaten_Pfad, const Stammdaten& daten)
{
    // Nothing of the old content survives; the sections come in this order, one without
    // entries is left out.
    platform::IniFile ini(Stammdaten_Pfad);
    ini.clear();
    for (qsizetype i = 0; i < daten.Anwender_Info.size(); ++i)
        ini.writeString(Abschnitt_Anwender, QString::number(i + 1), daten.Anwender_Info.at(i));
    for (const Stammdaten::Eintrag& person : daten.Personen)
        ini.writeString(Abschnitt_Personen, Praefix_Personen + QString::number(person.zeile), person.text);
    for (const Stammdaten::Eintrag& mitglied : daten.Team)
        ini.writeString(Abschnitt_Team, QString::number(mitglied.zeile), mitglied.text);
    ini.writeString(Abschnitt_Diverses, Schluessel_Leitung, daten.Unternehm_Leitung);
    ini.save();
}
