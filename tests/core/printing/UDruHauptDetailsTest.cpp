/*
 * Tests the plan print job Drucke_Haupt_Details_INI end to end on a recording canvas. The helpers
 * build PlanDruckDaten with 14-cell rows, run the job, and read back either the canvas's text list
 * ("x,y text" entries with "page" between pages) or its protocol of begin, text, fill, line, page,
 * end and abort entries. Coordinates are tenths of a millimetre, with y negative downwards. The
 * checks cover the heading block, the column band, two-line rows, wrapping, notes read from files,
 * page breaks above the footer texts at -2770, and the abort on a failing page; aufDemBlatt and
 * tiefsteZeile assert bounds that hold for any layout.
 */
#include "core/printing/UDruHauptDetails.h"

#include "core/printing/Plansatz.h"

#include "platform/Error.h"
#include "platform/TextFile.h"
#include "support/AufzeichnungsLeinwand.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A measure row with fixed second-line values. Index 6 is the shown date, 7 the priority, 8 the
// state, 10 the date key, and 13 the note key, empty unless given.
QStringList zeile(const QString& pos, const QString& bsi, const QString& text, const QString& schluessel = {})
{
    return {pos,    bsi,    text, "Meier",    "20", "", "05.01.2024",
            "hoch", "nein", "",   "20240105", "",   "", schluessel};
}

PlanDruckDaten daten(const QStringList& anwender, const QList<QStringList>& zeilen)
{
    // Fixed project fields so that tests vary only the user lines and rows; mitNotizen and
    // Alle_Memos_Verz keep their defaults unless a test sets them.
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
    // Keeps the input order, so expectations built on it also check the print order.
    QStringList treffer;
    for (const QString& e : eintraege) {
        if (e.startsWith(praefix))
            treffer << e;
    }
    return treffer;
}

// The lowest line any text but the footers begins on, in 0.1 mm: a 4 mm line that begins
// below -2730 reaches the footer texts at -2770.
int tiefsteZeile(const platform::AufzeichnungsLeinwand& leinwand)
{
    // Starts at 0, so a canvas without texts gives 0; "page" entries and footer texts are skipped.
    int tiefste = 0;
    for (const QString& text : leinwand.texte()) {
        const QString ort = text.section(u' ', 0, 0);
        const int y = ort.section(u',', 1, 1).toInt();
        if (text != QLatin1String("page") && y != -2770)
            tiefste = std::min(tiefste, y);
    }
    return tiefste;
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
        // "SYS.1.1.A1" takes 20 mm, more than the 14 mm up to the title: every title of the job
        // begins 2 mm after it.
        "330,-550 SYS.1.1 Server",
        "250,-590 Meier",
        "1250,-590 20",
        "1450,-590 ",
        "1290,-590 05.01.2024",
        "1530,-590 hoch",
        "1700,-590 nein",
        "50,-650 2",
        "110,-650 SYS.1.1.A1",
        "330,-650 Zugang",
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
    // One grey fill lies behind the two band lines, from just above "Pos" at -459 to -535.
    EXPECT_EQ(mitPraefix(p, "fill "), QStringList({"fill 50,-459 1950,-535 D8D8D8"}));
    // Each row gets a rule of width 1 below its second line, and the last page gets the footer
    // rule of width 3 at -2760.
    EXPECT_EQ(mitPraefix(p, "line "), QStringList({"line 50,-630 1850,-630 1", "line 50,-730 1850,-730 1",
                                                   "line 50,-2760 1850,-2760 3"}));
    // The module title stands on grey, the cost right-aligned, everything else of a row on white.
    EXPECT_TRUE(p.contains("text 330,-550 L Arial 40 regular D8D8D8 'SYS.1.1 Server'"));
    EXPECT_TRUE(p.contains("text 330,-650 L Arial 40 regular FFFFFF 'Zugang'"));
    EXPECT_TRUE(p.contains("text 1250,-590 R Arial 40 regular FFFFFF '20'"));
    EXPECT_TRUE(p.contains("text 650,-100 R Arial 35 bold FFFFFF 'Anwender:'"));
    EXPECT_TRUE(p.contains("text 50,-460 L Arial 33 bold D8D8D8 'Pos'"));
}

