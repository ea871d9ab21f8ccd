/*
 * Tests cell work in the general project plan grid: entering a cell lays a person, priority or
 * status list or a date picker over it, choices and typing write cells, the status colour cell is
 * painted, the cost total follows, and the plan is stored at an area switch. ZellenTest builds on
 * OffenesProjekt, and its SetUp fills the person list and loads the plan, so every test starts
 * from the same fixture rows. Its helpers read painted pixels, map cell rectangles into the
 * overlays' frame, count shown overlays and snapshot the date columns. Tests drive the window
 * through the benutzer helpers and QTest key clicks. They read back grid cells, the changed flag
 * on offen, the total label, the scripted dialog calls and the bytes of the stored plan file.
 */
#include "gui/plan/Projektplan.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Label.h"
#include "platform/StringGrid.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using benutzer::klicken;
using benutzer::offenerEditor;
using benutzer::tippen;
using benutzer::waehlen;

// The exact colours expected in the status colour cell, column 5. gemalteFarbe and the painting
// test compare single pixels against these.
const QColor rot(0xFF, 0x00, 0x00);
const QColor gelb(0xFF, 0xFF, 0x00);
const QColor gruen(0x00, 0xCD, 0x00);
const QColor weiss(0xFF, 0xFF, 0xFF);

// The general plan of a project "Rathaus" opened in a shown main window. Row 2 holds a person,
// a cost of 120, a date, a priority and the status "teilweise"; row 3 holds no person, cost,
// date, priority or status; row 4 holds a date that does not read as one; rows 5, 6 and 8 hold
// dates, rows 7 and 9 none; 40 rows in all, so the grid scrolls. Today is pinned to 15.03.2026.
class ZellenTest : public OffenesProjekt
{
protected:
    // The clock is pinned so that a blank or unreadable date cell offers QDate(2026, 3, 15), which
    // several tests compare against.
    ZellenTest()
        : OffenesProjekt(
              {.dateien = {"zellen/Allgemeinplan"}, .uhr = QDateTime(QDate(2026, 3, 15), QTime(12, 0))})
    {
    }
    void SetUp() override
    {
        // Wrapped so that a failing base SetUp stops here, before the lists and the plan are
        // touched on a half-opened project.
        ASSERT_NO_FATAL_FAILURE(OffenesProjekt::SetUp());
        // Filled before the plan loads; the tests choose "Meier" and "Schulz" by text, so both
        // must be present.
        fenster.PersonenCombo->addItems({"Meier", "Schulz"});
        klicken(fenster.Allgemein_laden);
        // Guards the fixture: if row 2's status is not "teilweise", the expectations of every test
        // below would be off.
        ASSERT_EQ(grid()->cell(8, 2), "teilweise");
    }

    // The stored plan file whose bytes the save tests compare before and after an area switch.
    QString planPfad() const { return projekt + "/Allgemeinplan"; }

    // Each list with its column and the text row 2 of the fixture holds there.
    struct ListeMitText
    {
        platform::ComboBox* liste;
        int col;
        QString text;
    };
    std::vector<ListeMitText> listenMitZelltext() const
    {
        return {{fenster.PersonenCombo, 3, "Meier"},
                {fenster.PrioCombo, 7, "hoch"},
                {fenster.StatusCombo, 8, "teilweise"}};
    }

    // Grabs what the grid actually rendered for the cell and samples its centre. For example, a
    // 60x20 cell is read at (30, 10). This works only while the grid is shown.
    QColor gemalteFarbe(int col, int row) const
    {
        const QImage bild = grid()->grab(grid()->cellRect(col, row)).toImage();
        return bild.pixelColor(bild.width() / 2, bild.height() / 2);
    }

    QRect zelleAufDerSeite(int col, int row) const
    {
        // cellRect is in the grid's own coordinates. Shifting it by the grid's position gives the
        // frame in which the tests compare the overlays' pos() and geometry().
        return grid()->cellRect(col, row).translated(grid()->pos());
    }

    QList<QWidget*> ueberlagerungen() const
    {
        return {fenster.PersonenCombo, fenster.DateTimePicker1, fenster.PrioCombo, fenster.StatusCombo};
    }
    int sichtbareUeberlagerungen() const
    {
        // The tests expect 0 or 1, so two overlays shown at once fail any check against this
        // count.
        int n = 0;
        for (QWidget* w : ueberlagerungen())
            n += w->isVisible();
        return n;
    }

    // Every row's date and date key, as the plan holds them now.
    QStringList alleDaten() const
    {
        QStringList daten;
        // Starts at row 1 because row 0 is the title row. Each entry joins column 6 and column 10,
        // for example "01.02.2026|20260201".
        for (int r = 1; r < grid()->rowCount(); ++r)
            daten << grid()->cell(6, r) + "|" + grid()->cell(10, r);
        return daten;
    }

    // The picker over the current cell has the keyboard.
    bool pickerHatDieTastatur() const
    {
        QWidget* tastatur = QApplication::focusWidget();
        // The focus usually sits in a child of the picker, such as its line edit, hence the
        // isAncestorOf check besides the picker itself.
        return tastatur &&
               (tastatur == fenster.DateTimePicker1 || fenster.DateTimePicker1->isAncestorOf(tastatur));
    }

