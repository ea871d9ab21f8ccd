#include "core/printing/UDruHauptDetails.h"

#include "core/plan/Memos.h"
#include "core/printing/Plansatz.h"
#include "platform/Leinwand.h"

#include <algorithm>

namespace {

constexpr unsigned weiss = 0xFFFFFF;
constexpr unsigned grau = 0xD8D8D8;
const QString arial = QStringLiteral("Arial");
// The first line of the rows on a continued page, below the column band.
constexpr int folgeseiteErsteZeile = -19;

// One running job and its state: the current line, the rule's end and the page number.
class PlanDruck
{
public:
    PlanDruck(platform::Leinwand& leinwand, const PlanDruckDaten& daten)
        : m_l(leinwand), m_d(daten), m_breite([this](const QString& s) { return m_l.textWidth(s); })
    {
    }

    void drucken()
    {
        POSY = -10;
        Seite_Nr = 1;
        m_l.beginDoc(QStringLiteral("Projektplan"), false);
        try {
            breite = std::max(0, m_l.druckbreiteMm() - 15);
            m_raender = {breite * 10, breite * 10 + 100};
            spaltenFestlegen();
            kopfblock();
            // The band goes with the first row: alone at the foot of a page it would head nothing.
            if (passtVorDenFuss(POSY - 9, 2))
                Drucke_Kopf();
            else
                fortsetzungsseite();
            Drucke_Grid_Memo_Daten();
            m_l.setPenWidth(3);
            m_l.line(50, HFuss_strich_hoehe, breite * 10, HFuss_strich_hoehe);
            fusstexte(QStringLiteral("letzte_Seite"));
            m_l.endDoc();
        } catch (...) {
            m_l.abortDoc();
            throw;
        }
    }

private:
    void pL(int x, const QString& s)
    {
        m_l.setAlign(platform::Ausrichtung::Links);
        m_l.textOut(x * 10 + 50, POSY * 10, s);
    }

    void pR(int x, const QString& s)
    {
        m_l.setAlign(platform::Ausrichtung::Rechts);
        m_l.textOut(x * 10 + 50, POSY * 10, s);
    }

    // Prints the set texts of one printed line from the current line down, line by line: where
    // the next line would reach the footer the page ends and they go on on the next one. The
    // text at `grauerText` stands on grey.
    void setzen(const QList<Satztext>& texte, qsizetype grauerText = -1)
    {
        const int zeilen = zeilenzahl(texte);
        for (int i = 0; i < zeilen; ++i) {
            if (i > 0)
                naechsteZeileImSatz();
            for (qsizetype k = 0; k < texte.size(); ++k) {
                const Satztext& text = texte.at(k);
                if (i >= text.zeilen.size())
                    continue;
                if (k == grauerText)
                    m_l.setBrush(grau);
                m_l.setAlign(text.ausrichtung);
                m_l.textOut(text.x, POSY * 10, text.zeilen.at(i));
                if (k == grauerText)
                    m_l.setBrush(weiss);
            }
        }
    }

    // The next line inside a row, on the next page when it would reach the footer.
    void naechsteZeileImSatz()
    {
        POSY -= 4;
        if (passtVorDenFuss(POSY, 1))
            return;
        fortsetzungsseite();
        zeilenschrift();
    }

    // One rule for every row of the job: the widest position and identifier decide where the
    // identifiers and titles begin, the widest date and priority where the texts after them begin.
    void spaltenFestlegen()
    {
        zeilenschrift();
        int position = 0;
        int kennung = 0;
        QList<QStringList> zweiteZeilen;
        for (const QStringList& zeile : m_d.zeilen) {
            position = std::max(position, m_l.textWidth(zeile.value(0)));
            kennung = std::max(kennung, m_l.textWidth(zeile.value(1)));
            zweiteZeilen.append(zeile.mid(3, 6));
        }
        m_spalten = zeilenspalten(position, kennung, m_raender);
        m_verschiebung = spaltenverschiebung(zweiteZeilen, m_raender, m_breite);
    }

    void zeilenschrift()
    {
        m_l.setBrush(weiss);
        m_l.setFont(arial, 40, false);
    }

    // The next line of the heading block, on a new page when it would reach the footer.
    void kopfVorschub(int mm)
    {
        POSY -= mm;
        if (passtVorDenFuss(POSY, 1))
            return;
        neueSeite();
        POSY = -10;
    }

