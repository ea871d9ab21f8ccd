#include "core/printing/Plansatz.h"

#include <gtest/gtest.h>

namespace {

using platform::Ausrichtung;

// Every character 1 mm wide: widths read as character counts times 10.
int millimeterJeZeichen(const QString& text)
{
    return int(text.size()) * 10;
}

// The recording canvas's measure: every character 2 mm wide.
int wieAufgezeichnet(const QString& text)
{
    return int(text.size()) * 20;
}

TEST(Plansatz, IdentifierAndTitleMoveRightOnlyForWhatTheWidestPositionOrIdentifierNeeds)
{
    const struct
    {
        int position;
        int kennung;
        int kennungX;
        int massnahmeX;
    } faelle[] = {
        // Both fit their columns with 2 mm to spare: the plan's columns.
        {0, 0, 110, 250},
        {40, 120, 110, 250},
        // One tenth of a millimetre more moves the next columns by a whole millimetre.
        {41, 120, 120, 260},
        {40, 121, 110, 260},
        // A wide position moves the identifier and the title alike.
        {60, 100, 130, 270},
        // A wide identifier moves the title only.
        {40, 240, 110, 370},
        // Both: the title makes room for the identifier where that now begins.
        {60, 240, 130, 390},
        // The title keeps at least half of its 160 mm up to the rule's end: it begins at 105 mm
        // at the latest, whatever the identifier.
        {40, 920, 110, 1050},
        {40, 921, 110, 1050},
        {40, 2000, 110, 1050},
        {60, 2000, 130, 1050},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.position << " " << f.kennung);
        const Zeilenspalten spalten = zeilenspalten(f.position, f.kennung, {1850, 1950});
        EXPECT_EQ(spalten.position, 50);
        EXPECT_EQ(spalten.kennung, f.kennungX);
        EXPECT_EQ(spalten.massnahme, f.massnahmeX);
    }
}

