#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class StringGridModel;
}

// The plan row of the heading appended by the last catalogue insertion.
extern int Start_einfuegen_Zeile;

// Appends a heading row and one row per record of the catalogue file to the plan grid and
// renumbers column 0. The file is read whole first: a file that cannot be read appends nothing
// and throws platform::Error naming its path. An empty path appends nothing.
void MasterDatei_nach_Projektplan(platform::StringGridModel& Projekt_Grid, const QString& Imp_Pfad,
                                  const QString& Bezeichnung);

// The heading of a server or room: module prefix, name, five blanks and the kind in brackets.
QString systemUeberschrift(const QString& praefix, const QString& name, const QString& art);

// A server or room heading found in the plan, as the systems window lists it.
struct Systemeintrag
{
    QString anzeige; // the heading before its last "[": prefix, name and the blanks
    QString art;     // the text after that "[", at most 50 characters, without any "]"
    QString name;    // the bare name: the heading's name part, trimmed
    int zeile = 0;
};

// Every chapter row of the plan whose title holds a "[", in plan order. `praefixe` are the
// module prefixes whose leading word is taken off to give the bare name.
QList<Systemeintrag> systemeImPlan(const platform::StringGridModel& Projekt_Grid,
                                   const QStringList& praefixe);

// Rebuilds the chapter list from the plan, one row per chapter row in plan order (title, plan
// row); one empty row when the plan has none.
void kapitellisteInPlanfolge(const platform::StringGridModel& Projekt_Grid,
                             platform::StringGridModel& Kapitel_grid);

// One line of the hand-over file "Arbeit": a name taken over and its kind.
struct Uebergabe
{
    QString name;
    QString art;
};

// Writes the hand-over file: one line per entry, name, TAB, kind, Windows-1252 with CR LF; an
// empty list writes an empty file. Every control character in a name (TAB, CR, LF, NUL) becomes a
// blank, so that every line splits back into the name and kind it was written from. The file is
// replaced whole.
// Throws platform::Error naming the path when it cannot be written.
void uebergabeSchreiben(const QString& pfad, const QList<Uebergabe>& zeilen);

// Reads the hand-over file: the name before the first TAB, up to 100 characters of the kind
// after it; a line without a TAB has an empty name. Throws platform::Error when it cannot be read.
QList<Uebergabe> uebergabeLesen(const QString& pfad);
