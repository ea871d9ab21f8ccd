#include "core/printing/Plansatz.h"

#include <algorithm>

namespace {

using platform::Ausrichtung;

int aufGanzeMm(int laenge)
{
    return (std::max(0, laenge) + 9) / 10 * 10;
}

// The print column at or left of x: columns lie in whole millimetres from the 5 mm margin.
int spalteBis(int x)
{
    return 50 + (x - 50) / 10 * 10;
}

// A cell of blanks prints nothing a reader sees: plans read from their file hold one in every
// empty cell.
bool ohneText(const QString& zelle)
{
    return zelle.trimmed().isEmpty();
}

// The longest piece of `wort` from `anfang` that is no wider than `grenze`: at least one
// character, never half a surrogate pair. Only pieces up to about twice the one found are
// measured, so that breaking a long word costs what measuring its pieces costs.
qsizetype passendeLaenge(const QString& wort, qsizetype anfang, int grenze, const Textbreite& breite)
{
    const qsizetype rest = wort.size() - anfang;
    const auto passt = [&](qsizetype laenge) { return breite(wort.mid(anfang, laenge)) <= grenze; };
    qsizetype passend = 0;
    qsizetype zuLang = 1;
    while (zuLang < rest && passt(zuLang)) {
        passend = zuLang;
        zuLang *= 2;
    }
    if (zuLang >= rest) {
        if (passt(rest))
            return rest;
        zuLang = rest;
    }
    while (zuLang - passend > 1) {
        const qsizetype mitte = passend + (zuLang - passend) / 2;
        if (passt(mitte))
            passend = mitte;
        else
            zuLang = mitte;
    }
    passend = std::max<qsizetype>(passend, 1);
    if (wort.at(anfang + passend - 1).isHighSurrogate())
        passend += passend > 1 ? -1 : 1;
    return passend;
}

QString ohneBlankeAmEnde(QString zeile)
{
    while (zeile.endsWith(u' '))
        zeile.chop(1);
    return zeile;
}

// Which shift a column of the second line follows.
enum class Folgt
{
    Nichts,
    Datum,
    DatumUndPrioritaet
};

// The columns of the second line, in the order they are printed.
struct Spalte
{
    int x;
    Ausrichtung ausrichtung;
    Folgt folgt;
};
constexpr Spalte zweiteSpalten[] = {
    {250, Ausrichtung::Links, Folgt::Nichts}, {1250, Ausrichtung::Rechts, Folgt::Nichts},
    {1450, Ausrichtung::Links, Folgt::Datum}, {1290, Ausrichtung::Links, Folgt::Nichts},
    {1530, Ausrichtung::Links, Folgt::Datum}, {1700, Ausrichtung::Links, Folgt::DatumUndPrioritaet}};
constexpr int kostenSpalte = 1;
constexpr int datumSpalte = 3;
constexpr int prioritaetSpalte = 4;
constexpr int umsetzungSpalte = 5;

int spaltenX(int spalte, Verschiebung verschiebung)
{
    const Spalte& s = zweiteSpalten[spalte];
    switch (s.folgt) {
    case Folgt::Nichts:
        return s.x;
    case Folgt::Datum:
        return s.x + verschiebung.nachDemDatum;
    case Folgt::DatumUndPrioritaet:
        return s.x + verschiebung.nachDemDatum + verschiebung.nachDerPrioritaet;
    }
    return s.x;
}

// What the widest text of column `links` needs, in 0.1 mm, to stand whole before the next text
// printed right of it in the same row, the columns standing where `verschiebung` puts them.
int noetigFuer(int links, const QList<QStringList>& zweiteZeilen, Verschiebung verschiebung,
               const Textbreite& breite)
{
    int noetig = 0;
    for (const QStringList& zellen : zweiteZeilen) {
        const QString text = zellen.value(links);
        if (ohneText(text))
            continue;
        const int ende = spaltenX(links, verschiebung) + breite(text) + textabstand;
        for (int j = 0; j < int(std::size(zweiteSpalten)); ++j) {
            const int x = spaltenX(j, verschiebung);
            if (x > spaltenX(links, verschiebung) && !ohneText(zellen.value(j)))
                noetig = std::max(noetig, ende - x);
        }
    }
    return aufGanzeMm(noetig);
}

int breitesteZeile(const Satztext& text, const Textbreite& breite)
{
    int breitest = 0;
    for (const QString& zeile : text.zeilen)
        breitest = std::max(breitest, breite(zeile));
    return breitest;
}

int linkerRand(const Satztext& text, const Textbreite& breite)
{
    return text.ausrichtung == Ausrichtung::Rechts ? text.x - breitesteZeile(text, breite) : text.x;
}

} // namespace

Zeilenspalten zeilenspalten(int breitestePosition, int breitesteKennung, Raender raender)
{
    Zeilenspalten spalten;
    const Zeilenspalten plan;
    spalten.kennung = std::max(plan.kennung, plan.position + aufGanzeMm(breitestePosition + textabstand));
    const int nachDerPosition = plan.massnahme + (spalten.kennung - plan.kennung);
    // One damaged identifier must not push every title of the job off the paper.
    const int hoechstens = spalteBis(plan.massnahme + (raender.regel - plan.massnahme) / 2);
    spalten.massnahme = std::max(
        nachDerPosition, std::min(hoechstens, spalten.kennung + aufGanzeMm(breitesteKennung + textabstand)));
    return spalten;
}