TEST(PlanDruck, EmptyUserInformationAndTitleOnlyGridGiveOnePage)
{
    platform::AufzeichnungsLeinwand leinwand;
    // Without user lines the block ends 4 mm higher: the project line stands at -140 instead of
    // -180 and the band fill begins at -419 instead of -459.
    Drucke_Haupt_Details_INI(leinwand, daten({}, {}));
    EXPECT_EQ(leinwand.seiten(), 1);
    EXPECT_TRUE(leinwand.texte().contains("650,-140 Projektplan: "));
    EXPECT_EQ(mitPraefix(leinwand.protokoll(), "fill "), QStringList({"fill 50,-419 1950,-495 D8D8D8"}));
}

TEST(PlanDruck, PageBreaksBeforeARowThatWouldReachTheFooterAndAfterALineBelow270Millimetres)
{
    // The moved row on page 2 begins at -190, below the repeated band.
    const QStringList zeile23 = {"50,-190 23",           "110,-190 A",     "250,-190 x",
                                 "250,-230 Meier",       "1250,-230 20",   "1450,-230 ",
                                 "1290,-230 05.01.2024", "1530,-230 hoch", "1700,-230 nein"};
    const QStringList letzteSeite = {"1000,-2770 - 2 -", "1600,-2770 letzte_Seite"};
    const struct
    {
        const char* fall;
        int anwender;
        bool mitNotizen;
        int zeilen;
        QString letzterTextSeite1;
        QStringList seite2NachDemBand;
        QString regelSeite2;
    } faelle[] = {
        {"the 23rd row begins 271 mm down: its second line would reach the footer", 0, false, 23,
         "1700,-2650 nein", zeile23 + letzteSeite, "line 50,-270 1850,-270 1"},
        {"with notes the 19th row begins 271 mm down and goes whole onto the next page", 1, true, 19,
         "1700,-2630 nein",
         QStringList({"50,-190 19", "110,-190 A", "250,-190 x", "250,-230 Meier", "1250,-230 20",
                      "1450,-230 ", "1290,-230 05.01.2024", "1530,-230 hoch", "1700,-230 nein"}) +
             letzteSeite,
         "line 50,-290 1850,-290 1"},
        {"the 22nd row begins 269 mm down and still fits; the line feed after it breaks the page", 2, false,
         22, "1700,-2730 nein", letzteSeite, "line 50,-190 1850,-190 1"},
    };
    // Each case pads the heading with user lines, or turns notes on, so that a row falls just
    // before the footer; the break must come before the whole row, never between its two lines.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QStringList anwender;
        for (int i = 1; i <= f.anwender; ++i)
            anwender << QStringLiteral("Zeile %1").arg(i);
        QList<QStringList> zeilen;
        for (int i = 1; i <= f.zeilen; ++i)
            zeilen << zeile(QString::number(i), "A", "x");
        PlanDruckDaten d = daten(anwender, zeilen);
        d.mitNotizen = f.mitNotizen;
        platform::AufzeichnungsLeinwand leinwand;
        Drucke_Haupt_Details_INI(leinwand, d);
        EXPECT_EQ(leinwand.seiten(), 2);
        const QStringList texte = leinwand.texte();
        const qsizetype umbruch = texte.indexOf("page");
        // Page 1 ends with its last row text and then the footer texts, which read "weiter mit
        // Seite  2" with two blanks; the last page reads "letzte_Seite".
        EXPECT_EQ(texte.mid(umbruch - 3, 3),
                  QStringList({f.letzterTextSeite1, "1000,-2770 - 1 -", "1600,-2770 weiter mit Seite  2"}));
        // The band 5 mm down on the new page, then what goes on there from 19 mm down.
        EXPECT_EQ(texte.mid(umbruch + 1, 2), QStringList({"50,-50 Pos", "150,-50 BSI"}));
        // umbruch + 9 skips "page" and the band's eight titles, Pos through Umsetzung.
        EXPECT_EQ(texte.mid(umbruch + 9), f.seite2NachDemBand);
        // Only the last page has the footer rule.
        const QStringList p = leinwand.protokoll();
        // From the first page break on there is one row rule and the footer rule; since the whole
        // protocol holds the footer rule only once, page 1 has none.
        EXPECT_EQ(mitPraefix(p.mid(p.indexOf("page")), "line "),
                  QStringList({f.regelSeite2, "line 50,-2760 1850,-2760 3"}));
        EXPECT_EQ(mitPraefix(p, "line 50,-2760").size(), 1);
        EXPECT_GE(tiefsteZeile(leinwand), -2730);
    }
}

