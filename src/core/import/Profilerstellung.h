#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The work of the profile tool without its window: the BSI's module list and cross-reference
// table turned into catalogue files, catalogue files cleaned, module choices kept as profiles and
// the single-module PDFs copied into the catalogue folder. Qt Core only.

// The tool's data below the program folder, and the single-module PDFs below that.
inline constexpr QStringView Daten_Pad = u"BSI Profile_Daten_Programmierung/";
inline constexpr QStringView BSI_PDF_Pad = u"/BSI_Bausteine_PDF/Einzeln_PDF";

// Where the tool finds its inputs and puts its outputs. The BSI's files come from Windows, so a
// name that is there in another letter case is taken as it is found.
struct Profilpfade
{
    QString datenVerz;     // the profile data folder: the BSI's inputs and the saved profiles
    QString bausteinliste; // one module per line: number, a blank, title
    QString kreuztabelle;  // the cross-reference table
    QString pdfQuelle;     // one PDF per module: number, a blank, title, ".pdf"
    QString katalogVerz;   // the catalogue folder that receives the PDF copies
};
Profilpfade profilpfadeVon(const QString& programmVerzeichnis);

// A line of the module list as the selection grid shows it: the text before the first blank,
// and the text after it cut to 80 characters. A line without a blank has no number; its first
// 80 characters are the title.
struct Baustein
{
    QString nummer;
    QString titel;
};
Baustein bausteinAusListenzeile(const QString& zeile);

// The catalogue lines for the modules, in their order, from the lines of the cross-reference
// table: per module found in the table its title record, then a record for each requirement
// of its block that is not withdrawn. Modules without a number or not in the table give nothing.
// A ";" inside a field becomes ",".
QStringList katalogAusKreuztabelle(const QStringList& tabelle, const QList<Baustein>& bausteine);

// Reads the table, then writes the catalogue file as katalogzeilenSchreiben() does. A table that
// cannot be read throws platform::Error before the target is touched.
void katalogSchreiben(const QString& kreuztabellePfad, const QList<Baustein>& bausteine,
                      const QString& zielPfad);

// Writes lines of a catalogue file (Windows-1252, CR LF, replaced atomically), each control
// character a blank: NULs copied from a damaged table or catalogue would make the catalogue
// reader take the whole file for UTF-16.
void katalogzeilenSchreiben(const QString& zielPfad, const QStringList& zeilen);

// Ticks for the lines of a catalogue file being cleaned.
// The module title records, which every cleaned file keeps.
QList<bool> titelsaetze(const QStringList& zeilen);
// Every line that equals some line of an earlier cleaned file, without regard to case.
QList<bool> gleicheZeilen(const QStringList& zeilen, const QStringList& bereinigt);
// For each line of a profile, the first line of the module list that equals it without regard to
// case; profile lines the list does not hold tick nothing.
QList<bool> profilMarkierungen(const QStringList& liste, const QStringList& profil);
// The lines whose tick is set, in their order.
QStringList markierteZeilen(const QStringList& zeilen, const QList<bool>& markiert);

// The profile file of a name in the profile data folder; the name becomes a file name, so one
// that is not a plain new name (a device name of Windows included), or holds a character outside
// Windows-1252, throws platform::Error "E/A-Fehler 123".
QString profilPfad(const QString& datenVerz, const QString& name);
// Writes the ticked module list lines under the profile name, replacing an earlier profile.
void profilSpeichern(const QString& datenVerz, const QString& name, const QStringList& zeilen);
// The lines of a saved profile, read as Windows-1252 as it was written; a missing or unreadable one
// throws platform::Error naming it.
QStringList profilLesen(const QString& datenVerz, const QString& name);

// The module identifier a source PDF is copied under: its name without the ".pdf" extension (any
// letter case) up to the first blank, the whole of it when it holds none. Empty for any other
// file and for a name that begins with a blank.
QString pdfKennung(const QString& dateiname);

struct Kopierfehler
{
    QString name;
    QString grund;
};
struct Kopierbericht
{
    int kopiert = 0;
    QList<Kopierfehler> fehler;
};
// Copies every PDF of the source folder byte for byte into the catalogue folder as its
// identifier followed by ".PDF", replacing a copy there of any letter case. Other files,
// folders and PDFs without an identifier are passed over; a copy that fails is noted and the
// next one goes on. The catalogue folder is never created.
Kopierbericht bausteinPdfsKopieren(const QString& quellVerz, const QString& katalogVerz);
// The one report of failed copies: their number, then one line per file.
QString kopierfehlerMeldung(const QList<Kopierfehler>& fehler);