    // Opens the picker's calendar with a key and picks the day after the one it shows.
    void imKalenderDenNaechstenTagWaehlen(Qt::Key taste, Qt::KeyboardModifiers umschalter)
    {
        // The key goes to whatever has the focus, which the callers have left on the picker; F4 or
        // Alt+Down opens the calendar.
        QTest::keyClick(QApplication::focusWidget(), taste, umschalter);
        QCalendarWidget* kalender = fenster.DateTimePicker1->calendarWidget();
        // The popup appears asynchronously, hence qWaitFor. The ASSERT makes callers wrap this
        // helper in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitFor([&] { return kalender->isVisible(); })) << "the calendar opens";
        // Right moves the calendar's selection one day on, and Return takes it. So 15.03.2026
        // becomes 16.03.2026.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Waits for the popup to close so the cell checks that follow see the written date.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kalender->isVisible(); }));
    }
};

TEST_F(ZellenTest, EnteringACellLaysItsOverlayOverItAndSwitchesEditing)
{
    // One row per column of row 2: which overlay must appear, and whether the grid's own typing
    // editor is switched on. Only the cost (4) and priority (7) columns allow it.
    const struct
    {
        int col;
        QWidget* ueberlagerung;
        bool bearbeitbar;
    } faelle[] = {
        {2, nullptr, false},
        {3, fenster.PersonenCombo, false},
        {4, nullptr, true},
        {5, nullptr, false},
        {6, fenster.DateTimePicker1, false},
        {7, fenster.PrioCombo, true},
        {8, fenster.StatusCombo, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 2);
        EXPECT_EQ(grid()->editingEnabled(), fall.bearbeitbar);
        // Exactly one overlay for a column that has one, and none for columns 2, 4 and 5.
        EXPECT_EQ(sichtbareUeberlagerungen(), fall.ueberlagerung ? 1 : 0);
        if (!fall.ueberlagerung)
            continue;
        EXPECT_TRUE(fall.ueberlagerung->isVisible());
        // It covers the cell and may stand out over the next one to show its whole content.
        const QRect zelle = zelleAufDerSeite(fall.col, 2);
        EXPECT_EQ(fall.ueberlagerung->pos(), zelle.topLeft());
        EXPECT_EQ(fall.ueberlagerung->height(), zelle.height());
        // The width may be larger than the cell's, but the position and height must match it
        // exactly.
        EXPECT_GE(fall.ueberlagerung->width(), zelle.width());
        if (auto* liste = qobject_cast<platform::ComboBox*>(fall.ueberlagerung)) {
            EXPECT_EQ(liste->currentIndex(), -1) << "a list shows no entry, whatever the cell holds";
        }
    }
    // Checked after the loop. Entering columns 7 and 8 left the date the picker took from row 2's
    // cell in place.
    EXPECT_EQ(fenster.DateTimePicker1->date(), QDate(2026, 2, 1)) << "the cell's date";
}

TEST_F(ZellenTest, StatusChoiceWritesEntersTheColourCellAndPaintsIt)
{
    zelleBetreten(8, 2);
    // Cleared so that only the choice below can set the flag.
    offen.setMassnahmen_Daten_wurden_veraendert(false);

    waehlen(fenster.StatusCombo, "erfüllt");

    EXPECT_EQ(grid()->cell(8, 2), "erfüllt");
    // A status choice makes the colour cell of the same row current, not the status cell.
    EXPECT_EQ(grid()->col(), 5);
    EXPECT_EQ(grid()->row(), 2);
    // Column 5 has no overlay, so the status list is hidden after the jump.
    EXPECT_EQ(sichtbareUeberlagerungen(), 0);
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
    EXPECT_EQ(gemalteFarbe(5, 2), gruen);
    // Row 4 is untouched and keeps its red, which shows that only row 2 was repainted with the new
    // status.
    EXPECT_EQ(gemalteFarbe(5, 4), rot);
}

TEST_F(ZellenTest, ListChoiceWritesOnlyItsCell)
{
    // Row 3 is blank in the fixture. aktuelleSpalte is where the current cell ends up: only the
    // status choice moves it, to column 5.
    const struct
    {
        platform::ComboBox* liste;
        int col;
        QString text;
        int aktuelleSpalte;
    } faelle[] = {
        {fenster.PersonenCombo, 3, "Schulz", 3},
        {fenster.PrioCombo, 7, "normal", 7},
        {fenster.StatusCombo, 8, "nein", 5},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 3);
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        // The whole of row 3 with just the chosen column replaced. Any other cell written in that
        // row breaks the comparison.
        QStringList erwartet = grid()->rowCells(3);
        erwartet[fall.col] = fall.text;
        // Rows 2 and 4 are compared as whole text to catch a write into a neighbouring row.
        const QString zeile2 = grid()->rowText(2);
        const QString zeile4 = grid()->rowText(4);

        waehlen(fall.liste, fall.text);

        EXPECT_EQ(grid()->rowCells(3), erwartet);
        EXPECT_EQ(grid()->rowText(2), zeile2);
        EXPECT_EQ(grid()->rowText(4), zeile4);
        EXPECT_EQ(grid()->col(), fall.aktuelleSpalte);
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
    }
}

