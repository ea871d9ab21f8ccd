#pragma once

#include "platform/Leinwand.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// How the printed plan sets its texts so that none covers another, runs off the paper or into
// the footer. Lengths are in 0.1 mm, the page's units; lines (POSY) in whole millimetres.

// The width of a text in the font it is printed in.
using Textbreite = std::function<int(const QString&)>;

// Footer positions of the printed plan, in 0.1 mm.
constexpr int HFuss_text_hoehe = -2770;
constexpr int HFuss_strich_hoehe = -2760;
constexpr int HFuss_text_rechts = 1600;
constexpr int HFuss_text_mitte = 1000;

// The room kept free between two texts of one line.
constexpr int textabstand = 20;

// The right edges of a row's texts: wrapped lines end before the rule's end; a single word
// too wide for its room may run on as far as the grey band reaches, 5 mm short of the
// printable width.
struct Raender
{
    int regel = 0;
    int band = 0;
};

// Where the texts of a row's first line begin. The plan's columns, except where the widest
// position or identifier of the job would reach the next column: then the columns after it
// move right by what that one needs, in whole millimetres, for every row of the job alike. The
// titles move no further than to keep half of the line they have in the plan's columns; an
// identifier wider than the room left to it wraps.
struct Zeilenspalten
{
    int position = 50;
    int kennung = 110;
    int massnahme = 250;
};
Zeilenspalten zeilenspalten(int breitestePosition, int breitesteKennung, Raender raender);

// The lines of a text that may take `raum`: the text itself when it fits, else its words as
// they fit, broken at blanks. A word wider than `raum` keeps a line of its own, whole as long
// as it fits `grenze`; only a word wider still is broken between characters.
QStringList umbrechen(const QString& text, int raum, int grenze, const Textbreite& breite);

// A text as it is set: where its reference point lies and its lines, 4 mm apart.
struct Satztext
{
    int x = 0;
    platform::Ausrichtung ausrichtung = platform::Ausrichtung::Links;
    QStringList zeilen;
};

// A text left-aligned at x that has the rest of its line to itself.
Satztext bisZumRand(int x, const QString& text, Raender raender, const Textbreite& breite);

// A row's first line: position, identifier and title, in this order. The position is never
// broken; the identifier only when it is wider than the room the title leaves it.
QList<Satztext> ersteZeileSetzen(const QString& position, const QString& kennung, const QString& massnahme,
                                 Zeilenspalten spalten, Raender raender, const Textbreite& breite);

// How far columns of the second line move right, for every row of the job alike, in whole
// millimetres: those after the date ("Stat", "Priorität", "Umsetzung") by what the widest date
// needs to stand whole before the next text printed right of it, at most half the room the state
// has to the band; "Umsetzung" besides by what the widest priority ("sehr hoch") needs, as far as
// the widest state then still ends inside the band.
struct Verschiebung
{
    int nachDemDatum = 0;
    int nachDerPrioritaet = 0;
    bool operator==(const Verschiebung&) const = default;
};

// `zweiteZeilen` holds of each row the cells of its second line, as zweiteZeileSetzen takes them.
Verschiebung spaltenverschiebung(const QList<QStringList>& zweiteZeilen, Raender raender,
                                 const Textbreite& breite);

// A row's second line from the cells "Zuständig", "Kosten", "Stat", "Datum", "Priorität" and
// "Umsetzung", in this order, its columns moved right by `verschiebung`. A cell of blanks is no
// text. Each text may take the line up to the next text that is printed to its right, the last
// one up to the rule's end, or to the band where it fits there whole; the cost is never broken.
QList<Satztext> zweiteZeileSetzen(const QStringList& zellen, Verschiebung verschiebung, Raender raender,
                                  const Textbreite& breite);

// The lines the texts of one printed line take together: the most any of them has, at least one.
int zeilenzahl(const QList<Satztext>& texte);

// Whether `zeilen` lines, the first at POSY, all end above the footer texts.
bool passtVorDenFuss(int POSY, int zeilen);
