#include "printing/UDruHauptDetails.h"

#include "platform/AufzeichnungsLeinwand.h"
#include "platform/Error.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList zeile(const QString& pos, const QString& bsi, const QString& text, const QString& schluessel = {})
{
    return {pos,    bsi,    text, "Meier",    "20", "", "05.01.2024",
            "hoch", "nein", "",   "20240105", "",   "", schluessel};
}

PlanDruckDaten daten(const QStringList& anwender, const QList<QStringList>& zeilen)
{
    PlanDruckDaten d;
    d.zeilen = zeilen;
    d.anwender = anwender;
    d.projektname = "Rathaus";
    d.start = "01.01.2024";
    d.ende = "31.12.2024";
    d.gesamtKosten = "20 €";
    d.stand = "12.12.2026";
    return d;
}

QStringList mitPraefix(const QStringList& eintraege, const QString& praefix)
{
    QStringList treffer;
    for (const QString& e : eintraege) {
        if (e.startsWith(praefix))
            treffer << e;
    }
    return treffer;
}

TEST(PlanDruck, OnePageWithoutNotesPlacesHeadingBandRowsAndFooter)
{
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, daten({"Stadt Musterhausen"}, {zeile("1", " ", "SYS.1.1 Server"),
                                                                      zeile("2", "SYS.1.1.A1", "Zugang")}));
    const QStringList erwartet = {
        "650,-100 Anwender:",
        "700,-100 Stadt Musterhausen",
        "650,-180 Projektplan: ",
        "700,-180 Rathaus",
        "650,-260 Projekt Start: ",
        "700,-260 01.01.2024",
        "650,-300 Projekt Ende: ",
        "700,-300 31.12.2024",
        "650,-340 Gesamt Kosten: ",
        "700,-340 20 €",
        "650,-380 Stand: ",
        "700,-380 12.12.2026",
        "50,-460 Pos",
        "150,-460 BSI",
        "250,-460 Maßnahme",
        "250,-500 Person",
        "1150,-500 Kosten",
        "1320,-500 Datum",
        "1530,-500 Priorität",
        "1700,-500 Umsetzung",
        "50,-550 1",
        "110,-550  ",
        "250,-550 SYS.1.1 Server",
        "250,-590 Meier",
        "1250,-590 20",
        "1450,-590 ",
        "1290,-590 05.01.2024",
        "1530,-590 hoch",
        "1700,-590 nein",
        "50,-650 2",
        "110,-650 SYS.1.1.A1",
        "250,-650 Zugang",
        "250,-690 Meier",
        "1250,-690 20",
        "1450,-690 ",
        "1290,-690 05.01.2024",
        "1530,-690 hoch",
        "1700,-690 nein",
        "1000,-2770 - 1 -",
        "1600,-2770 letzte_Seite",
    };
    EXPECT_EQ(leinwand.texte(), erwartet);
    const QStringList& p = leinwand.protokoll();
    EXPECT_EQ(p.first(), "begin Projektplan portrait");
    EXPECT_EQ(p.last(), "end");
    EXPECT_EQ(mitPraefix(p, "fill "), QStringList({"fill 50,-459 1950,-535 D8D8D8"}));
    EXPECT_EQ(mitPraefix(p, "line "), QStringList({"line 50,-630 1850,-630 1", "line 50,-730 1850,-730 1",
                                                   "line 50,-2760 1850,-2760 3"}));
    // The module title stands on grey, the cost right-aligned, everything else of a row on white.
    EXPECT_TRUE(p.contains("text 250,-550 L Arial 40 regular D8D8D8 'SYS.1.1 Server'"));
    EXPECT_TRUE(p.contains("text 250,-650 L Arial 40 regular FFFFFF 'Zugang'"));
    EXPECT_TRUE(p.contains("text 1250,-590 R Arial 40 regular FFFFFF '20'"));
    EXPECT_TRUE(p.contains("text 650,-100 R Arial 35 bold FFFFFF 'Anwender:'"));
    EXPECT_TRUE(p.contains("text 50,-460 L Arial 33 bold D8D8D8 'Pos'"));
}