TEST_F(ZellenTest, ChoosingTheTextTheCellHoldsChangesNothing)
{
    for (const auto& fall : listenMitZelltext()) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 2);
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        const QString vorher = grid()->rowText(2);

        waehlen(fall.liste, fall.text);

        // Choosing the text the cell already holds writes nothing, moves nowhere, keeps the list
        // shown and leaves the changed flag false.
        EXPECT_EQ(grid()->rowText(2), vorher);
        EXPECT_EQ(grid()->col(), fall.col) << "the current cell stays";
        EXPECT_TRUE(fall.liste->isVisible());
        EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
    }
}

TEST_F(ZellenTest, ChoosingAnotherLetterCaseWritesIt)
{
    // The text differs from the list entry only in letter case. The choice therefore counts as a
    // change, is written, and the status jump to column 5 happens.
    grid()->setCell(8, 3, "ERFÜLLT");
    zelleBetreten(8, 3);
    waehlen(fenster.StatusCombo, "erfüllt");
    EXPECT_EQ(grid()->cell(8, 3), "erfüllt");
    EXPECT_EQ(grid()->col(), 5);
}

TEST_F(ZellenTest, StatusColourFollowsTheStatusText)
{
    // Pre-filled so that an unpainted pixel reads back as this value. value_or(ungemalt) turns "no
    // colour" cases into "still this colour".
    const QColor ungemalt(1, 2, 3);
    const struct
    {
        QString status;
        int col;
        std::optional<QColor> farbe;
    } faelle[] = {
        {"nein", 5, rot},           {"in Bearbeitung", 5, gelb}, {"teilweise", 5, gelb},
        {"erfüllt", 5, gruen},      {"ERFÜLLT", 5, gruen},       {"Nicht Notwendig", 5, weiss},
        {"", 5, std::nullopt},      {" ", 5, std::nullopt},      {"foo", 5, std::nullopt},
        {" nein", 5, std::nullopt}, {"nein", 4, std::nullopt},   {"nein", 6, std::nullopt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.status.toStdString() + " in column " + std::to_string(fall.col));
        grid()->setCell(8, 3, fall.status);
        QImage bild(20, 10, QImage::Format_RGB32);
        bild.fill(ungemalt);
        {
            QPainter maler(&bild);
            // Draws straight into a 20x10 image through the window's cell painter, so no grab of
            // the screen is involved. The pixel read below is its centre.
            fenster.Projekt_GridDrawCell(&maler, fall.col, 3, QRect(0, 0, 20, 10));
        }
        EXPECT_EQ(bild.pixelColor(10, 5), fall.farbe.value_or(ungemalt));
    }

    QImage titel(20, 10, QImage::Format_RGB32);
    titel.fill(ungemalt);
    QPainter maler(&titel);
    // Row 0 is the title row, which stays unpainted even in column 5.
    fenster.Projekt_GridDrawCell(&maler, 5, 0, QRect(0, 0, 20, 10));
    EXPECT_EQ(titel.pixelColor(10, 5), ungemalt) << "the title row has no colour";
}

TEST_F(ZellenTest, TypedCellsTakeDigitsOnlyAndTheTotalFollows)
{
    const struct
    {
        int col;
        int row;
        QString summe;
    } faelle[] = {
        {4, 3, "243  Euro"}, // 120 and the typed 123
        {7, 2, "243  Euro"}, // a priority replaced by digits
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, fall.row);
        const QString vorher = grid()->cell(fall.col, fall.row);
        offen.setMassnahmen_Daten_wurden_veraendert(false);

        // The letter is refused before any editor exists, so the cell, the cost flag and the
        // editor state stay as they were.
        tippen(grid(), "a");
        // With no editor open, Backspace must not clear the cell either.
        QTest::keyClick(grid(), Qt::Key_Backspace);
        EXPECT_EQ(offenerEditor(grid()), nullptr) << "a discarded key opens no editor";
        EXPECT_EQ(grid()->cell(fall.col, fall.row), vorher);
        EXPECT_FALSE(fenster.Kosten_wurden_veraendert);

        tippen(grid(), "12a3");
        ASSERT_NE(offenerEditor(grid()), nullptr);
        QTest::keyClick(offenerEditor(grid()), Qt::Key_Backspace);
        EXPECT_EQ(grid()->cell(fall.col, fall.row), "123");
        EXPECT_EQ(offenerEditor(grid())->text(), "123");
        EXPECT_TRUE(fenster.Kosten_wurden_veraendert);
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());

        // Entering another cell closes the editor, recomputes the total and clears
        // Kosten_wurden_veraendert again.
        zelleBetreten(2, 5);
        EXPECT_EQ(fenster.Gesamt_Kosten->text(), fall.summe);
        EXPECT_FALSE(fenster.Kosten_wurden_veraendert);
        EXPECT_EQ(grid()->cell(fall.col, fall.row), "123");
    }
}

