/*
 * Checks the editors laid over cells of the general plan: the person, priority and status lists
 * and the date picker. The lists must be wide enough for every entry, the date must stay whole
 * after typing, the entry under the mouse must be readable and stand out, and the person and
 * status lists must keep a cream face. The fixture pins today's date and adds a long person name
 * before loading. The colour checks grab widget pixels and compare them with a luminance-based
 * contrast ratio.
 */
#include "gui/plan/Projektplan.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Label.h"
#include "support/Benutzer.h"
#include "support/OffenesProjekt.h"

#include <QAbstractItemView>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The face colour the person and status lists are expected to keep.
const QColor cremefarbe(0xFF, 0xFB, 0xF0);

// Linearises each sRGB channel and weights the results, giving 0 for black and 1 for white.
double helligkeit(const QColor& c)
{
    // The low branch is linear; above it a power curve applies, so 0.5 becomes about 0.214.
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double kontrast(const QColor& a, const QColor& b)
{
    const double ha = helligkeit(a);
    const double hb = helligkeit(b);
    // The 0.05 on both sides keeps black from dividing by zero: black on white gives 1.05 / 0.05.
    return (std::max(ha, hb) + 0.05) / (std::min(ha, hb) + 0.05);
}

// The general plan of a project "Rathaus" in a shown main window; row 2 holds a date and a
// priority. A person with a long name is in the person list. Today is pinned to 15.03.2026.
class UeberlagerungTest : public OffenesProjekt
{
protected:
    UeberlagerungTest()
        : OffenesProjekt(
              {.dateien = {"zellen/Allgemeinplan"}, .uhr = QDateTime(QDate(2026, 3, 15), QTime(12, 0))})
    {
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        // Added before the plan loads, so the long name takes part in the width checks.
        fenster.PersonenCombo->addItems({"Meier", "Maximiliane Müller-Lüdenscheidt"});
        benutzer::klicken(fenster.Allgemein_laden);
    }

    // The width the closed list has for its text.
    static int textbreite(QComboBox* liste)
    {
        // The edit field's rectangle excludes the arrow and the frame, so it is the room left for
        // text.
        QStyleOptionComboBox option;
        option.initFrom(liste);
        return liste->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste)
            .width();
    }
};

TEST_F(UeberlagerungTest, EveryEntryOfAListLaidOverACellShowsWhole)
{
    const std::pair<platform::ComboBox*, int> listen[] = {
        {fenster.PersonenCombo, 3}, {fenster.PrioCombo, 7}, {fenster.StatusCombo, 8}};
    for (const auto& [liste, col] : listen) {
        SCOPED_TRACE(liste->objectName().toStdString());
        zelleBetreten(col, 2);
        ASSERT_TRUE(liste->isVisible());
        // The overlay may be wider than the cell, but never narrower than the list wants.
        EXPECT_GE(liste->width(), liste->sizeHint().width());
        for (int i = 0; i < liste->count(); ++i) {
            EXPECT_LE(liste->fontMetrics().horizontalAdvance(liste->itemText(i)), textbreite(liste))
                << liste->itemText(i).toStdString();
        }
    }
}

TEST_F(UeberlagerungTest, DatePickerShowsTheWholeDateAlsoAfterTyping)
{
    zelleBetreten(6, 2);
    platform::DatePicker* picker = fenster.DateTimePicker1;
    ASSERT_TRUE(picker->isVisible());
    EXPECT_GE(picker->width(), picker->sizeHint().width());
    EXPECT_GE(picker->width(), picker->minimumSizeHint().width());

    QLineEdit* feld = picker->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    const auto passt = [&] {
        return feld->fontMetrics().horizontalAdvance(feld->text()) <= feld->contentsRect().width();
    };
    EXPECT_TRUE(passt()) << feld->text().toStdString();

    // Each part is typed over its own selected section.
    const std::pair<QDateTimeEdit::Section, const char*> eingaben[] = {{QDateTimeEdit::DaySection, "12"},
                                                                       {QDateTimeEdit::MonthSection, "03"},
                                                                       {QDateTimeEdit::YearSection, "2027"}};
    for (const auto& [teil, ziffern] : eingaben) {
        picker->setSelectedSection(teil);
        QTest::keyClicks(picker, ziffern);
    }
    EXPECT_EQ(feld->text(), "12.03.2027");
    EXPECT_TRUE(passt()) << feld->text().toStdString();
}