TEST(PlanDruck, NotesPrintTheirLinesEmptyOnesIncludedAndRefusedKeysPrintNothing)
{
    // The note key of a row names a file under Alle_Memos_Verz. Note lines print in the title
    // column 4 mm apart, and the row's rule drops below them.
    QTemporaryDir ordner;
    const QString memos = ordner.path() + "/Projekt/Memos/";
    QDir().mkpath(memos);
    platform::writeTextFile(memos + "A45000001", {"erste", "", "dritte"});
    // This file lies outside the Memos folder and could be reached only through the key
    // "../geheim", which must print nothing.
    platform::writeTextFile(ordner.path() + "/Projekt/geheim", {"nicht drucken"});
    PlanDruckDaten d =
        daten({}, {zeile("1", "A", "mit Notiz", "A45000001"), zeile("2", "B", "fremd", "../geheim"),
                   zeile("3", "C", "ohne Datei", "A45000002")});
    d.mitNotizen = true;
    d.Alle_Memos_Verz = memos;
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, d);
    const QStringList notizen = mitPraefix(leinwand.texte(), "250,");
    // Only row 1 has note lines. Rows 2 and 3 take the usual 12 mm from first line to rule, as
    // their rules at -850 and -970 show, so neither the refused key nor the missing file adds a
    // line.
    EXPECT_EQ(notizen,
              QStringList({"250,-420 Maßnahme", "250,-460 Person", "250,-510 mit Notiz", "250,-550 Meier",
                           "250,-590 erste", "250,-630 ", "250,-670 dritte", "250,-750 fremd",
                           "250,-790 Meier", "250,-870 ohne Datei", "250,-910 Meier"}));
    EXPECT_EQ(mitPraefix(leinwand.protokoll(), "line 50,-"),
              QStringList({"line 50,-730 1850,-730 1", "line 50,-850 1850,-850 1", "line 50,-970 1850,-970 1",
                           "line 50,-2760 1850,-2760 3"}));
}

// The texts that begin on line y (0.1 mm), "x,y text" each.
QStringList aufZeile(const QStringList& texte, int y)
{
    QStringList treffer;
    for (const QString& text : texte) {
        // Compares the y field as text, so only texts beginning exactly on that line match.
        if (text.section(u' ', 0, 0).section(u',', 1, 1) == QString::number(y))
            treffer << text;
    }
    return treffer;
}

TEST(PlanDruck, LongPositionsAndIdentifiersMoveTheColumnsAfterThemForEveryRowOfTheJob)
{
    platform::AufzeichnungsLeinwand leinwand;
    // "100" and "CON.1.A10" are the widest position and identifier of the job, so for every row
    // the identifier begins at 50 + 60 + 20 = 130 and the title at 130 + 180 + 20 = 330, short
    // rows included.
    Drucke_Haupt_Details_INI(
        leinwand, daten({}, {zeile("1", " ", "CON.1 Kryptokonzept"), zeile("99", "CON.1.A1", "Auswahl"),
                             zeile("100", "CON.1.A10", "Erstellung")}));
    const QStringList texte = leinwand.texte();
    // "100" takes 6 mm and "CON.1.A10" 18 mm; each keeps 2 mm to the text after it.
    EXPECT_EQ(aufZeile(texte, -510),
              QStringList({"50,-510 1", "130,-510  ", "330,-510 CON.1 Kryptokonzept"}));
    EXPECT_EQ(aufZeile(texte, -610), QStringList({"50,-610 99", "130,-610 CON.1.A1", "330,-610 Auswahl"}));
    EXPECT_EQ(aufZeile(texte, -710),
              QStringList({"50,-710 100", "130,-710 CON.1.A10", "330,-710 Erstellung"}));
    // The second lines and the band keep their places.
    EXPECT_EQ(aufZeile(texte, -750),
              QStringList({"250,-750 Meier", "1250,-750 20", "1450,-750 ", "1290,-750 05.01.2024",
                           "1530,-750 hoch", "1700,-750 nein"}));
    EXPECT_EQ(aufZeile(texte, -420), QStringList({"50,-420 Pos", "150,-420 BSI", "250,-420 Maßnahme"}));
}

