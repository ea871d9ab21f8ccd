#include "printing/UDruHauptDetails.h"

#include "plan/core/Memos.h"
#include "platform/Leinwand.h"
#include "workspace/Vorlauf.h"

#include <algorithm>

namespace {

constexpr unsigned weiss = 0xFFFFFF;
constexpr unsigned grau = 0xD8D8D8;
const QString arial = QStringLiteral("Arial");

// One running job and its state: the current line, the rule's end and the page number.
class PlanDruck
{
public:
    PlanDruck(platform::Leinwand& leinwand, const PlanDruckDaten& daten) : m_l(leinwand), m_d(daten) {}

    void drucken()
    {
        POSY = -10;
        Seite_Nr = 1;
        m_l.beginDoc(QStringLiteral("Projektplan"), false);
        try {
            breite = std::max(0, m_l.druckbreiteMm() - 15);
            kopfblock();
            Drucke_Kopf();
            Drucke_Grid_Memo_Daten();
            m_l.setPenWidth(3);
            m_l.line(50, Vorlauf::HFuss_strich_hoehe, breite * 10, Vorlauf::HFuss_strich_hoehe);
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

    void kopfzeile(const QString& label, const QString& wert, bool labelFett, bool wertFett)
    {
        m_l.setFont(arial, 35, labelFett);
        pR(60, label);
        m_l.setFont(arial, 35, wertFett);
        pL(65, wert);
    }

    void kopfblock()
    {
        m_l.setBrush(weiss);
        kopfzeile(QStringLiteral("Anwender:"), m_d.anwender.value(0), true, false);
        for (qsizetype i = 1; i < m_d.anwender.size(); ++i) {
            POSY -= 4;
            pL(65, m_d.anwender.at(i));
        }
        POSY = -14 - 4 * int(m_d.anwender.size());
        kopfzeile(QStringLiteral("Projektplan: "), m_d.projektname, true, true);
        POSY -= 8;
        kopfzeile(QStringLiteral("Projekt Start: "), m_d.start, false, false);
        POSY -= 4;
        kopfzeile(QStringLiteral("Projekt Ende: "), m_d.ende, false, false);
        POSY -= 4;
        kopfzeile(QStringLiteral("Gesamt Kosten: "), m_d.gesamtKosten, false, false);
        POSY -= 4;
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
        m_l.textOut(Vorlauf::HFuss_text_mitte, Vorlauf::HFuss_text_hoehe,
                    QStringLiteral("- %1 -").arg(Seite_Nr));
        m_l.textOut(Vorlauf::HFuss_text_rechts, Vorlauf::HFuss_text_hoehe, rechts);
    }

    void ZZ()
    {
        POSY -= 4;
        if (POSY >= -270)
            return;
        fusstexte(QStringLiteral("weiter mit Seite  %1").arg(Seite_Nr + 1));
        ++Seite_Nr;
        m_l.newPage();
        POSY = -5;
        Drucke_Kopf();
        POSY -= 5;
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
            m_l.setBrush(weiss);
            m_l.setFont(arial, 40, false);
            pL(0, zelle(0));
            pL(6, zelle(1));
            if (zelle(1).trimmed().isEmpty())
                m_l.setBrush(grau);
            pL(20, zelle(2));
            m_l.setBrush(weiss);
            POSY -= 4;
            pL(20, zelle(3));
            pR(120, zelle(4));
            pL(140, zelle(5));
            pL(124, zelle(6));
            pL(148, zelle(7));
            pL(165, zelle(8));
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
                // Note lines keep the row's font, also below a page break inside the row.
                m_l.setFont(arial, 40, false);
                pL(20, text);
                ZZ();
            }
            POSY -= 2;
            regel();
            POSY -= 2;
        }
    }

    platform::Leinwand& m_l;
    const PlanDruckDaten& m_d;
    int POSY = -10;
    int breite = 0;
    int Seite_Nr = 1;
};

} // namespace

void Drucke_Haupt_Details_INI(platform::Leinwand& leinwand, const PlanDruckDaten& daten)
{
    PlanDruck(leinwand, daten).drucken();
}
