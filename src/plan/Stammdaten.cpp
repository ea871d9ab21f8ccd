#include "plan/Stammdaten.h"

#include "platform/Cp1252.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/TextFile.h"

namespace {

const QString Abschnitt_Anwender = QStringLiteral("Anwender Info");
const QString Abschnitt_Personen = QStringLiteral("Personen für Combo");
const QString Abschnitt_Team = QStringLiteral("Informationssicherheitsteam");
const QString Abschnitt_Diverses = QStringLiteral("Diverses");
const QString Abschnitt_Team_alt = QStringLiteral("Team");
const QString Schluessel_Leitung = QStringLiteral("Unternehm_Leitung");
const QString Praefix_Personen = QStringLiteral("Gridzeile");

struct Abschnitt
{
    QString name;
    std::vector<std::pair<QString, QString>> eintraege;
};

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

QByteArray Stammdaten_Text(const Stammdaten& daten)
{
    std::vector<Abschnitt> abschnitte(4);
    abschnitte[0].name = Abschnitt_Anwender;
    for (qsizetype i = 0; i < daten.Anwender_Info.size(); ++i)
        abschnitte[0].eintraege.emplace_back(QString::number(i + 1), daten.Anwender_Info.at(i));
    abschnitte[1].name = Abschnitt_Personen;
    for (const Stammdaten::Eintrag& person : daten.Personen)
        abschnitte[1].eintraege.emplace_back(Praefix_Personen + QString::number(person.zeile), person.text);
    abschnitte[2].name = Abschnitt_Team;
    for (const Stammdaten::Eintrag& mitglied : daten.Team)
        abschnitte[2].eintraege.emplace_back(QString::number(mitglied.zeile), mitglied.text);
    abschnitte[3].name = Abschnitt_Diverses;
    abschnitte[3].eintraege.emplace_back(Schluessel_Leitung, daten.Unternehm_Leitung);

    // The profile functions set a section they add to a file that holds text apart by one
    // empty line; every key line holds "=", so the line before a new section is never blank.
    QByteArray bytes;
    for (const Abschnitt& abschnitt : abschnitte) {
        if (abschnitt.eintraege.empty())
            continue;
        if (!bytes.isEmpty())
            bytes += "\r\n";
        bytes += platform::encodeCp1252(u'[' + abschnitt.name + u']') + "\r\n";
        for (const auto& [schluessel, wert] : abschnitt.eintraege)
            bytes += platform::encodeCp1252(schluessel + u'=' + wert) + "\r\n";
    }
    return bytes;
}

void Stammdaten_schreiben(const QString& Stammdaten_Pfad, const Stammdaten& daten)
{
    if (!platform::writeFileAtomic(Stammdaten_Pfad, Stammdaten_Text(daten)).isEmpty())
        throw platform::Error(QStringLiteral("In %1 kann nicht geschrieben werden").arg(Stammdaten_Pfad));
}
