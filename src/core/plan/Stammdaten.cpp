/*
 * Reads and writes the master data file as INI sections: the user information values, the person
 * grid under keys made of Gridzeile and a row, the team under bare row numbers, and the company
 * management under Diverses. The old Team section is read only. The reader turns control
 * characters into blanks. The writer empties the file before it writes, so only the four current
 * sections are left after a save.
 */
#include "core/plan/Stammdaten.h"

#include "platform/IniFile.h"
#include "platform/Regional.h"
#include "platform/Strings.h"

namespace {

const QString abschnittAnwender = QStringLiteral("Anwender Info");
const QString abschnittPersonen = QStringLiteral("Personen für Combo");
const QString abschnittTeam = QStringLiteral("Informationssicherheitsteam");
const QString abschnittDiverses = QStringLiteral("Diverses");
const QString abschnittTeamAlt = QStringLiteral("Team");
const QString schluesselLeitung = QStringLiteral("Unternehm_Leitung");
const QString praefixPersonen = QStringLiteral("Gridzeile");

} // namespace

Stammdaten stammdatenLesen(const QString& Stammdaten_Pfad)
{
    const platform::IniFile ini(Stammdaten_Pfad);
    // Whatever is read here is written back at the next save, and the file takes no NUL: one
    // stored by some other hand would stop every later save of the master data.
    using platform::controlCharactersAsBlanks;
    Stammdaten daten;
    daten.anwenderInfo = controlCharactersAsBlanks(ini.readSectionValues(abschnittAnwender));

    // Keys and values of the person section come from two separate reads and are paired by
    // position. The loop runs over the values and takes the key at the same index.
    const QStringList personenSchluessel = ini.readSection(abschnittPersonen);
    const QStringList personen = controlCharactersAsBlanks(ini.readSectionValues(abschnittPersonen));
    for (qsizetype i = 0; i < personen.size(); ++i) {
        const QString& schluessel = personenSchluessel.at(i);
        std::optional<qint32> zeile;
        // A key such as Gridzeile7 gives row 7, with the prefix matched in any letter case. A key
        // without the prefix, or with a tail that is no number, gives -1.
        if (schluessel.startsWith(praefixPersonen, Qt::CaseInsensitive))
            zeile = platform::strToInt(schluessel.mid(praefixPersonen.size()));
        daten.personen.push_back({zeile.value_or(-1), personen.at(i)});
    }

    // Team keys are the row numbers themselves, and each value is read again by its key. An entry
    // whose key is no number is dropped.
    for (const QString& schluessel : ini.readSection(abschnittTeam)) {
        if (const std::optional<qint32> zeile = platform::strToInt(schluessel))
            daten.team.push_back(
                {*zeile, controlCharactersAsBlanks(ini.readString(abschnittTeam, schluessel))});
    }

    daten.unternehmLeitung = controlCharactersAsBlanks(ini.readString(abschnittDiverses, schluesselLeitung));
    daten.teamAlt = controlCharactersAsBlanks(ini.readSectionValues(abschnittTeamAlt));
    return daten;
}

void stammdatenSchreiben(const QString& Stammdaten_Pfad, const Stammdaten& daten)
{
    // Nothing of the old content survives; the sections come in this order, one without
    // entries is left out.
    platform::IniFile ini(Stammdaten_Pfad);
    ini.clear();
    // User information keys are renumbered from 1 in list order, whatever keys the file had
    // before.
    for (qsizetype i = 0; i < daten.anwenderInfo.size(); ++i)
        ini.writeString(abschnittAnwender, QString::number(i + 1), daten.anwenderInfo.at(i));
    for (const Stammdaten::Eintrag& person : daten.personen)
        ini.writeString(abschnittPersonen, praefixPersonen + QString::number(person.zeile), person.text);
    for (const Stammdaten::Eintrag& mitglied : daten.team)
        ini.writeString(abschnittTeam, QString::number(mitglied.zeile), mitglied.text);
    // This key is written whatever the text is. teamAlt is never written, so the old Team section
    // is gone after the first save.
    ini.writeString(abschnittDiverses, schluesselLeitung, daten.unternehmLeitung);
    ini.save();
}