QStringList umbrechen(const QString& text, int raum, int grenze, const Textbreite& breite)
{
    if (breite(text) <= raum)
        return {text};
    grenze = std::max(raum, grenze);
    QStringList zeilen;
    QString zeile;
    // A word that begins a line: whole if it fits the limit, else in pieces that do.
    const auto beginnen = [&](const QString& wort) {
        if (breite(wort) <= grenze) {
            zeile = wort;
            return;
        }
        for (qsizetype anfang = 0;;) {
            const qsizetype laenge = passendeLaenge(wort, anfang, grenze, breite);
            if (anfang + laenge >= wort.size()) {
                zeile = wort.mid(anfang);
                return;
            }
            zeilen << wort.mid(anfang, laenge);
            anfang += laenge;
        }
    };
    for (const QString& wort : text.split(u' ')) {
        if (zeile.isEmpty()) {
            // Blanks where a line breaks are not printed.
            if (!wort.isEmpty())
                beginnen(wort);
            continue;
        }
        const QString laenger = zeile + u' ' + wort;
        if (breite(laenger) <= raum) {
            zeile = laenger;
            continue;
        }
        zeilen << ohneBlankeAmEnde(zeile);
        zeile.clear();
        if (!wort.isEmpty())
            beginnen(wort);
    }
    if (!zeile.isEmpty())
        zeilen << ohneBlankeAmEnde(zeile);
    if (zeilen.isEmpty())
        zeilen << QString();
    return zeilen;
}

Satztext bisZumRand(int x, const QString& text, Raender raender, const Textbreite& breite)
{
    return {x, Ausrichtung::Links, umbrechen(text, raender.regel - x, raender.band - x, breite)};
}

QList<Satztext> ersteZeileSetzen(const QString& position, const QString& kennung, const QString& massnahme,
                                 Zeilenspalten spalten, Raender raender, const Textbreite& breite)
{
    const int kennungRaum = spalten.massnahme - textabstand - spalten.kennung;
    return {{spalten.position, Ausrichtung::Links, {position}},
            {spalten.kennung, Ausrichtung::Links, umbrechen(kennung, kennungRaum, kennungRaum, breite)},
            bisZumRand(spalten.massnahme, massnahme, raender, breite)};
}

Verschiebung spaltenverschiebung(const QList<QStringList>& zweiteZeilen, Raender raender,
                                 const Textbreite& breite)
{
    const int umsetzungX = zweiteSpalten[umsetzungSpalte].x;
    Verschiebung verschiebung;
    verschiebung.nachDemDatum = std::min(noetigFuer(datumSpalte, zweiteZeilen, verschiebung, breite),
                                         std::max(0, (raender.band - umsetzungX) / 2) / 10 * 10);
    int breitesterStatus = 0;
    for (const QStringList& zellen : zweiteZeilen)
        if (!ohneText(zellen.value(umsetzungSpalte)))
            breitesterStatus = std::max(breitesterStatus, breite(zellen.value(umsetzungSpalte)));
    // Moving the state must not make it wrap in turn.
    const int statusRaum = raender.band - (umsetzungX + verschiebung.nachDemDatum) - breitesterStatus;
    verschiebung.nachDerPrioritaet = std::min(
        noetigFuer(prioritaetSpalte, zweiteZeilen, verschiebung, breite), std::max(0, statusRaum) / 10 * 10);
    return verschiebung;
}

QList<Satztext> zweiteZeileSetzen(const QStringList& zellen, Verschiebung verschiebung, Raender raender,
                                  const Textbreite& breite)
{
    QList<Satztext> texte;
    for (int i = 0; i < int(std::size(zweiteSpalten)); ++i)
        texte.append({spaltenX(i, verschiebung), zweiteSpalten[i].ausrichtung, {zellen.value(i)}});

    // The cost is printed whole, ending at its column: it has the person's free room to the left.
    for (int i = 0; i < int(texte.size()); ++i) {
        if (i == kostenSpalte)
            continue;
        Satztext& text = texte[i];
        int rand = raender.regel;
        bool naechsterText = false;
        for (int j = 0; j < int(texte.size()); ++j) {
            if (texte.at(j).x <= text.x || ohneText(zellen.value(j)))
                continue;
            rand = std::min(rand, linkerRand(texte.at(j), breite) - textabstand);
            naechsterText = true;
        }
        const QString zelle = zellen.value(i);
        const int raum = rand - text.x;
        const int bisZumBand = raender.band - text.x;
        if (naechsterText)
            text.zeilen = umbrechen(zelle, raum, raum, breite);
        else
            // The last text of the line: a state such as "in Bearbeitung" stays on one line as
            // long as it ends inside the band.
            text.zeilen =
                umbrechen(zelle, breite(zelle) <= bisZumBand ? bisZumBand : raum, bisZumBand, breite);
    }
    return texte;
}

int zeilenzahl(const QList<Satztext>& texte)
{
    int zeilen = 1;
    for (const Satztext& text : texte)
        zeilen = std::max(zeilen, int(text.zeilen.size()));
    return zeilen;
}

bool passtVorDenFuss(int POSY, int zeilen)
{
    // A line is 4 mm high: the lowest one may end where the footer texts begin.
    const int tiefsteZeile = HFuss_text_hoehe / 10 + 4;
    return POSY - 4 * (zeilen - 1) >= tiefsteZeile;
}
