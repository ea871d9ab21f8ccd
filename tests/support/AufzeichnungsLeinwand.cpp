#include "support/AufzeichnungsLeinwand.h"

namespace platform {

namespace {

QString farbe(unsigned wert)
{
    return QStringLiteral("%1").arg(wert, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

AufzeichnungsLeinwand::AufzeichnungsLeinwand(double blattbreite, double blatthoehe, int druckbreite)
    : m_blattbreite(blattbreite), m_blatthoehe(blatthoehe), m_druckbreite(druckbreite)
{
}

void AufzeichnungsLeinwand::beginDoc(const QString& titel, bool quer)
{
    m_seiten = 1;
    m_protokoll << QStringLiteral("begin %1 %2").arg(titel, quer ? "landscape" : "portrait");
}

void AufzeichnungsLeinwand::newPage()
{
    ++m_seiten;
    m_protokoll << QStringLiteral("page");
}

void AufzeichnungsLeinwand::endDoc()
{
    m_protokoll << QStringLiteral("end");
}

void AufzeichnungsLeinwand::abortDoc()
{
    m_protokoll << QStringLiteral("abort");
}

void AufzeichnungsLeinwand::setFont(const QString& schrift, int hoehe, bool fett)
{
    m_schrift = schrift;
    m_hoehe = hoehe;
    m_fett = fett;
}

void AufzeichnungsLeinwand::setBrush(unsigned farbeWert)
{
    m_pinsel = farbeWert;
}

void AufzeichnungsLeinwand::setPenWidth(int breite)
{
    m_stift = breite;
}

void AufzeichnungsLeinwand::setAlign(Ausrichtung ausrichtung)
{
    m_ausrichtung = ausrichtung;
}

void AufzeichnungsLeinwand::textOut(int x, int y, const QString& text)
{
    m_protokoll << QStringLiteral("text %1,%2 %3 %4 %5 %6 %7 '%8'")
                       .arg(x)
                       .arg(y)
                       .arg(m_ausrichtung == Ausrichtung::Links ? "L" : "R")
                       .arg(m_schrift)
                       .arg(m_hoehe)
                       .arg(m_fett ? "bold" : "regular")
                       .arg(farbe(m_pinsel))
                       .arg(text);
}

void AufzeichnungsLeinwand::line(int x1, int y1, int x2, int y2)
{
    m_protokoll << QStringLiteral("line %1,%2 %3,%4 %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(m_stift);
}

void AufzeichnungsLeinwand::fillRect(int links, int oben, int rechts, int unten)
{
    m_protokoll << QStringLiteral("fill %1,%2 %3,%4 %5")
                       .arg(links)
                       .arg(oben)
                       .arg(rechts)
                       .arg(unten)
                       .arg(farbe(m_pinsel));
}

int AufzeichnungsLeinwand::textWidth(const QString& text) const
{
    return int(text.size()) * zeichenbreite;
}

QStringList AufzeichnungsLeinwand::texte() const
{
    QStringList ergebnis;
    for (const QString& eintrag : m_protokoll) {
        if (eintrag == QLatin1String("page")) {
            ergebnis << eintrag;
        } else if (eintrag.startsWith(QLatin1String("text "))) {
            const QStringList teile = eintrag.split(QLatin1Char(' '));
            const qsizetype anfang = eintrag.indexOf(QLatin1Char('\''));
            ergebnis << teile.at(1) + QLatin1Char(' ') + eintrag.mid(anfang + 1).chopped(1);
        }
    }
    return ergebnis;
}

} // namespace platform