TEST(PlanDruck, LongTitlesAndStatesWrapOntoLinesOf4MillimetresAndTheRowGrowsByThem)
{
    const QString titel =
        "Festlegung von Kriterien für die Auswahl von Hard- oder Software mit kryptografischen Funktionen";
    QStringList inBearbeitung = zeile("2", "A", titel);
    inBearbeitung[8] = "in Bearbeitung";
    inBearbeitung[7] = "sehr hoch";
    platform::AufzeichnungsLeinwand leinwand;
    // The row's rule follows its lowest text. Row 2 has two title lines at -650 and -690, its
    // second line at -730, the wrapped priority and state at -770, and its rule at -810, so row 3
    // begins at -830.
    Drucke_Haupt_Details_INI(leinwand,
                             daten({}, {zeile("1", " ", titel), inBearbeitung, zeile("3", "B", "kurz")}));
    const QStringList texte = leinwand.texte();
    const QString ersteZeile = "Festlegung von Kriterien für die Auswahl von Hard- oder Software mit";
    // The chapter's title goes on below itself, on grey as well; then the second line.
    const QStringList& p = leinwand.protokoll();
    // Both lines of the chapter's wrapped title keep the grey brush D8D8D8.
    EXPECT_TRUE(p.contains("text 250,-510 L Arial 40 regular D8D8D8 '" + ersteZeile + "'"));
    EXPECT_TRUE(p.contains("text 250,-550 L Arial 40 regular D8D8D8 'kryptografischen Funktionen'"));
    EXPECT_EQ(aufZeile(texte, -590).value(0), "250,-590 Meier");
    // The measure: its title on two lines, its priority and state on two lines under the second line.
    EXPECT_EQ(aufZeile(texte, -650), QStringList({"50,-650 2", "110,-650 A", "250,-650 " + ersteZeile}));
    EXPECT_EQ(aufZeile(texte, -690), QStringList({"250,-690 kryptografischen Funktionen"}));
    EXPECT_EQ(aufZeile(texte, -730), QStringList({"250,-730 Meier", "1250,-730 20", "1450,-730 ",
                                                  "1290,-730 05.01.2024", "1530,-730 sehr", "1700,-730 in"}));
    EXPECT_EQ(aufZeile(texte, -770), QStringList({"1530,-770 hoch", "1700,-770 Bearbeitung"}));
    EXPECT_EQ(aufZeile(texte, -830), QStringList({"50,-830 3", "110,-830 B", "250,-830 kurz"}));
    EXPECT_EQ(mitPraefix(leinwand.protokoll(), "line 50,-"),
              QStringList({"line 50,-630 1850,-630 1", "line 50,-810 1850,-810 1", "line 50,-910 1850,-910 1",
                           "line 50,-2760 1850,-2760 3"}));
}

TEST(PlanDruck, LongNoteLinesWrapAndEveryPieceTakesItsLineFeed)
{
    QTemporaryDir ordner;
    const QString memos = ordner.path() + "/Memos/";
    QDir().mkpath(memos);
    platform::writeTextFile(
        memos + "A45000001",
        {"Die Leitung hat dem Konzept am 3. März zugestimmt, die Umsetzung beginnt im April "
         "mit der Schulung aller Beschäftigten.",
         "kurz"});
    PlanDruckDaten d = daten({}, {zeile("1", "A", "mit Notiz", "A45000001"), zeile("2", "B", "danach")});
    d.mitNotizen = true;
    d.Alle_Memos_Verz = memos;
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(leinwand, d);
    // The note's long first line wraps at a blank, and each piece takes 4 mm, so "kurz" comes at
    // -670 and the next row moves down to -750.
    EXPECT_EQ(
        mitPraefix(leinwand.texte(), "250,"),
        QStringList({"250,-420 Maßnahme", "250,-460 Person", "250,-510 mit Notiz", "250,-550 Meier",
                     "250,-590 Die Leitung hat dem Konzept am 3. März zugestimmt, die Umsetzung beginnt im",
                     "250,-630 April mit der Schulung aller Beschäftigten.", "250,-670 kurz",
                     "250,-750 danach", "250,-790 Meier"}));
}

