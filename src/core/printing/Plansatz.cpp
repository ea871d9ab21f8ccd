#include "core/printing/Plansatz.h"

#include <algorithm>

namespace {

using platform::Ausrichtung;

int aufGanzeMm(int laenge)
{
    return (std::max(0, laenge) + 9) / 10 * 10;
}

// The longest start of `wort` that is no wider than `grenze`, at least one character, never
// half a surrogate pair.
qsizetype passendeLaenge(const QString& wort, int grenze, const Textbreite& breite)
{
    qsizetype laenge = 0;
    for (qsizetype n = 1; n <= wort.size(); ++n) {
        if (n < wort.size() && wort.at(n - 1).isHighSurrogate())
            continue;
        if (laenge > 0 && breite(wort.left(n)) > grenze)
            break;
        laenge = n;
    }
    return laenge;
}

QString ohneBlankeAmEnde(QString zeile)
{
    while (zeile.endsWith(u' '))
        zeile.chop(1);
    return zeile;
}

// The columns of the second line, in the order they are printed.
struct Spalte
{
    int x;
    Ausrichtung ausrichtung;
};
constexpr Spalte zweiteSpalten[] = {{250, Ausrichtung::Links},  {1250, Ausrichtung::Rechts},
                                    {1450, Ausrichtung::Links}, {1290, Ausrichtung::Links},
                                    {1530, Ausrichtung::Links}, {1700, Ausrichtung::Links}};
constexpr int kostenSpalte = 1;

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

Zeilenspalten zeilenspalten(int breitestePosition, int breitesteKennung)
{
    Zeilenspalten spalten;
    const Zeilenspalten plan;
    spalten.kennung = std::max(plan.kennung, plan.position + aufGanzeMm(breitestePosition + textabstand));
    spalten.massnahme = std::max(plan.massnahme + (spalten.kennung - plan.kennung),
                                 spalten.kennung + aufGanzeMm(breitesteKennung + textabstand));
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
    const auto beginnen = [&](QString wort) {
        while (!wort.isEmpty() && breite(wort) > grenze) {
            const qsizetype laenge = passendeLaenge(wort, grenze, breite);
            zeilen << wort.left(laenge);
            wort.remove(0, laenge);
        }
        zeile = wort;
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
    return {{spalten.position, Ausrichtung::Links, {position}},
            {spalten.kennung, Ausrichtung::Links, {kennung}},
            bisZumRand(spalten.massnahme, massnahme, raender, breite)};
}

QList<Satztext> zweiteZeileSetzen(const QStringList& zellen, Raender raender, const Textbreite& breite)
{
    QList<Satztext> texte;
    for (const Spalte& spalte : zweiteSpalten)
        texte.append({spalte.x, spalte.ausrichtung, {zellen.value(int(texte.size()))}});

    // The cost ends at its column and may reach back to where the person's column begins.
    Satztext& kosten = texte[kostenSpalte];
    const int kostenRaum = kosten.x - texte.first().x;
    kosten.zeilen = umbrechen(zellen.value(kostenSpalte), kostenRaum, kostenRaum, breite);

    for (int i = 0; i < int(texte.size()); ++i) {
        if (i == kostenSpalte)
            continue;
        Satztext& text = texte[i];
        int rand = raender.regel;
        bool naechsterText = false;
        for (int j = 0; j < int(texte.size()); ++j) {
            if (zweiteSpalten[j].x <= zweiteSpalten[i].x || zellen.value(j).isEmpty())
                continue;
            rand = std::min(rand, linkerRand(texte.at(j), breite) - textabstand);
            naechsterText = true;
        }
        const int raum = rand - text.x;
        text.zeilen = umbrechen(zellen.value(i), raum, naechsterText ? raum : raender.band - text.x, breite);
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