// A cost is typed the German way: the decimal comma ends it, the thousands point is left out.
// What the user typed is the cell, the total and, after the next save point, the stored value.
TEST_F(ZellenTest, ACostIsWholeEurosTypedTheGermanWay)
{
    const struct
    {
        const char* getippt;
        const char* kosten;
        int pieptoene;
    } faelle[] = {
        {"1.000", "1000", 0}, {"2.500", "2500", 0},    {"1.234.567", "1234567", 0},
        {"12,50", "12", 1},   {"1.000,99", "1000", 1}, {"7.5", "75", 0},
        {"3,,4", "3", 2},     {"45", "45", 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // Row 2's 120 plus the stored cost. For example, "1.000" stores 1000, so the total is
        // 1120.
        const QString summe = QString::number(120 + QString(fall.kosten).toLongLong());
        zelleBetreten(4, 3);
        // Cleared per case, so the beep count below belongs to this typing alone.
        dialoge->clear();

        tippen(grid(), fall.getippt);
        // The cell is filtered while typing. Points are dropped silently ("7.5" → "75"). The first
        // comma ends the number, and digits after it are dropped, so "1.000,99" gives "1000". Each
        // comma beeps once, so "3,,4" beeps twice.
        EXPECT_EQ(grid()->cell(4, 3), fall.kosten) << "while the editor is open";
        zelleBetreten(2, 5);

        EXPECT_EQ(grid()->cell(4, 3), fall.kosten);
        EXPECT_EQ(fenster.Gesamt_Kosten->text(), summe + "  Euro");
        // QStringList(n, "beep") builds n copies, so 0 beeps expects an empty list.
        EXPECT_EQ(dialoge->kinds(), QStringList(fall.pieptoene, "beep"))
            << "a beep tells the cents are dropped";

        // Saved at the area switch, read back when the plan comes again.
        klicken(fenster.ITsys_laden);
        // The saved row 3 line carries the cost as its field after the blank person field.
        EXPECT_TRUE(fixtures::bytes(planPfad())
                        .contains("Gridzeile3=3,ISMS.1.A2,\"Sicherheitsziele festlegen\",\" \"," +
                                  QByteArray(fall.kosten) + ","));
        klicken(fenster.Allgemein_laden);
        EXPECT_EQ(grid()->cell(4, 3), fall.kosten);
        // After a reload the total ends in "  €", whereas after an edit it ends in "  Euro". Both
        // forms are expected as they stand.
        EXPECT_EQ(fenster.Gesamt_Kosten->text(), summe + "  €");
    }
}

TEST_F(ZellenTest, AfterTheCommaTheNextEditorTakesDigitsAgain)
{
    zelleBetreten(4, 3);
    // The comma ends the cost at "12".
    tippen(grid(), "12,50");
    ASSERT_TRUE(benutzer::editorSchliessen(grid()));
    ASSERT_EQ(grid()->cell(4, 3), "12");

    QLineEdit* editor = benutzer::editorOeffnen(grid());
    ASSERT_NE(editor, nullptr);
    // End places the cursor after "12", so the typed 0 is appended. The stop at the comma does not
    // carry into this new editor: the cell becomes "120".
    QTest::keyClick(editor, Qt::Key_End);
    tippen(grid(), "0");
    ASSERT_TRUE(benutzer::editorSchliessen(grid()));
    EXPECT_EQ(grid()->cell(4, 3), "120");
}

TEST_F(ZellenTest, DeleteInTheGrid)
{
    const struct
    {
        int col;
        QList<int> geleert;
        int aktuelleSpalte;
    } faelle[] = {
        {3, {3}, 3},     {4, {}, 4}, // a cost is not cleared while no editor is open
        {6, {6, 10}, 7}, {7, {}, 7}, {8, {}, 8},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 2);
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        QStringList erwartet = grid()->rowCells(2);
        for (int c : fall.geleert)
            erwartet[c] = QString();

        QTest::keyClick(grid(), Qt::Key_Delete);

        EXPECT_EQ(grid()->rowCells(2), erwartet);
        EXPECT_EQ(grid()->col(), fall.aktuelleSpalte);
        EXPECT_EQ(grid()->row(), 2);
        // The changed flag is set only when something was actually cleared.
        EXPECT_EQ(offen.Massnahmen_Daten_wurden_veraendert(), !fall.geleert.isEmpty());
        EXPECT_EQ(offenerEditor(grid()), nullptr);
    }
}

TEST_F(ZellenTest, DeleteOfThePersonLeavesTheListEmpty)
{
    zelleBetreten(3, 2);
    // A choice is made first, so the list holds an entry that the Delete must remove.
    waehlen(fenster.PersonenCombo, "Schulz");
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(grid()->cell(3, 2), "");
    EXPECT_EQ(fenster.PersonenCombo->currentIndex(), -1);
    EXPECT_EQ(fenster.PersonenCombo->currentText(), "");
}

TEST_F(ZellenTest, DeleteOfTheDateLeavesNoOverlayAndTheNextEntryWorks)
{
    zelleBetreten(6, 2);
    QTest::keyClick(grid(), Qt::Key_Delete);
    // The picker is hidden along with the date it showed.
    EXPECT_EQ(sichtbareUeberlagerungen(), 0);

    zelleBetreten(8, 2);
    EXPECT_TRUE(fenster.StatusCombo->isVisible());
    // The next overlay still lands exactly on its cell after the Delete.
    EXPECT_EQ(fenster.StatusCombo->geometry(), zelleAufDerSeite(8, 2));
    zelleBetreten(6, 2);
    // With the date gone, re-entering offers the pinned today, and showing it writes nothing.
    EXPECT_EQ(fenster.DateTimePicker1->date(), QDate(2026, 3, 15)) << "an emptied date offers today";
    EXPECT_EQ(grid()->cell(6, 2), "");
}

