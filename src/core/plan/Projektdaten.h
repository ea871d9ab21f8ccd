#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The project data file "Projektdaten" of a project folder: the project's name, its start and
// end dates as stored, and the history table.
struct Projektdaten
{
    QString bezeichnung;
    // The dates as text in the short date format; a text that does not read as a date is kept
    // as it was, so that a file from another regional setting loses nothing.
    QString startDatum;
    QString endeDatum;
    // The history rows, three cells each. Read: the stored rows in file order, since the keys
    // name only the row numbers of the last save. Written: the grid rows below the titles in
    // order, each under its row number, rows whose cells are all blank left out.
    QList<QStringList> historie;
    // Whether the file has a history section at all; only read, the writer goes by historie.
    bool hatHistorie = false;
};

// The dates a project date can be: those a date field holds.
inline const QDate fruehestesProjektdatum = QDate(1752, 9, 14);
inline const QDate spaetestesProjektdatum = QDate(9999, 12, 31);

// The date a stored project date stands for: the date its text reads as in the short date format,
// when it lies within the dates a project date can be; nothing for any other text.
std::optional<QDate> projektdatum(const QString& gespeichert);

// Reads the project data file; a missing file yields empty project data. A stored history row
// is split at the commas outside double quotes only. Every control character read becomes a
// blank, so that what is read can always be written again.
Projektdaten projektdatenLesen(const QString& Projektdaten_Pfad);

// Writes name, dates and history into the project data file, replacing the whole history
// section and keeping whatever else the file holds; the file is replaced whole, so a failed
// write leaves the old one as it was.
// Throws platform::Error "In <path> kann nicht geschrieben werden".
void projektdatenSchreiben(const QString& Projektdaten_Pfad, const Projektdaten& daten);
