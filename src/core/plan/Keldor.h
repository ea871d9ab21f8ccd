#pragma once

#include <QString>

#include <vector>

// The data folder of the sibling program KELDOR, read only. Its files come from Windows, so
// every name in it is looked up without regard to case; it is usually a mounted Windows share.
namespace Keldor {

// One record of "Personal.PAW" holds these fields among others we have no use for.
constexpr int satzlaenge = 743;

struct Person
{
    QString name;
    QString funktion;
    QString telefon;
    QString email;
};

// True when the folder holds the file "keldor.exe", the mark of a KELDOR installation.
bool istKeldorVerzeichnis(const QString& keldorVerz);

// The path of a file in the folder's sub-folder "Daten001", each step found without regard to
// case. A step that finds nothing keeps the name as given, so that opening the path fails with
// a path the user recognises. Empty for an empty folder name.
QString datenDatei(const QString& keldorVerz, const QString& name);

// The records of a personnel file in file order; a trailing part shorter than a record is no
// record. A length byte larger than its field is taken as the field's width. The texts are
// returned as stored, control characters included.
// Throws platform::Error when the file cannot be read.
std::vector<Person> personalLesen(const QString& pfad);

} // namespace Keldor
