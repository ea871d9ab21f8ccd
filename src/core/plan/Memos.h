#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class StringGridModel;
}

// Note keys and note files. A note key names the note file of a plan row in the project's notes
// folder: a prefix letter, the day number since 30 December 1899 and a running number that
// starts at the time of day in millionths of a day.

// The two numbers of one reading of the clock.
int memoTagesnummer(const QDate& datum);
qint64 memoLaufnummer(const QTime& zeit);

// Gives every row of the plan grid whose key cell is blank a new key with this prefix, from one
// reading of the clock. A number whose key already stands in the grid or names a file in the
// notes folder is skipped, so no two rows ever share a note file.
void Index_fuer_Memo_setzen(platform::StringGridModel& Projekt_Grid, const QString& PraeFix,
                            const QString& Alle_Memos_Verz);

// True when the key may name a note file: a plain file name that names no device of Windows.
bool istNotizschluessel(const QString& schluessel);

// The note's lines; none when the key is not a note key or there is no such file.
QStringList notizLesen(const QString& Alle_Memos_Verz, const QString& schluessel);
// Writes the lines (Windows-1252, CR LF after each), replacing the file whole.
// Throws platform::Error "Datei "<path>" kann nicht erstellt werden. <reason>".
void notizSchreiben(const QString& Alle_Memos_Verz, const QString& schluessel, const QStringList& zeilen);
// Deletes the note file; true when it is gone afterwards.
bool notizLoeschen(const QString& Alle_Memos_Verz, const QString& schluessel);
bool notizVorhanden(const QString& Alle_Memos_Verz, const QString& schluessel);
