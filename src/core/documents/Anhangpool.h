#pragma once

#include "platform/FileOps.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The document store without its window: the pool file that lists the copies, the rows of the
// documents list built from it and the store folder, the age check, the refresh, and the rules for
// source paths, dates and file types. The window only shows the rows and collects the user's input.
namespace anhang {

// One row of the documents list, column by column.
struct Zeile
{
    QString datei;         // "Datei": the copy's file name in the store folder
    QString bezeichnung;   // "Bezeichnung"
    QString kopierDatum;   // "Kopier Datum": "dd.MM.yyyy" or a single blank
    QString originalDatum; // "Original Datum": "dd.MM.yyyy" or a single blank
    QString status;        // "Status"
    QString origPfad;      // "Orig Pfad ": "OK ", "nein" or empty
    QString pfad;          // "Pfad  Original Dokument": the source path as stored
    bool markiert = false;

    friend bool operator==(const Zeile&, const Zeile&) = default;
};

// One entry of the pool file.
struct PoolEintrag
{
    QString name;
    QString bezeichnung;
    QString kopierDatum;
    QString quellPfad;
};

inline const QString poolDateiName = QStringLiteral("Uebergeordnete_Dokus_Pool.ANH");
inline const QString poolSektion = QStringLiteral("Dokumenteanhang");

inline const QString statusOk = QStringLiteral("OK ");
inline const QString statusVeraltet = QStringLiteral("veraltet");
inline const QString statusUnbekannt = QStringLiteral("Unbekannt");
inline const QString statusAktuell = QStringLiteral("aktuell");

// Documents that run a program instead of being shown; they are never copied into the store.
inline const QStringList ungueltige_EXTENSIONS = {".exe", ".com", ".bat", ".cmd",
                                                  ".hta", ".pif", ".scf", ".scr"};

// The entries of the pool file in file order; a missing file or section gives none. Every control
// character of a label, date or source path becomes a blank, so that what is read can always be
// written again; a name is taken as stored. Throws platform::Error when the file is there but
// cannot be read.
std::vector<PoolEintrag> poolLesen(const QString& poolPfad);

// Whether a name or path can go into the pool file and come back as it was: Windows-1252 only, and
// no TAB, CR or LF, which would split or end its value.
bool poolTauglich(const QString& text);

// Rewrites the pool file whole and atomically from the rows (rows without a name, or with a name the
// pool file cannot hold, are left out); no rows leave no pool file. Throws platform::Error "In <path>
// kann nicht geschrieben werden" and leaves the old file whole when the write fails.
void Alles_in_Anhang_Pool_INI_speichern(const QString& poolPfad, const std::vector<Zeile>& zeilen);

// The names of the rows that the pool file leaves out although they carry a label, which is lost.
QStringList verloreneBezeichnungen(const std::vector<Zeile>& zeilen);

// A date as the list shows it, "dd.MM.yyyy" whatever the regional settings; a single blank for none.
QString listenDatum(const std::optional<QDateTime>& zeit);
QString listenDatum(const QDate& datum);
// A date of the list read back with the same fixed format; none for a blank or anything else.
std::optional<QDate> IsDate(const QString& text);

// Whether a stored source path names its file absolutely: a Linux path, a Windows drive or share.
bool istAbsolut(const QString& gespeichert);
// The file a stored source path names: absolute ones as they are (trimmed); relative ones below
// the program folder, with one leading separator dropped and Windows "\" separators as "/".
QString quellPfadAufloesen(const QString& gespeichert, const QString& hauptverz);
// The source path stored for a chosen document: relative to the program folder, in the Windows
// form "\folder\file", when the document lies below it; else the full path.
QString gespeicherterQuellPfad(const QString& vollerPfad, const QString& hauptverz);

// The extension from the last full stop of the file name on, in lower case; empty without one.
QString endung(const QString& pfad);
// A document with one of the refused extensions, which is never copied into the store.
bool ungueltigeEndung(const QString& pfad);
// A file that is never handed to the desktop: a refused extension or a desktop launcher.
bool nieOeffnen(const QString& pfad);

// A label as it goes into the pool file: TAB, CR and LF, which would break its value, as blanks.
QString bezeichnungBereinigen(const QString& text);

// The name of a copy as the store folder holds it: the exact name, else the name in another letter
// case (a pool file written on Windows may spell it so); empty when there is none.
QString nameImOrdner(const std::vector<platform::FolderFile>& ordner, const QString& name);

// The rows at opening: one per pool entry whose copy is in the store folder (in pool order, named
// as the folder holds the copy), then one per unlisted visible copy, sorted by file name. Marks and
// statuses are left to the age check.
std::vector<Zeile> Anhang_Listview_Fuellen(const std::vector<PoolEintrag>& pool,
                                           const std::vector<platform::FolderFile>& ordner,
                                           const QString& ablage, const QString& hauptverz);

// Marks exactly the outdated rows: "veraltet" for a copy older than its source, "OK " for one that
// is not; rows without two dates keep their status.
void Dokumente_auf_Aktualitaet_pruefen(std::vector<Zeile>& zeilen);

// The hint shown for a row: "Originaldatei ist aktueller", a single blank, or empty.
QString hinweis(const Zeile& zeile);

// The row of a copy just added to the store.
Zeile neueZeile(const QString& quelle, const QString& hauptverz, const QDate& heute);

// Copies every marked row again from its source onto its own copy and gives the report's text.
// A missing source, a source that is the copy itself and a copy that fails leave their row as it
// was, marked, and are named in the report.
QString aktualisieren(std::vector<Zeile>& zeilen, const QString& ablage, const QString& hauptverz,
                      const QDateTime& jetzt);

// The path of a row's copy in the store folder.
QString kopiePfad(const QString& ablage, const Zeile& zeile);

} // namespace anhang