TEST_F(ZellenTest, AClickOnTheCurrentCellLaysItsListOverItAgain)
{
    const struct
    {
        const char* fall;
        int col;
        std::function<void()> vorher;
        platform::ComboBox* liste;
    } faelle[] = {
        // Delete in the date makes the priority cell current without a cell entry.
        {"priority after Delete in the date", 7,
         [&] {
             zelleBetreten(6, 2);
             QTest::keyClick(grid(), Qt::Key_Delete);
             // The same jump DeleteInTheGrid expects for a date.
             ASSERT_EQ(grid()->col(), 7);
         },
         fenster.PrioCombo},
        {"person list hidden by scrolling", 3,
         [&] {
             zelleBetreten(3, 2);
             // One row of scrolling is enough to hide the person list;
             // ScrollingHidesOnlyThePersonList relies on the same rule.
             grid()->verticalScrollBar()->setValue(1);
             ASSERT_FALSE(fenster.PersonenCombo->isVisible());
         },
         fenster.PersonenCombo},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Reset per case so the expected position is that of the unscrolled cell.
        grid()->verticalScrollBar()->setValue(0);
        fall.vorher();
        zelleKlicken(fall.col, 2);
        EXPECT_TRUE(fall.liste->isVisible());
        EXPECT_EQ(fall.liste->geometry().topLeft(), zelleAufDerSeite(fall.col, 2).topLeft());
    }
}

TEST_F(ZellenTest, DeleteInAListEmptiesItsCell)
{
    for (const auto& fall : listenMitZelltext()) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 2);
        waehlen(fall.liste, fall.text);
        // Makes sure the list shows the cell's text, so the Delete has something to empty.
        ASSERT_EQ(fall.liste->currentText(), grid()->cell(fall.col, 2));
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        QStringList erwartet = grid()->rowCells(2);
        erwartet[fall.col] = QString();

        // Sent to the list itself, not to the grid. Here priority and status are emptied too.
        QTest::keyClick(fall.liste, Qt::Key_Delete);

        EXPECT_EQ(grid()->rowCells(2), erwartet);
        EXPECT_EQ(fall.liste->currentIndex(), -1);
        EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
    }
}

TEST_F(ZellenTest, DatePickerWritesTheDateAndItsKey)
{
    zelleBetreten(6, 3);
    EXPECT_EQ(fenster.DateTimePicker1->date(), QDate(2026, 3, 15)) << "a blank cell offers today";
    // Trimmed so that a blank cell stored as spaces still counts as empty.
    EXPECT_EQ(grid()->cell(6, 3).trimmed(), "") << "showing the picker writes nothing";
    offen.setMassnahmen_Daten_wurden_veraendert(false);

    ASSERT_NO_FATAL_FAILURE(imKalenderDenNaechstenTagWaehlen(Qt::Key_F4, Qt::NoModifier));

    EXPECT_EQ(grid()->cell(6, 3), "16.03.2026");
    // The key is the same date in year, month, day order: 16.03.2026 gives 20260316.
    EXPECT_EQ(grid()->cell(10, 3), "20260316");
    EXPECT_TRUE(offen.Massnahmen_Daten_wurden_veraendert());
    EXPECT_TRUE(fenster.DateTimePicker1->isVisible()) << "the picker stays until another cell is entered";
    EXPECT_EQ(grid()->cell(6, 2), "01.02.2026");

    const QString zeile2 = grid()->rowText(2);
    // Re-entering row 2 shows its own date and must not write the picker's previous date into it.
    zelleBetreten(6, 2);
    EXPECT_EQ(fenster.DateTimePicker1->date(), QDate(2026, 2, 1));
    EXPECT_EQ(grid()->rowText(2), zeile2);
}

TEST_F(ZellenTest, ADateTypedStraightIntoThePickerLandsAsTyped)
{
    const struct
    {
        const char* getippt;
        QString datum;
        QString schluessel;
    } faelle[] = {
        // The blank cell offers today; typed, it is taken all the same.
        {"15.03.2026", "15.03.2026", "20260315"},
        {"15.03.2027", "15.03.2027", "20270315"},
        {"28022027", "28.02.2027", "20270228"},
        // A 31st while the picker shows a month of 28 days.
        {"31.12.2027", "31.12.2027", "20271231"},
        {"1.3.2027", "01.03.2027", "20270301"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        zelleBetreten(6, 3);
        // Typed at once, into whatever has the keyboard now.
        QWidget* tastatur = QApplication::focusWidget();
        ASSERT_NE(tastatur, nullptr);
        QTest::keyClicks(tastatur, fall.getippt);
        EXPECT_EQ(grid()->cell(6, 3), fall.datum);
        EXPECT_EQ(grid()->cell(10, 3), fall.schluessel);
    }
    // Any refused key would have left a call in the scripted dialogs.
    EXPECT_TRUE(dialoge->calls().empty()) << "no key was refused";
}

TEST_F(ZellenTest, KeysThatEndTheWorkInThePicker)
{
    const struct
    {
        const char* fall;
        std::function<void(QWidget*)> tasten;
        QString datum;
        QString schluessel;
        int spalteDanach;
    } faelle[] = {
        {"Escape after half a date", [](QWidget* w) { QTest::keyClicks(w, "15.0"); }, "01.02.2026",
         "20260201", 6},
        {"Escape after a whole date", [](QWidget* w) { QTest::keyClicks(w, "01.04.2027"); }, "01.02.2026",
         "20260201", 6},
        {"Escape after a date from the calendar",
         [this](QWidget*) { imKalenderDenNaechstenTagWaehlen(Qt::Key_Down, Qt::AltModifier); }, "01.02.2026",
         "20260201", 6},
        {"Delete", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); }, "", "", 7},
        {"Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }, "01.02.2026", "20260201", 7},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Reset per case, because the Delete case empties both cells.
        grid()->setCell(6, 2, "01.02.2026");
        grid()->setCell(10, 2, "20260201");
        zelleBetreten(6, 2);
        QWidget* tastatur = QApplication::focusWidget();
        ASSERT_NE(tastatur, nullptr);
        fall.tasten(tastatur);
        // Only the cases that stay in column 6 end with Escape.
        if (fall.spalteDanach == 6)
            QTest::keyClick(tastatur, Qt::Key_Escape);
        EXPECT_EQ(grid()->cell(6, 2), fall.datum);
        EXPECT_EQ(grid()->cell(10, 2), fall.schluessel);
        // The grid has the keyboard again: Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(grid()->col(), fall.spalteDanach + 1);
        EXPECT_EQ(grid()->row(), 2);
    }
}