TEST(PlanDruck, LongUserInformationBreaksThePageInsideTheHeadingBlockAndEveryLineIsPrinted)
{
    const struct
    {
        int anwender;
        QString ersterTextSeite2;
    } faelle[] = {
        // The heading block ends 254 mm down: a row would not fit below the band, so both go on.
        {55, "50,-50 Pos"},
        // The last line of the user information 270 mm down; the project's name begins page 2.
        {66, "650,-100 Projektplan: "},
        // The 67th line would begin 274 mm down.
        {70, "700,-100 Zeile 67"},
    };
    // Every user line must print exactly once, on either page, and in order.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anwender);
        QStringList anwender;
        QStringList erwartet;
        for (int i = 1; i <= f.anwender; ++i) {
            anwender << QStringLiteral("Zeile %1").arg(i);
            erwartet << anwender.last();
        }
        platform::AufzeichnungsLeinwand leinwand;
        Drucke_Haupt_Details_INI(leinwand, daten(anwender, {zeile("1", "A", "x")}));
        const QStringList texte = leinwand.texte();
        QStringList gedruckt;
        for (const QString& text : texte) {
            // Only the user lines contain " Zeile " between blanks; section(' ', 1) drops the
            // coordinate.
            if (text.contains(" Zeile "))
                gedruckt << text.section(u' ', 1);
        }
        EXPECT_EQ(gedruckt, erwartet);
        EXPECT_EQ(leinwand.seiten(), 2);
        const qsizetype umbruch = texte.indexOf("page");
        EXPECT_EQ(texte.mid(umbruch - 2, 3),
                  QStringList({"1000,-2770 - 1 -", "1600,-2770 weiter mit Seite  2", "page"}));
        EXPECT_EQ(texte.value(umbruch + 1), f.ersterTextSeite2);
        const QStringList seite2 = texte.mid(umbruch);
        // One " nein" on page 2 means the single row prints there, and only once.
        EXPECT_EQ(
            std::count_if(seite2.begin(), seite2.end(), [](const QString& t) { return t.endsWith(" nein"); }),
            1)
            << "the row follows on page 2";
        EXPECT_GE(tiefsteZeile(leinwand), -2730);
    }
}

// A text as the canvas recorded it.
struct Gedruckt
{
    // Fields parsed from one protocol "text" entry; schrift keeps the four font words.
    int seite = 1;
    int x = 0;
    int y = 0;
    bool rechts = false;
    QString schrift; // "Arial 40 regular FFFFFF"
    QString text;

    // The width counts a fixed zeichenbreite per character, so left and right edges can be checked
    // for both left- and right-aligned texts.
    int links() const { return rechts ? x - textbreite() : x; }
    int rechterRand() const { return rechts ? x : x + textbreite(); }
    int textbreite() const { return int(text.size()) * platform::AufzeichnungsLeinwand::zeichenbreite; }
};

QList<Gedruckt> gedruckt(const platform::AufzeichnungsLeinwand& leinwand)
{
    QList<Gedruckt> texte;
    int seite = 1;
    // Counting "page" entries numbers the pages. Splitting on blanks gives the position, the
    // "L"/"R" alignment and the four font words, and the text runs from the first quote to the
    // last character, so quotes and blanks inside it survive.
    for (const QString& eintrag : leinwand.protokoll()) {
        if (eintrag == QLatin1String("page"))
            ++seite;
        if (!eintrag.startsWith(QLatin1String("text ")))
            continue;
        const QStringList teile = eintrag.split(u' ');
        const qsizetype anfang = eintrag.indexOf(u'\'');
        texte.append({seite, teile.at(1).section(u',', 0, 0).toInt(), teile.at(1).section(u',', 1, 1).toInt(),
                      teile.at(2) == QLatin1String("R"), QStringList(teile.mid(3, 4)).join(u' '),
                      eintrag.mid(anfang + 1).chopped(1)});
    }
    return texte;
}