    // A value of the heading block from the current line on; a long one goes on below it.
    void kopfwert(const QString& wert, bool fett)
    {
        m_l.setFont(arial, 35, fett);
        const QStringList zeilen = bisZumRand(700, wert, m_raender, m_breite).zeilen;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0) {
                kopfVorschub(4);
                m_l.setFont(arial, 35, fett);
            }
            pL(65, zeilen.at(i));
        }
    }

    void kopfzeile(const QString& label, const QString& wert, bool labelFett, bool wertFett)
    {
        m_l.setFont(arial, 35, labelFett);
        pR(60, label);
        kopfwert(wert, wertFett);
    }

    void kopfblock()
    {
        m_l.setBrush(weiss);
        kopfzeile(QStringLiteral("Anwender:"), m_d.anwender.value(0), true, false);
        for (qsizetype i = 1; i < m_d.anwender.size(); ++i) {
            kopfVorschub(4);
            kopfwert(m_d.anwender.at(i), false);
        }
        // One empty line between the user information and the project's name.
        kopfVorschub(m_d.anwender.isEmpty() ? 4 : 8);
        kopfzeile(QStringLiteral("Projektplan: "), m_d.projektname, true, true);
        kopfVorschub(8);
        kopfzeile(QStringLiteral("Projekt Start: "), m_d.start, false, false);
        kopfVorschub(4);
        kopfzeile(QStringLiteral("Projekt Ende: "), m_d.ende, false, false);
        kopfVorschub(4);
        kopfzeile(QStringLiteral("Gesamt Kosten: "), m_d.gesamtKosten, false, false);
        kopfVorschub(4);
        kopfzeile(QStringLiteral("Stand: "), m_d.stand, false, false);
        POSY -= 8;
    }

    void Drucke_Kopf()
    {
        m_l.setBrush(grau);
        m_l.setFont(arial, 33, true);
        m_l.fillRect(50, POSY * 10 + 1, breite * 10 + 100, POSY * 10 - 75);
        pL(0, QStringLiteral("Pos"));
        pL(10, QStringLiteral("BSI"));
        pL(20, QStringLiteral("Maßnahme"));
        POSY -= 4;
        pL(20, QStringLiteral("Person"));
        pL(110, QStringLiteral("Kosten"));
        pL(127, QStringLiteral("Datum"));
        pL(148, QStringLiteral("Priorität"));
        pL(165, QStringLiteral("Umsetzung"));
        m_l.setBrush(weiss);
        m_l.setFont(arial, 35, false);
        POSY -= 5;
    }

    void fusstexte(const QString& rechts)
    {
        m_l.setFont(arial, 30, true);
        m_l.setAlign(platform::Ausrichtung::Links);
        m_l.textOut(HFuss_text_mitte, HFuss_text_hoehe, QStringLiteral("- %1 -").arg(Seite_Nr));
        m_l.textOut(HFuss_text_rechts, HFuss_text_hoehe, rechts);
    }

    // Ends the page with its footer and begins the next one.
    void neueSeite()
    {
        fusstexte(QStringLiteral("weiter mit Seite  %1").arg(Seite_Nr + 1));
        ++Seite_Nr;
        m_l.newPage();
    }

    // A new page for the rows: the column band 5 mm down, the next line 19 mm down.
    void fortsetzungsseite()
    {
        neueSeite();
        POSY = -5;
        Drucke_Kopf();
        POSY -= 5;
    }

    void ZZ()
    {
        POSY -= 4;
        if (POSY < -270)
            fortsetzungsseite();
    }

    void regel()
    {
        m_l.setPenWidth(1);
        m_l.line(50, POSY * 10, breite * 10, POSY * 10);
    }

    void Drucke_Grid_Memo_Daten()
    {
        for (const QStringList& zeile : m_d.zeilen) {
            const auto zelle = [&zeile](int spalte) { return zeile.value(spalte); };
            zeilenschrift();
            const QList<Satztext> erste =
                ersteZeileSetzen(zelle(0), zelle(1), zelle(2), m_spalten, m_raender, m_breite);
            const QList<Satztext> zweite =
                zweiteZeileSetzen(zeile.mid(3, 6), m_verschiebung, m_raender, m_breite);
            // A row that would reach the footer goes whole onto the next page; one taller than a
            // page begins where it is and is broken between its lines at each page foot.
            const int zeilen = zeilenzahl(erste) + zeilenzahl(zweite);
            if (!passtVorDenFuss(POSY, passtVorDenFuss(folgeseiteErsteZeile, zeilen) ? zeilen : 1)) {
                fortsetzungsseite();
                zeilenschrift();
            }
            // A chapter row's module title stands on grey.
            setzen(erste, zelle(1).trimmed().isEmpty() ? 2 : -1);
            naechsteZeileImSatz();
            setzen(zweite);
            ZZ();
            if (!m_d.mitNotizen) {
                regel();
                POSY -= 2;
                continue;
            }
            // A key that is no plain file name prints no note: it could name a file elsewhere.
            const QStringList notiz =
                notizLesen(m_d.Alle_Memos_Verz, zeile.isEmpty() ? QString() : zeile.last());
            for (const QString& text : notiz) {
                // Note lines are measured and printed in the row's font, also below a page break
                // inside the row.
                m_l.setFont(arial, 40, false);
                for (const QString& teil : bisZumRand(250, text, m_raender, m_breite).zeilen) {
                    m_l.setFont(arial, 40, false);
                    pL(20, teil);
                    ZZ();
                }
            }
            POSY -= 2;
            regel();
            POSY -= 2;
        }
    }

    platform::Leinwand& m_l;
    const PlanDruckDaten& m_d;
    const Textbreite m_breite;
    Zeilenspalten m_spalten;
    Verschiebung m_verschiebung;
    Raender m_raender;
    int POSY = -10;
    int breite = 0;
    int Seite_Nr = 1;
};

} // namespace

void Drucke_Haupt_Details_INI(platform::Leinwand& leinwand, const PlanDruckDaten& daten)
{
    PlanDruck(leinwand, daten).drucken();
}