TEST_F(UeberlagerungTest, EntryUnderTheMouseInAnOpenListIsReadable)
{
    const std::pair<platform::ComboBox*, int> listen[] = {
        {fenster.PersonenCombo, 3}, {fenster.PrioCombo, 7}, {fenster.StatusCombo, 8}};
    for (const auto& [liste, col] : listen) {
        SCOPED_TRACE(liste->objectName().toStdString());
        zelleBetreten(col, 2);
        liste->showPopup();
        QAbstractItemView* ansicht = liste->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ansicht->isVisible(); }));
        // Entry 1 is the second one, so entry 0 is left unhighlighted for comparison.
        const QModelIndex eintrag = ansicht->model()->index(1, 0);
        // Clipped to the viewport so that only visible pixels are scanned.
        const QRect zeile = ansicht->visualRect(eintrag).intersected(ansicht->viewport()->rect());
        QTest::mouseMove(ansicht->viewport(), zeile.center());
        // Setting the current index makes the highlight certain even if the mouse move alone does
        // not trigger it.
        ansicht->setCurrentIndex(eintrag);

        const QImage bild = ansicht->viewport()->grab().toImage();
        // The row's background right of its text, and the ink that differs most from it.
        const QColor grund = bild.pixelColor(zeile.right() - 2, zeile.center().y());
        // Starts at 1, the lowest ratio possible, so the maximum is never below it.
        double staerkste = 1.0;
        for (int y = zeile.top(); y <= zeile.bottom(); ++y) {
            for (int x = zeile.left(); x <= zeile.right(); ++x)
                staerkste = std::max(staerkste, kontrast(bild.pixelColor(x, y), grund));
        }
        EXPECT_GE(staerkste, 4.5) << "text on the highlighted entry";
        // Compares the same x on entry 0, which is not highlighted.
        const QColor andereZeile = bild.pixelColor(
            zeile.right() - 2, ansicht->visualRect(ansicht->model()->index(0, 0)).center().y());
        EXPECT_GE(kontrast(grund, andereZeile), 1.5) << "the highlight stands out from the list";
        liste->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ansicht->isVisible(); }));
    }
}

TEST_F(UeberlagerungTest, PersonAndStatusListsKeepTheirCreamFace)
{
    const struct
    {
        platform::ComboBox* liste;
        int col;
        bool creme;
    } faelle[] = {
        {fenster.PersonenCombo, 3, true}, {fenster.StatusCombo, 8, true}, {fenster.PrioCombo, 7, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.liste->objectName().toStdString());
        zelleBetreten(fall.col, 2);
        const QImage bild = fall.liste->grab().toImage();
        // Sampled a third of the way in, well away from the arrow on the right.
        const QColor flaeche = bild.pixelColor(bild.width() / 3, bild.height() / 2);
        // Every channel must lie within 12 of cream and blue must be below red, so a near-white
        // grey such as (250, 250, 250) fails because its blue equals its red.
        const bool cremig = std::abs(flaeche.red() - cremefarbe.red()) <= 12 &&
                            std::abs(flaeche.green() - cremefarbe.green()) <= 12 &&
                            std::abs(flaeche.blue() - cremefarbe.blue()) <= 12 &&
                            flaeche.blue() < flaeche.red();
        EXPECT_EQ(cremig, fall.creme) << flaeche.name().toStdString();
    }
}

} // namespace