// Over a date the arrow keys move as they do on every other cell; they never step the date.
TEST_F(ZellenTest, ArrowKeysOverADateLeaveTheCellAndItsDate)
{
    const struct
    {
        const char* fall;
        Qt::Key taste;
        int col;
        int row;
        QWidget* ueberlagerung;
    } faelle[] = {
        {"Up", Qt::Key_Up, 6, 1, fenster.DateTimePicker1},
        {"Down", Qt::Key_Down, 6, 3, fenster.DateTimePicker1},
        {"Left", Qt::Key_Left, 5, 2, nullptr},
        {"Right", Qt::Key_Right, 7, 2, fenster.PrioCombo},
        {"Page up", Qt::Key_PageUp, 6, 1, fenster.DateTimePicker1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        zelleBetreten(6, 2);
        offen.setMassnahmen_Daten_wurden_veraendert(false);
        const QStringList daten = alleDaten();
        // The key must reach the picker, which otherwise could step its date. This is the path
        // under test.
        ASSERT_TRUE(pickerHatDieTastatur());

        QTest::keyClick(QApplication::focusWidget(), fall.taste);

        EXPECT_EQ(QPoint(grid()->col(), grid()->row()), QPoint(fall.col, fall.row));
        EXPECT_EQ(alleDaten(), daten);
        EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
        EXPECT_EQ(sichtbareUeberlagerungen(), fall.ueberlagerung ? 1 : 0);
        if (fall.ueberlagerung) {
            EXPECT_TRUE(fall.ueberlagerung->isVisible());
        }
    }
}

// A user walks the date column with the keyboard alone: every row keeps its date, and the
// next save point finds nothing to write.
TEST_F(ZellenTest, WalkingTheDateColumnWithTheArrowsChangesNoDate)
{
    // The stored file before the walk; it must come back byte for byte.
    const QByteArray datei = fixtures::bytes(planPfad());
    ASSERT_EQ(QPoint(grid()->col(), grid()->row()), QPoint(1, 1));
    // Five steps from column 1 reach the date column 6.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(grid(), Qt::Key_Right);
    ASSERT_EQ(grid()->col(), 6);
    const QStringList daten = alleDaten();

    // Row 12 takes in every kind of fixture date: the unreadable one in row 4, the readable ones
    // in rows 5, 6 and 8, and the empty ones in rows 7 and 9.
    const int letzteZeile = 12;
    for (int r = 2; r <= letzteZeile; ++r) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(QPoint(grid()->col(), grid()->row()), QPoint(6, r));
        ASSERT_TRUE(pickerHatDieTastatur()) << "a date can be typed at once in every row";
    }
    for (int r = letzteZeile - 1; r >= 1; --r) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ASSERT_EQ(grid()->row(), r);
    }

    EXPECT_EQ(alleDaten(), daten);
    EXPECT_EQ(grid()->cell(6, 5), "10.04.2026");
    // A leap day, which must survive the picker showing it.
    EXPECT_EQ(grid()->cell(6, 8), "29.02.2028");
    EXPECT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());
    klicken(fenster.ITsys_laden);
    // The area switch either writes nothing or writes the same bytes, so no date changed on the
    // way.
    EXPECT_EQ(fixtures::bytes(planPfad()), datei);
}