TEST(PlanDruck, EmptyUserInformationAndTitleOnlyGridGiveOnePage)
{
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, daten({}, {}));
    EXPECT_EQ(leinwand.seiten(), 1);
    EXPECT_TRUE(leinwand.texte().contains("650,-140 Projektplan: "));
    EXPECT_EQ(mitPraefix(leinwand.protokoll(), "fill "), QStringList({"fill 50,-419 1950,-495 D8D8D8"}));
}

TEST(PlanDruck, LineFeedBelow270MillimetresBreaksThePageWithFootersAndBand)
{
    QList<QStringList> zeilen;
    for (int i = 1; i <= 23; ++i)
        zeilen << zeile(QString::number(i), "A", "x");
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, daten({}, zeilen));
    EXPECT_EQ(leinwand.seiten(), 2);
    const QStringList texte = leinwand.texte();
    const qsizetype umbruch = texte.indexOf("page");
    // The 23rd row begins 271 mm down and still prints both lines on page 1.
    EXPECT_EQ(texte.mid(umbruch - 3, 3),
              QStringList({"1700,-2750 nein", "1000,-2770 - 1 -", "1600,-2770 weiter mit Seite  2"}));
    EXPECT_EQ(texte.mid(umbruch + 1, 2), QStringList({"50,-50 Pos", "150,-50 BSI"}));
    EXPECT_EQ(texte.mid(texte.size() - 2), QStringList({"1000,-2770 - 2 -", "1600,-2770 letzte_Seite"}));
    // Its rule goes below the band of the new page; only the last page has the footer rule.
    const QStringList p = leinwand.protokoll();
    const QStringList linienDanach = mitPraefix(p.mid(p.indexOf("page")), "line ");
    EXPECT_EQ(linienDanach, QStringList({"line 50,-190 1850,-190 1", "line 50,-2760 1850,-2760 3"}));
    EXPECT_EQ(mitPraefix(p, "line 50,-2760").size(), 1);
}

TEST(PlanDruck, NotesPrintTheirLinesEmptyOnesIncludedAndRefusedKeysPrintNothing)
{
    QTemporaryDir ordner;
    const QString memos = ordner.path() + "/Projekt/Memos/";
    QDir().mkpath(memos);
    platform::writeTextFile(memos + "A45000001", {"erste", "", "dritte"});
    platform::writeTextFile(ordner.path() + "/Projekt/geheim", {"nicht drucken"});
    PlanDruckDaten d =
        daten({}, {zeile("1", "A", "mit Notiz", "A45000001"), zeile("2", "B", "fremd", "../geheim"),
                   zeile("3", "C", "ohne Datei", "A45000002")});
    d.mitNotizen = true;
    d.Alle_Memos_Verz = memos;
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, d);
    const QStringList notizen = mitPraefix(leinwand.texte(), "250,");
    EXPECT_EQ(notizen,
              QStringList({"250,-420 Maßnahme", "250,-460 Person", "250,-510 mit Notiz", "250,-550 Meier",
                           "250,-590 erste", "250,-630 ", "250,-670 dritte", "250,-750 fremd",
                           "250,-790 Meier", "250,-870 ohne Datei", "250,-910 Meier"}));
    EXPECT_EQ(mitPraefix(leinwand.protokoll(), "line 50,-"),
              QStringList({"line 50,-730 1850,-730 1", "line 50,-850 1850,-850 1", "line 50,-970 1850,-970 1",
                           "line 50,-2760 1850,-2760 3"}));
}

// A canvas whose printer fails on the second page.
class BrechendeLeinwand : public platform::AufzeichnungsLeinwand
{
public:
    void newPage() override { throw platform::Error("Drucker offline"); }
};

TEST(PlanDruck, FailureHalfWayAbortsTheJobAndANewJobStartsNormally)
{
    QList<QStringList> zeilen;
    for (int i = 1; i <= 30; ++i)
        zeilen << zeile(QString::number(i), "A", "x");
    BrechendeLeinwand leinwand;
    EXPECT_THROW(Drucke_Haupt_Details_INI(leinwand, daten({}, zeilen)), platform::Error);
    EXPECT_EQ(leinwand.protokoll().last(), "abort");
    EXPECT_FALSE(leinwand.protokoll().contains("end"));

    platform::AufzeichnungsLeinwand neu;
    Drucke_Haupt_Details_INI(neu, daten({}, zeilen.mid(0, 2)));
    EXPECT_EQ(neu.protokoll().last(), "end");
}

} // namespace