TEST(Plansatz, TextsWrapAtBlanksAndOnlyAWordTooWideForTheLimitIsBroken)
{
    const struct
    {
        QString text;
        int raum;
        int grenze;
        QStringList zeilen;
    } faelle[] = {
        // A text that fits is printed as the grid holds it, blanks and all.
        {"  ab ", 50, 50, {"  ab "}},
        {"aaa bbb", 70, 70, {"aaa bbb"}},
        {"aaa bbb ccc", 70, 70, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 60, 60, {"aaa", "bbb", "ccc"}},
        // Blanks where the line breaks are not printed; blanks inside a line are.
        {"aaa  bbb", 50, 50, {"aaa", "bbb"}},
        {"a  b cccccc", 60, 60, {"a  b", "cccccc"}},
        // A word wider than the room keeps a line of its own while it fits the limit.
        {"in Bearbeitung", 50, 120, {"in", "Bearbeitung"}},
        {"Bearbeitung in", 50, 120, {"Bearbeitung", "in"}},
        // Wider than the limit too: broken between characters, the rest goes on as a word.
        {"abcdefghij", 40, 40, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij cd", 50, 50, {"ab", "abcde", "fghij", "cd"}},
        {"xy abcdefg cd", 50, 50, {"xy", "abcde", "fg cd"}},
        // Only blanks: one empty line.
        {"        ", 30, 30, {""}},
        // No room at all still ends, one character a line.
        {"abc", -10, -10, {"a", "b", "c"}},
        // A pair of surrogates is never broken apart.
        {"😀😀😀", 30, 30, {"😀", "😀", "😀"}},
        {"a😀b", 20, 20, {"a", "😀", "b"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(umbrechen(f.text, f.raum, f.grenze, millimeterJeZeichen), f.zeilen);
    }
}

TEST(Plansatz, ALongWordIsMeasuredPieceByPieceNotAsTheWholeRestForEveryPiece)
{
    qint64 gemessen = 0;
    const Textbreite zaehlend = [&gemessen](const QString& text) {
        gemessen += text.size();
        return millimeterJeZeichen(text);
    };
    QString wort;
    for (int i = 0; i < 50000; ++i)
        wort += QChar(u'a' + i % 26);
    const QStringList zeilen = umbrechen(wort, 900, 1000, zaehlend);
    EXPECT_EQ(zeilen.size(), 500);
    EXPECT_EQ(zeilen.join(QString()), wort);
    // Measuring the rest of the word for every piece broken off would measure about
    // 500 * 50,000 / 2 characters.
    EXPECT_LT(gemessen, 20 * wort.size());
}

// The second line as "x:line|line" per text, in print order.
QStringList gesetzt(const QList<Satztext>& texte)
{
    QStringList ergebnis;
    for (const Satztext& text : texte)
        ergebnis << QStringLiteral("%1%2:%3")
                        .arg(text.ausrichtung == Ausrichtung::Rechts ? "R" : "")
                        .arg(text.x)
                        .arg(text.zeilen.join(u'|'));
    return ergebnis;
}

TEST(Plansatz, SecondLineTextsKeepTheirColumnsAndWrapBeforeTheNextPrintedText)
{
    // The rule ends at 185 mm, the band at 195 mm; every character 2 mm wide.
    const Raender raender{1850, 1950};
    const struct
    {
        const char* fall;
        QStringList zellen;
        QStringList erwartet;
    } faelle[] = {
        {"short texts stay in the plan's columns",
         {"Meier", "20", "", "05.01.2024", "hoch", "nein"},
         {"250:Meier", "R1250:20", "1450:", "1290:05.01.2024", "1530:hoch", "1700:nein"}},
        {"the date may use the empty status colour column",
         {"", "", "", "05.01.2024", "", "erfüllt"},
         {"250:", "R1250:", "1450:", "1290:05.01.2024", "1530:", "1700:erfüllt"}},
        {"a priority that would reach the status wraps",
         {"", "", "", "", "sehr hoch", "nein"},
         {"250:", "R1250:", "1450:", "1290:", "1530:sehr|hoch", "1700:nein"}},
        {"without a status it has the line to the rule",
         {"", "", "", "", "sehr hoch", ""},
         {"250:", "R1250:", "1450:", "1290:", "1530:sehr hoch", "1700:"}},
        {"the status wraps before the rule; its long word runs on into the band",
         {"", "", "", "", "", "in Bearbeitung"},
         {"250:", "R1250:", "1450:", "1290:", "1530:", "1700:in|Bearbeitung"}},
        {"a person wraps before the cost it meets",
         {"Meier Müller Schulze Schmidt Schneider Fischer Weber", "120", "", "", "", ""},
         {"250:Meier Müller Schulze Schmidt Schneider Fischer|Weber", "R1250:120",
          "1450:", "1290:", "1530:", "1700:"}},
        {"a wide cost reaches back over the person's free room",
         {"Meier", "1234567890", "", "05.01.2024", "", "nein"},
         {"250:Meier", "R1250:1234567890", "1450:", "1290:05.01.2024", "1530:", "1700:nein"}},
        {"cells of blanks, as a plan read from its file holds them, are no text: the date has the "
         "room up to the priority",
         {"Meier", "1234567", " ", "23.12.2026", "hoch", "nein"},
         {"250:Meier", "R1250:1234567", "1450: ", "1290:23.12.2026", "1530:hoch", "1700:nein"}},
        {"a blank priority leaves the date the room up to the state",
         {" ", " ", " ", "Mi. 23.12.2026", " ", "nein"},
         {"250: ", "R1250: ", "1450: ", "1290:Mi. 23.12.2026", "1530: ", "1700:nein"}},
        {"the cost is never broken, even where it would reach back past the person's column",
         {"", "1 234 567 890 123 456 789 012 345 678 901 234 567 890", "", "", "", ""},
         {"250:", "R1250:1 234 567 890 123 456 789 012 345 678 901 234 567 890",
          "1450:", "1290:", "1530:", "1700:"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(gesetzt(zweiteZeileSetzen(f.zellen, {}, raender, wieAufgezeichnet)), f.erwartet);
    }
}

// The cells of a second line with some of them replaced.
QStringList mit(QStringList zellen, std::initializer_list<std::pair<int, const char*>> ersetzt)
{
    for (const auto& [spalte, text] : ersetzt)
        zellen[spalte] = QString::fromUtf8(text);
    return zellen;
}

TEST(Plansatz, TheColumnsAfterADateOrAPriorityMoveForEveryRowByWhatTheWidestOneNeedsBeforeTheNextText)
{
    const Raender raender{1850, 1950};
    const QStringList datumUndStatus = {"Meier", "20", " ", "23.12.2026", "hoch", "nein"};
    const QStringList mitStat = mit(datumUndStatus, {{2, "x"}});
    const QStringList ohneDatum = mit(mitStat, {{3, " "}});
    const QStringList langesDatum = mit(datumUndStatus, {{3, "Mittwoch, 23.12.2026"}});
    const QStringList langesDatumAllein = mit(langesDatum, {{4, " "}, {5, " "}});
    const QStringList sehrHoch = mit(datumUndStatus, {{4, "sehr hoch"}});
    const QStringList sehrHochAllein = mit(sehrHoch, {{5, " "}});
    const QStringList breitePrioritaet = mit(datumUndStatus, {{4, "sehr sehr sehr hoch"}, {5, "erfüllt"}});
    const QStringList sehrHochMitStat = mit(mitStat, {{4, "sehr hoch"}});
    const struct
    {
        const char* fall;
        QList<QStringList> zeilen;
        Verschiebung verschiebung;
    } faelle[] = {
        {"every date fits before the priority, every priority before the state",
         {datumUndStatus, datumUndStatus},
         {0, 0}},
        {"a text in the status colour column stands 16 mm right of the date's 20 mm",
         {datumUndStatus, mitStat},
         {60, 0}},
        {"that text without a date beside it moves nothing", {datumUndStatus, ohneDatum}, {0, 0}},
        {"a date with nothing printed right of it moves nothing", {langesDatumAllein}, {0, 0}},
        {"a date wider still moves the columns at most half the state's 25 mm up to the band",
         {langesDatum},
         {120, 0}},
        {"\"sehr hoch\" takes 18 mm of the priority's 17: the state moves by the rest and a gap",
         {datumUndStatus, sehrHoch},
         {0, 30}},
        {"a priority with no state right of it moves nothing", {sehrHochAllein}, {0, 0}},
        {"a wider priority moves the state only as far as the state still ends inside the band",
         {breitePrioritaet},
         {0, 110}},
        {"both moves add up", {sehrHochMitStat}, {60, 30}},
        {"no rows", {}, {0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Verschiebung v = spaltenverschiebung(f.zeilen, raender, wieAufgezeichnet);
        EXPECT_EQ(v.nachDemDatum, f.verschiebung.nachDemDatum);
        EXPECT_EQ(v.nachDerPrioritaet, f.verschiebung.nachDerPrioritaet);
    }
    EXPECT_EQ(gesetzt(zweiteZeileSetzen(mitStat, {60, 0}, raender, wieAufgezeichnet)),
              QStringList({"250:Meier", "R1250:20", "1510:x", "1290:23.12.2026", "1590:hoch", "1760:nein"}));
    EXPECT_EQ(
        gesetzt(zweiteZeileSetzen(sehrHochMitStat, {60, 30}, raender, wieAufgezeichnet)),
        QStringList({"250:Meier", "R1250:20", "1510:x", "1290:23.12.2026", "1590:sehr hoch", "1790:nein"}));
}

TEST(Plansatz, EveryStateEndingInsideTheBandStaysOnOneLine)
{
    // A printable width of 210 mm: the band ends 205 mm in, 35 mm right of the state's column.
    const Raender raender{1950, 2050};
    for (const QString state : {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"}) {
        SCOPED_TRACE(state.toStdString());
        const QList<Satztext> zweite = zweiteZeileSetzen(
            {"Meier", "1234567", " ", "23.12.2026", "hoch", state}, {}, raender, wieAufgezeichnet);
        EXPECT_EQ(zeilenzahl(zweite), 1) << gesetzt(zweite).join(' ').toStdString();
    }
}

TEST(Plansatz, FirstLineWrapsOnlyTheTitleAndCountsTheLinesOfTheHighestText)
{
    const Raender raender{1850, 1950};
    const QList<Satztext> erste = ersteZeileSetzen(
        "595", "OPS.1.1.2.A29",
        "Festlegung von Kriterien für die Auswahl von Hard- oder Software mit kryptografischen Funktionen",
        zeilenspalten(60, 260, raender), raender, wieAufgezeichnet);
    EXPECT_EQ(gesetzt(erste),
              QStringList({"50:595", "130:OPS.1.1.2.A29",
                           "410:Festlegung von Kriterien für die Auswahl von Hard- oder Software mit|"
                           "kryptografischen Funktionen"}));
    EXPECT_EQ(zeilenzahl(erste), 2);
    EXPECT_EQ(zeilenzahl({}), 1);
    EXPECT_EQ(
        zeilenzahl({{250, Ausrichtung::Links, {"a"}}, {1700, Ausrichtung::Links, {"in", "Bearbeitung"}}}), 2);
}

TEST(Plansatz, LinesFitAboveTheFooterWhenTheLowestEndsWhereTheFooterBegins)
{
    const struct
    {
        int POSY;
        int zeilen;
        bool passt;
    } faelle[] = {
        {-273, 1, true}, {-274, 1, false}, {-269, 2, true}, {-270, 2, false},
        {-261, 4, true}, {-262, 4, false}, {-19, 64, true}, {-19, 65, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.POSY << " " << f.zeilen);
        EXPECT_EQ(passtVorDenFuss(f.POSY, f.zeilen), f.passt);
    }
}

} // namespace