// Every text lies inside the printable width; every text but the footers ends above the footer
// texts; every page ends with its footer, "weiter mit Seite" on all but the last.
void aufDemBlatt(const platform::AufzeichnungsLeinwand& leinwand)
{
    const QList<Gedruckt> texte = gedruckt(leinwand);
    QStringList fuesse;
    for (const Gedruckt& t : texte) {
        SCOPED_TRACE(testing::Message() << "page " << t.seite << " at " << t.x << "," << t.y << ": "
                                        << t.text.left(40).toStdString());
        EXPECT_GE(t.links(), 0);
        // druckbreiteMm is in millimetres; times 10 gives tenths, the unit of x.
        EXPECT_LE(t.rechterRand(), leinwand.druckbreiteMm() * 10);
        // Footer texts stand at y HFuss_text_hoehe; any other text must begin at -2730 or higher,
        // so that a 4 mm line ends by the footer.
        if (t.y == HFuss_text_hoehe) {
            fuesse << QStringLiteral("%1 %2").arg(t.seite).arg(t.text);
        } else {
            EXPECT_GE(t.y, -2730);
        }
    }
    QStringList erwartet;
    for (int seite = 1; seite <= leinwand.seiten(); ++seite) {
        erwartet << QStringLiteral("%1 - %1 -").arg(seite);
        erwartet << (seite < leinwand.seiten()
                         ? QStringLiteral("%1 weiter mit Seite  %2").arg(seite).arg(seite + 1)
                         : QStringLiteral("%1 letzte_Seite").arg(seite));
    }
    EXPECT_EQ(fuesse, erwartet);
}

// A plan row as the plan file gives it back: every empty cell holds a blank.
QStringList geladen(const QString& pos, const QString& bsi, const QString& text, const QString& person,
                    const QString& kosten, const QString& datum, const QString& umsetzung)
{
    // Index 5 holds a blank, 7 the priority "hoch", and 10 the date key.
    return {pos, bsi, text, person, kosten, " ", datum, "hoch", umsetzung, " ", "20261223", " ", " ", " "};
}

