#include "platform/Fonts.h"
#include "platform/DatePicker.h"
#include "support/Schriftbild.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The test program sets the fonts up as the program does at start-up (TestMain).
TEST(Schriften, FamiliesTheWindowsAskForResolveToScalableStandInsInTheAskedSizeAndWeight)
{
    if (!QDir(platform::wineFontFolder()).exists())
        GTEST_SKIP() << "the Wine fonts are not installed";
    const struct
    {
        const char* familie;
        const char* aufgeloest;
    } faelle[] = {
        {"Tahoma", "Tahoma"},
        {"MS Sans Serif", "Tahoma"},
        {"Microsoft Sans Serif", "Tahoma"},
        {"Arial", "Liberation Sans"},
    };
    for (const auto& fall : faelle) {
        for (const int pixel : {11, 13, 16}) {
            for (const bool fett : {false, true}) {
                SCOPED_TRACE(std::string(fall.familie) + " " + std::to_string(pixel) + (fett ? " bold" : ""));
                const QFont schrift = platform::pixelFont(fall.familie, pixel, fett);
                const QFontInfo info(schrift);
                EXPECT_EQ(info.family(), fall.aufgeloest);
                EXPECT_EQ(info.pixelSize(), pixel);
                EXPECT_EQ(info.bold(), fett);
                EXPECT_TRUE(QFontDatabase::isScalable(info.family(), info.styleName()));
            }
        }
    }
    // Bold is a face of its own, wider than the regular one, not the regular one passed off as bold.
    const QString probe = QStringLiteral("Neue Projektbezeichnung");
    EXPECT_GT(QFontMetrics(platform::pixelFont("MS Sans Serif", 13, true)).horizontalAdvance(probe),
              QFontMetrics(platform::pixelFont("MS Sans Serif", 13, false)).horizontalAdvance(probe));
}

// Lines as Windows sets Tahoma: 13 pixels above the baseline and 3 below at 13 pixels, 16 in all,
// so that a control as high as a line shows the dots of "Ä".
TEST(Schriften, TahomaLinesAreAsHighAsOnWindows)
{
    if (!QDir(platform::wineFontFolder()).exists())
        GTEST_SKIP() << "the Wine fonts are not installed";
    const struct
    {
        int pixel;
        int ascent;
        int descent;
    } faelle[] = {{11, 11, 2}, {13, 13, 3}, {16, 16, 3}};
    for (const auto& fall : faelle) {
        for (const bool fett : {false, true}) {
            SCOPED_TRACE(std::to_string(fall.pixel) + (fett ? " bold" : ""));
            const QFontMetrics fm(platform::pixelFont("Tahoma", fall.pixel, fett));
            EXPECT_EQ(fm.ascent(), fall.ascent);
            EXPECT_EQ(fm.descent(), fall.descent);
        }
    }
}

TEST(Schriften, ARowAsHighAsTheFontNeedsShowsItsTallestAndDeepestLetters)
{
    const QFont schriften[] = {platform::pixelFont("Tahoma", 12, true), platform::pixelFont("Tahoma", 13),
                               platform::pixelFont("Arial", 13, true), QApplication::font(),
                               platform::pixelFont("DejaVu Sans", 12)};
    for (const QFont& schrift : schriften) {
        SCOPED_TRACE(QFontInfo(schrift).family().toStdString() + " " +
                     std::to_string(QFontInfo(schrift).pixelSize()));
        const QFontMetrics fm(schrift);
        const int hoehe = platform::rowHeightFor(schrift);
        // A line centred in the row, as lists, grids and labels set it.
        const int grundlinie = (hoehe - fm.height()) / 2 + fm.ascent();
        const auto [oben, unten] = schriftbild::tintenzeilen(schrift);
        EXPECT_GE(grundlinie + oben, 0);
        EXPECT_LT(grundlinie + unten, hoehe);
        EXPECT_LE(hoehe, fm.height() + 4) << "no higher than it needs";
    }
}

TEST(Schriften, AMissingFolderRegistersNothingAndKeepsTheStandIns)
{
    const QStringList vorher = QFontDatabase::families();
    platform::installWindowsFonts(QStringLiteral("/gibt/es/nicht"));
    EXPECT_EQ(QFontDatabase::families(), vorher);
    EXPECT_EQ(QFontInfo(platform::pixelFont("Arial", 13)).family(), "Liberation Sans");
}

TEST(QtTexte, QtsOwnButtonsSpeakGerman)
{
    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(u'&'), "Abbrechen");
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove(u'&'), "Ja");
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::No)->text().remove(u'&'), "Nein");
}

// The test programs run with LANG=C, as a machine without a German locale does.
TEST(Sprache, TheDatePickersCalendarNamesMonthsAndDaysInGermanUnderAnyLanguage)
{
    platform::DatePicker picker;
    picker.setDate(QDate(2026, 12, 7));
    QCalendarWidget* kalender = picker.calendarWidget();
    ASSERT_NE(kalender, nullptr);
    const auto* monat = kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(monat, nullptr);
    EXPECT_EQ(monat->text(), "Dezember");
    const auto* tage = kalender->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(tage, nullptr);
    QStringList kopf;
    for (int spalte = 0; spalte < tage->model()->columnCount(); ++spalte)
        kopf << tage->model()->index(0, spalte).data().toString();
    EXPECT_EQ(kopf, (QStringList{"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."}));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5");
}

} // namespace