// After a choice in a list the arrow keys walk on from its cell, as over every other cell: a
// user who chose a person and goes on with Down must not give the row the next person.
TEST_F(ZellenTest, AfterAChoiceInAListTheArrowKeysMoveOnAndChangeNoCell)
{
    const struct
    {
        const char* fall;
        platform::ComboBox* liste;
        int col;
        QString wahl;
        Qt::Key taste;
        QPoint danach;
    } faelle[] = {
        {"person, Down", fenster.PersonenCombo, 3, "Schulz", Qt::Key_Down, {3, 4}},
        {"person, Up", fenster.PersonenCombo, 3, "Meier", Qt::Key_Up, {3, 2}},
        {"priority, Down", fenster.PrioCombo, 7, "normal", Qt::Key_Down, {7, 4}},
        {"priority, Right", fenster.PrioCombo, 7, "sehr hoch", Qt::Key_Right, {8, 3}},
        {"priority, Page down", fenster.PrioCombo, 7, "keine", Qt::Key_PageDown, {7, 3}},
        {"status, Down: the choice made the colour cell current",
         fenster.StatusCombo,
         8,
         "erfüllt",
         Qt::Key_Down,
         {5, 4}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        zelleBetreten(fall.col, 3);
        // The user clicks the list to open it.
        fall.liste->setFocus();
        ASSERT_NO_FATAL_FAILURE(waehlen(fall.liste, fall.wahl));
        ASSERT_EQ(grid()->cell(fall.col, 3), fall.wahl);
        QStringList vorher;
        // Snapshot of the chosen column in every data row, so a choice written anywhere after the
        // key shows up.
        for (int r = 1; r < grid()->rowCount(); ++r)
            vorher << grid()->cell(fall.col, r);

        QTest::keyClick(QApplication::focusWidget(), fall.taste);

        if (fall.taste != Qt::Key_PageDown) {
            EXPECT_EQ(QPoint(grid()->col(), grid()->row()), fall.danach);
        } else {
            EXPECT_GT(grid()->row(), 3);
        }
        QStringList nachher;
        for (int r = 1; r < grid()->rowCount(); ++r)
            nachher << grid()->cell(fall.col, r);
        EXPECT_EQ(nachher, vorher);
    }

    // Alt+Down still opens a list from the keyboard.
    zelleBetreten(7, 3);
    fenster.PrioCombo->setFocus();
    // Alt+Down opens the popup rather than moving. The current cell stays at (7, 3).
    QTest::keyClick(fenster.PrioCombo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return fenster.PrioCombo->view()->isVisible(); }));
    fenster.PrioCombo->hidePopup();
    EXPECT_EQ(QPoint(grid()->col(), grid()->row()), QPoint(7, 3));
}

TEST_F(ZellenTest, DownInTheLastRowLeavesThePickerWithTheKeyboard)
{
    // rowCount() - 1 is the last row, since row 0 is the title.
    const int letzte = grid()->rowCount() - 1;
    zelleBetreten(6, letzte);
    // Down in the last row goes nowhere, and the picker keeps both its place and the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(grid()->row(), letzte);
    EXPECT_TRUE(fenster.DateTimePicker1->isVisible());
    EXPECT_TRUE(pickerHatDieTastatur());
    QTest::keyClicks(QApplication::focusWidget(), "01.05.2026");
    EXPECT_EQ(grid()->cell(6, letzte), "01.05.2026");
}

TEST_F(ZellenTest, F4AndAltDownOpenTheCalendarOverADate)
{
    const struct
    {
        const char* fall;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
    } faelle[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        zelleBetreten(6, 5);
        ASSERT_EQ(grid()->cell(6, 5), "10.04.2026");

        ASSERT_NO_FATAL_FAILURE(imKalenderDenNaechstenTagWaehlen(fall.taste, fall.umschalter));

        EXPECT_EQ(QPoint(grid()->col(), grid()->row()), QPoint(6, 5)) << "the calendar key moves nowhere";
        // The calendar picks the day after 10.04.2026, and the key follows as 20260411.
        EXPECT_EQ(grid()->cell(6, 5), "11.04.2026");
        EXPECT_EQ(grid()->cell(10, 5), "20260411");
        // Restored so the next case starts from 10.04.2026 again.
        grid()->setCell(6, 5, "10.04.2026");
        grid()->setCell(10, 5, "20260410");
    }
}

TEST_F(ZellenTest, UnreadableDateOffersTodayAndStaysUntilADateIsPicked)
{
    // Row 4's date "31.13.2026" does not read as a date, since it has no month 13.
    const QString zeile = grid()->rowText(4);
    zelleBetreten(6, 4);
    EXPECT_TRUE(fenster.DateTimePicker1->isVisible());
    EXPECT_EQ(fenster.DateTimePicker1->date(), QDate(2026, 3, 15));
    zelleBetreten(2, 4);
    // Leaving and re-entering must not overwrite the unreadable text with the offered today.
    zelleBetreten(6, 4);
    EXPECT_EQ(grid()->rowText(4), zeile);
    EXPECT_EQ(grid()->cell(6, 4), "31.13.2026");
    EXPECT_TRUE(dialoge->calls().empty());

    // Only a typed date replaces it, and the key is written with it.
    QTest::keyClicks(QApplication::focusWidget(), "16.03.2026");
    EXPECT_EQ(grid()->cell(6, 4), "16.03.2026");
    EXPECT_EQ(grid()->cell(10, 4), "20260316");
}

