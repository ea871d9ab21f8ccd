/*
 * Reads the data of the program KELDOR: it finds files in its "Daten001" folder whatever their
 * letter case, and decodes the fixed-length records of a personnel file into Person values.
 * datenDatei builds the path that personalLesen then reads.
 */
#include "core/plan/Keldor.h"

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace Keldor {

namespace {

const QString datenverzeichnis = QStringLiteral("Daten001");

// A text field: one length byte, then up to `breite` - 1 characters.
QString feld(const char* satz, int offset, int breite)
{
    // The length byte is capped at breite - 1; with a width of 41, a byte of 200 reads 40
    // characters.
    const int laenge = std::min(int(static_cast<unsigned char>(satz[offset])), breite - 1);
    return platform::decodeCp1252(QByteArray(satz + offset + 1, laenge));
}

QString findenOderSo(const QString& verzeichnis, const QString& name)
{
    const QString gefunden = platform::findNoCase(verzeichnis, name);
    // When nothing matches, the name is kept as given, so a later open fails on a recognisable
    // path.
    return gefunden.isEmpty() ? platform::joinPath(verzeichnis, name) : gefunden;
}

} // namespace

bool istKeldorVerzeichnis(const QString& keldorVerz)
{
    return platform::fileExists(platform::findNoCase(keldorVerz, QStringLiteral("keldor.exe")));
}

QString datenDatei(const QString& keldorVerz, const QString& name)
{
    if (keldorVerz.isEmpty())
        return {};
    // The folder is resolved first and then the file inside it, each step independently of case.
    return findenOderSo(findenOderSo(keldorVerz, datenverzeichnis), name);
}

std::vector<Person> personalLesen(const QString& pfad)
{
    const QByteArray bytes = platform::readFileBytes(pfad);
    std::vector<Person> personen;
    personen.reserve(std::size_t(bytes.size() / satzlaenge));
    // A file of 1500 bytes gives two records (1486 bytes); the remaining 14 bytes are ignored.
    for (qsizetype start = 0; start + satzlaenge <= bytes.size(); start += satzlaenge) {
        const char* satz = bytes.constData() + start;
        Person person;
        // Each field starts at a fixed byte offset within the record and is 41 bytes wide, length
        // byte included.
        person.funktion = feld(satz, 5, 41);
        person.name = feld(satz, 46, 41);
        person.telefon = feld(satz, 87, 41);
        person.email = feld(satz, 251, 41);
        personen.push_back(person);
    }
    return personen;
}

} // namespace Keldor
