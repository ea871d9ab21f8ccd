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
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.position << " " << f.kennung);
        const Zeilenspalten spalten = zeilenspalten(f.position, f.kennung);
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
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(umbrechen(f.text, f.raum, f.grenze, millimeterJeZeichen), f.zeilen);
    }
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
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(gesetzt(zweiteZeileSetzen(f.zellen, raender, wieAufgezeichnet)), f.erwartet);
    }
}

TEST(Plansatz, FirstLineWrapsOnlyTheTitleAndCountsTheLinesOfTheHighestText)
{
    const Raender raender{1850, 1950};
    const QList<Satztext> erste = ersteZeileSetzen(
        "595", "OPS.1.1.2.A29",
        "Festlegung von Kriterien für die Auswahl von Hard- oder Software mit kryptografischen Funktionen",
        zeilenspalten(60, 260), raender, wieAufgezeichnet);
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