TEST_F(ZellenTest, KeyboardOnlyCostEditIsSavedAtTheNextAreaSwitch)
{
    ASSERT_EQ(grid()->col(), 1);
    ASSERT_EQ(grid()->row(), 1);
    // From (1, 1), Down and three Rights reach row 2's cost cell without a mouse.
    for (auto taste : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(grid(), taste);
    ASSERT_EQ(grid()->col(), 4);
    ASSERT_EQ(grid()->row(), 2);
    ASSERT_FALSE(offen.Massnahmen_Daten_wurden_veraendert());

    // Replaces row 2's 120. The saved line below shows 75 after the person Meier.
    tippen(grid(), "75");

    klicken(fenster.ITsys_laden);
    EXPECT_TRUE(fixtures::bytes(planPfad()).contains("\"Gesamtverantwortung der Leitung\",Meier,75,"));
}

TEST_F(ZellenTest, MousePressAloneMakesTheNextAreaSwitchSaveThePlan)
{
    const QByteArray vorher = fixtures::bytes(planPfad());
    // Only a cell entry, no edit. The next area switch still stores the plan, so the file bytes
    // change.
    zelleBetreten(2, 3);
    klicken(fenster.ITsys_laden);
    const QByteArray nachher = fixtures::bytes(planPfad());
    EXPECT_NE(nachher, vorher);
    EXPECT_TRUE(nachher.contains("Gridzeile3=3,ISMS.1.A2,\"Sicherheitsziele festlegen\",\" \","));
}

TEST_F(ZellenTest, ScrollingHidesOnlyThePersonList)
{
    const struct
    {
        int col;
        QWidget* ueberlagerung;
        bool bleibt;
    } faelle[] = {
        {3, fenster.PersonenCombo, false},
        {6, fenster.DateTimePicker1, true},
        {7, fenster.PrioCombo, true},
        {8, fenster.StatusCombo, true},
    };
    QScrollBar* leiste = grid()->verticalScrollBar();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        leiste->setValue(0);
        zelleBetreten(fall.col, 2);
        // The place before scrolling. The overlays that stay keep exactly this geometry rather
        // than following the cell.
        const QRect ort = fall.ueberlagerung->geometry();

        // Five rows of scrolling. The guard below checks that the top row really moved.
        leiste->setValue(5);
        ASSERT_NE(grid()->topRow(), 1);

        EXPECT_EQ(fall.ueberlagerung->isVisible(), fall.bleibt);
        EXPECT_EQ(fall.ueberlagerung->geometry(), ort);
    }
}

TEST_F(ZellenTest, ListEnteredOutOfSightIsLaidOverTheScrolledCell)
{
    zelleBetreten(3, 2);
    // Moves the current row by code, without a cell entry, to a row that is off the page.
    grid()->setRow(38);
    ASSERT_EQ(grid()->row(), 38);
    EXPECT_TRUE(fenster.PersonenCombo->isVisible());
    // A non-empty cellRect means row 38 was scrolled into view, and the list is laid over it
    // there.
    EXPECT_FALSE(grid()->cellRect(3, 38).isEmpty());
    EXPECT_EQ(fenster.PersonenCombo->geometry(), zelleAufDerSeite(3, 38));
}

TEST_F(ZellenTest, OverlayNeverWritesIntoAnotherRowAfterTheRowMoved)
{
    const struct
    {
        int col;
        QWidget* ueberlagerung;
        std::function<void()> bedienen;
    } faelle[] = {
        {3, fenster.PersonenCombo,
         [&] {
             // Setting the index and emitting activated by hand drives the list even though it is
             // hidden.
             fenster.PersonenCombo->setCurrentIndex(1);
             emit fenster.PersonenCombo->activated(1);
         }},
        {7, fenster.PrioCombo,
         [&] {
             fenster.PrioCombo->setCurrentIndex(0);
             emit fenster.PrioCombo->activated(0);
         }},
        {8, fenster.StatusCombo,
         [&] {
             fenster.StatusCombo->setCurrentIndex(3);
             emit fenster.StatusCombo->activated(3);
         }},
        {8, fenster.StatusCombo, [&] { QTest::keyClick(fenster.StatusCombo, Qt::Key_Delete); }},
        {6, fenster.DateTimePicker1, [&] { fenster.DateTimePicker1->setDate(QDate(2026, 5, 5)); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.col);
        zelleBetreten(fall.col, 2);
        ASSERT_TRUE(fall.ueberlagerung->isVisible());
        const QString zeile2 = grid()->rowText(2);
        const QString zeile3 = grid()->rowText(3);

        // The current row moves without a cell entry, as a search hit moves it.
        grid()->setSelection(fall.col, 3);
        EXPECT_FALSE(fall.ueberlagerung->isVisible());
        fall.bedienen();

        EXPECT_EQ(grid()->rowText(2), zeile2);
        EXPECT_EQ(grid()->rowText(3), zeile3);
        EXPECT_EQ(grid()->col(), fall.col);
    }
}

TEST_F(ZellenTest, AreaSwitchAndReloadHideTheOverlays)
{
    for (QWidget* bereich :
         {static_cast<QWidget*>(fenster.ITsys_laden), static_cast<QWidget*>(fenster.Allgemein_laden)}) {
        // Row 1, the first data row, with the status list shown before each area button.
        zelleBetreten(8, 1);
        ASSERT_TRUE(fenster.StatusCombo->isVisible());
        klicken(bereich);
        EXPECT_EQ(sichtbareUeberlagerungen(), 0);
    }
    zelleBetreten(3, 2);
    // Loading the plan directly, without an area button.
    offen.Projektplan_laden(planPfad());
    EXPECT_EQ(sichtbareUeberlagerungen(), 0) << "a plan load alone hides them too";
}

} // namespace