TEST(PlanDruck, DatesPrintWholeAndEveryRowTakesItsTenMillimetresInAPlanReadFromItsFile)
{
    const QStringList kosten = {"5", "120", "4500", "99000", "1234567"};
    const QStringList status = {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"};
    QList<QStringList> zeilen = {geladen("1", " ", "SYS.1.1 Allgemeiner Server", " ", " ", " ", " ")};
    // Rows 2 to 60 cycle cost and state together by i % 5, so costs from 1 to 7 digits appear with
    // every state.
    for (int i = 2; i <= 60; ++i)
        zeilen << geladen(QString::number(i), QStringLiteral("SYS.1.1.A%1").arg(i), "Zugang", "Meier",
                          kosten.at(i % 5), "23.12.2026", status.at(i % 5));
    // A printable width of 210 mm leaves every state the room to end inside the band.
    platform::AufzeichnungsLeinwand leinwand(210.0, 297.0, 210);
    Drucke_Haupt_Details_INI(leinwand, daten({}, zeilen));
    aufDemBlatt(leinwand);

    QList<int> zeilenJeSeite(leinwand.seiten(), 0);
    int datumszahl = 0;
    const QList<Gedruckt> texte = gedruckt(leinwand);
    const Gedruckt* vorige = nullptr;
    for (const Gedruckt& t : texte) {
        // Only the non-blank texts at 1290 in a 40-size font count as dates, which skips the
        // chapter row's blank, so the 59 measure rows give 59 dates.
        if (t.x == 1290 && t.schrift.startsWith("Arial 40") && !t.text.trimmed().isEmpty()) {
            EXPECT_EQ(t.text, "23.12.2026");
            ++datumszahl;
        }
        if (t.x != 50 || !t.schrift.startsWith("Arial 40"))
            continue;
        // Each row takes its two lines and its rule: the next row on a page begins 10 mm lower.
        ++zeilenJeSeite[t.seite - 1];
        if (vorige && vorige->seite == t.seite) {
            EXPECT_EQ(t.y, vorige->y - 100) << t.text.toStdString();
        }
        vorige = &t;
    }
    // 22 + 26 + 12 = 60, the chapter row and the 59 measures, each printed once.
    EXPECT_EQ(datumszahl, 59);
    // 22 rows on the first page: the 23rd would begin 271 mm down, and its second line would
    // reach the footer texts. 26 on the next page, from 19 mm down.
    EXPECT_EQ(zeilenJeSeite, QList<int>({22, 26, 12}));
}

TEST(PlanDruck, ATextInTheStatusColourColumnMovesTheColumnsAfterTheDateForEveryRow)
{
    QStringList mitStat = geladen("2", "A2", "Zugang", "Meier", "20", "23.12.2026", "nein");
    mitStat[5] = "x";
    platform::AufzeichnungsLeinwand leinwand;
    // The text in column 5 of one row moves the columns after the date for both rows by 6 mm: 1450
    // to 1510, 1530 to 1590, 1700 to 1760.
    Drucke_Haupt_Details_INI(
        leinwand, daten({}, {geladen("1", "A1", "Zugang", "Meier", "20", "23.12.2026", "nein"), mitStat}));
    const QStringList texte = leinwand.texte();
    // The date takes 20 mm and keeps 2 mm to the text after it: 6 mm more than up to "Stat".
    EXPECT_EQ(aufZeile(texte, -550),
              QStringList({"250,-550 Meier", "1250,-550 20", "1510,-550  ", "1290,-550 23.12.2026",
                           "1590,-550 hoch", "1760,-550 nein"}));
    EXPECT_EQ(aufZeile(texte, -650),
              QStringList({"250,-650 Meier", "1250,-650 20", "1510,-650 x", "1290,-650 23.12.2026",
                           "1590,-650 hoch", "1760,-650 nein"}));
}

// `anzahl` words "Name1 Name2 …".
QString woerter(int anzahl)
{
    QStringList w;
    for (int i = 1; i <= anzahl; ++i)
        w << QStringLiteral("Name%1").arg(i);
    return w.join(u' ');
}

TEST(PlanDruck, OverlongTextsBreakAcrossPagesStayOnTheSheetAboveTheFooterAndPrintWhole)
{
    QString schluessel;
    for (int i = 0; i < 50000; ++i)
        schluessel += QChar(u'a' + i % 26);
    QString kennung;
    for (int i = 0; i < 100; ++i)
        kennung += QChar(u'A' + i % 26);
    QTemporaryDir ordner;
    const QString memos = ordner.path() + "/Memos/";
    QDir().mkpath(memos);
    platform::writeTextFile(memos + "A1", {schluessel});
    const QString name = woerter(1000);

    const struct
    {
        const char* fall;
        QStringList zeile;
        // Where the long text's pieces are printed, in which brush, and what joins them.
        int x;
        QString schrift;
        QString fuge;
        QString text;
        int seiten;
    } faelle[] = {
        {"a server of a 1,000-word name in its chapter row",
         {"1", " ", "SYS.1.1 " + name + "     [Server Allgemein]", " ", " ", " ", " ", " ", " "},
         250,
         "Arial 40 regular D8D8D8",
         " ",
         "SYS.1.1 " + name + "     [Server Allgemein]",
         2},
        {"a person of 1,000 words",
         {"1", "A1", "", name, "20", " ", "23.12.2026", "hoch", "nein"},
         250,
         "Arial 40 regular FFFFFF",
         " ",
         name,
         3},
        {"a note of one 50,000-character word",
         {"1", "A1", "", "", "", "", "", "", "", "", "", "", "", "A1"},
         250,
         "Arial 40 regular FFFFFF",
         "",
         schluessel,
         10},
        {"an identifier of 100 characters",
         {"1", kennung, "Zugang", "Meier", "20", " ", "", "", ""},
         110,
         "Arial 40 regular FFFFFF",
         "",
         kennung,
         1},
    };
    // Each case puts one overlong text in the first row. The pieces must stay on the sheet and
    // above the footer, the page count must match, and rejoined pieces must give back the text.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        PlanDruckDaten d = daten({}, {f.zeile, zeile("2", "A2", "danach")});
        // Only the note case has 14 cells, so notes are on only there.
        d.mitNotizen = f.zeile.size() > 9;
        d.Alle_Memos_Verz = memos;
        platform::AufzeichnungsLeinwand leinwand;
        Drucke_Haupt_Details_INI(leinwand, d);
        aufDemBlatt(leinwand);
        EXPECT_EQ(leinwand.seiten(), f.seiten);
        QStringList teile;
        // Pieces are chosen by column and brush, leaving out the second row's texts and the first
        // row's short person value. The case's fuge joins them: a blank between wrapped words,
        // nothing between pieces of a broken word.
        for (const Gedruckt& t : gedruckt(leinwand)) {
            if (t.x == f.x && t.schrift == f.schrift && !t.text.trimmed().isEmpty() && t.text != "Meier" &&
                t.text != "danach" && t.text != "A2")
                teile << t.text;
        }
        // Blanks where a line breaks are not printed.
        EXPECT_EQ(teile.join(f.fuge).simplified(), f.text.simplified());
    }
}

TEST(PlanDruck, AWideIdentifierLeavesEveryTitleOfTheJobHalfItsLineAndWraps)
{
    QString kennung;
    for (int i = 0; i < 100; ++i)
        kennung += QChar(u'A' + i % 26);
    platform::AufzeichnungsLeinwand leinwand;
    Drucke_Haupt_Details_INI(
        leinwand, daten({}, {zeile("1", kennung, "Geeignete Aufstellung"), zeile("2", "A2", "Zugang")}));
    // 46 characters of 2 mm span 110 to 1030, which leaves 2 mm before the titles at 1050. The
    // remaining 54 characters wrap as 46 and 8, so the identifier takes three lines and row 1's
    // second line drops to -630.
    const QStringList texte = leinwand.texte();
    // The titles begin at 105 mm, half the 160 mm from their column to the rule's end; the
    // identifier takes 46 characters of 2 mm a line up to 2 mm before them.
    EXPECT_EQ(aufZeile(texte, -510),
              QStringList({"50,-510 1", "110,-510 " + kennung.left(46), "1050,-510 Geeignete Aufstellung"}));
    EXPECT_EQ(aufZeile(texte, -550), QStringList({"110,-550 " + kennung.mid(46, 46)}));
    EXPECT_EQ(aufZeile(texte, -590), QStringList({"110,-590 " + kennung.mid(92)}));
    EXPECT_EQ(aufZeile(texte, -630).value(0), "250,-630 Meier");
    EXPECT_EQ(aufZeile(texte, -690), QStringList({"50,-690 2", "110,-690 A2", "1050,-690 Zugang"}));
}

// A canvas whose printer fails on the second page.
class BrechendeLeinwand : public platform::AufzeichnungsLeinwand
{
public:
    // Every page break throws, so the first page break of a job fails.
    void newPage() override { throw platform::Error("Drucker offline"); }
};

TEST(PlanDruck, FailureHalfWayAbortsTheJobAndANewJobStartsNormally)
{
    QList<QStringList> zeilen;
    for (int i = 1; i <= 30; ++i)
        zeilen << zeile(QString::number(i), "A", "x");
    // 30 rows need a second page, so the job throws from newPage. The canvas protocol must end
    // with "abort" and hold no "end", and a new job on a fresh canvas then runs through to "end".
    BrechendeLeinwand leinwand;
    EXPECT_THROW(Drucke_Haupt_Details_INI(leinwand, daten({}, zeilen)), platform::Error);
    EXPECT_EQ(leinwand.protokoll().last(), "abort");
    EXPECT_FALSE(leinwand.protokoll().contains("end"));

    platform::AufzeichnungsLeinwand neu;
    Drucke_Haupt_Details_INI(neu, daten({}, zeilen.mid(0, 2)));
    EXPECT_EQ(neu.protokoll().last(), "end");
}

} // namespace
