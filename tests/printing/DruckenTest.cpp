#include "printing/Drucken.h"

#include "plan/Projektplan.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Drucker.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/TextFile.h"
#include "support/Benutzer.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using benutzer::klicken;

QStringList spalte(const platform::StringGrid* grid, int col)
{
    QStringList texte;
    for (int row = 1; row < grid->rowCount(); ++row)
        texte << grid->cell(col, row).trimmed();
    return texte;
}

// What a PDF file says: its text, and its page count from the form feeds between pages.
struct PdfInhalt
{
    QString text;
    int seiten = 0;
};

PdfInhalt pdfLesen(const QString& pfad)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pfad, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    return {text, int(text.count(QChar('\f')))};
}

// The project "Rathaus" with its general plan loaded: chapter ISMS.1 with measures, one of them
// with a cost of 120 and a note; the last row's note key points outside the notes folder.
class DruckenTest : public OffenesProjekt
{
protected:
    DruckenTest() : OffenesProjekt({.dateien = {"projekt/Allgemeinplan"}, .notizen = {"projekt/A46000002"}})
    {
    }

    void SetUp() override
    {
        OffenesProjekt::SetUp();
        klicken(fenster.Allgemein_laden);
        pdf = tmp.filePath("druck.pdf");
        platform::drucker().setOutputFormat(QPrinter::PdfFormat);
        platform::drucker().setOutputFileName(pdf);
    }

    // Opens the filter window through the menu and runs the script in it.
    void imFilterfenster(const std::function<void(TFDrucken&)>& script)
    {
        dialoge->onModal([&script](platform::Form& f) {
            EXPECT_EQ(f.objectName(), "FDrucken");
            auto& d = static_cast<TFDrucken&>(f);
            script(d);
            klicken(d.zurueck);
            return 0;
        });
        fenster.FilterSortDrucken1->trigger();
    }

    QString pdf;
};

TEST_F(DruckenTest, WindowFiltersAndSortsACopyAndActivatesOncePerOpening)
{
    fenster.Navigation->hide();
    const QStringList planVorher = spalte(fenster.Projekt_Grid, 4);
    dialoge->answerPrinter(false);
    imFilterfenster([](TFDrucken& d) {
        EXPECT_EQ(spalte(d.Filter_Grid, 0).size(), 4);
        QStringList sortierbar;
        for (int i = 0; i < d.SortCombo->count(); ++i)
            sortierbar << d.SortCombo->itemText(i);
        EXPECT_EQ(sortierbar,
                  QStringList({"BSI", "Maßnahme", "Zuständig", "Kosten", "Datum", "Priorität", "Umsetzung"}));
        EXPECT_FALSE(d.Pers_Combo->isHidden());
        EXPECT_TRUE(d.Status_Combo->isHidden());
        EXPECT_EQ(d.Status_Combo->currentText(), "Status");

        d.SortCombo->setCurrentIndex(3);
        klicken(d.Sort_Spalte);
        EXPECT_EQ(spalte(d.Filter_Grid, 4), QStringList({"120", "", "", ""}));
        // A cancelled printer set-up prints nothing, and coming back from it keeps the sort.
        klicken(d.Druck_Projektplan);
        d.activateOnce();
        EXPECT_EQ(spalte(d.Filter_Grid, 4), QStringList({"120", "", "", ""}));

        klicken(d.bisDatum);
        EXPECT_FALSE(d.Start_bis->isHidden());
        EXPECT_TRUE(d.Pers_Combo->isHidden());
        klicken(d.Daten_Filtern);
        EXPECT_EQ(spalte(d.Filter_Grid, 0), QStringList({""}));
        klicken(d.Filter_aufheben);
        EXPECT_EQ(spalte(d.Filter_Grid, 0), QStringList({"1", "2", "3", "4"}));
    });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(fenster.Navigation->isVisibleTo(fenster.Navigation->parentWidget()));
    EXPECT_EQ(spalte(fenster.Projekt_Grid, 4), planVorher);

    // The next opening starts afresh: the whole plan, the person filter, the status text kept.
    imFilterfenster([](TFDrucken& d) {
        EXPECT_EQ(spalte(d.Filter_Grid, 0), QStringList({"1", "2", "3", "4"}));
        EXPECT_TRUE(d.person->isChecked());
        EXPECT_TRUE(d.CheckBox_Memo->isEnabled());
    });
}

TEST_F(DruckenTest, ARequirementsColumnCanBeDraggedWider)
{
    const int imPlan = fenster.Projekt_Grid->colWidth(2);
    imFilterfenster([&](TFDrucken& d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_EQ(d.Filter_Grid->colWidth(2), imPlan);
        benutzer::spalteZiehen(d.Filter_Grid, 2, 150);
        EXPECT_EQ(d.Filter_Grid->colWidth(2), imPlan + 150);
        EXPECT_EQ(d.Filter_Grid->cellRect(2, 1).width(), imPlan + 150);
    });
    EXPECT_EQ(fenster.Projekt_Grid->colWidth(2), imPlan) << "the plan grid keeps its width";
}

TEST_F(DruckenTest, NonNumericCostShowsTheErrorAndLeavesTheCopy)
{
    fenster.Projekt_Grid->setCell(4, 3, "zwölf");
    imFilterfenster([this](TFDrucken& d) {
        d.SortCombo->setCurrentIndex(3);
        klicken(d.Sort_Spalte);
        EXPECT_EQ(dialoge->texts("error"), QStringList({"'zwölf' ist kein gültiger Integerwert"}));
        EXPECT_EQ(spalte(d.Filter_Grid, 0), QStringList({"1", "2", "3", "4"}));
    });
}

TEST_F(DruckenTest, PlanWithNotesPrintsIntoARealPdf)
{
    dialoge->answerPrinter(true);
    imFilterfenster([](TFDrucken& d) {
        d.CheckBox_Memo->setChecked(true);
        klicken(d.Druck_Projektplan);
    });
    const PdfInhalt inhalt = pdfLesen(pdf);
    EXPECT_EQ(inhalt.seiten, 1);
    for (const char* text :
         {"Anwender:", "Projektplan:", "Gesamtverantwortung der Leitung", "ISMS.1 Sicherheitsmanagement",
          "Umsetzung", "Leitung hat zugestimmt.", "Protokoll vom 3. März", "letzte_Seite"})
        EXPECT_TRUE(inhalt.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                   << inhalt.text.toStdString();
    // The page number between its dashes; the text extraction drops the blanks around it.
    EXPECT_TRUE(inhalt.text.contains(QRegularExpression("-\\s*1\\s*-\\s+letzte_Seite")));
    EXPECT_TRUE(dialoge->texts("error").isEmpty());
}

TEST_F(DruckenTest, NoteThatCannotBeReadAbortsTheJobWithoutAFileAndTheNextPrintWorks)
{
    platform::failReadsForTests({projekt + "/Memos/A46000002"});
    const auto wiederLesbar = qScopeGuard([] { platform::failReadsForTests({}); });
    dialoge->answerPrinter(true);
    dialoge->answerPrinter(true);
    imFilterfenster([this](TFDrucken& d) {
        d.CheckBox_Memo->setChecked(true);
        klicken(d.Druck_Projektplan);
        ASSERT_EQ(dialoge->texts("error").size(), 1);
        EXPECT_TRUE(dialoge->texts("error").first().contains("A46000002"));
        EXPECT_FALSE(QFile::exists(pdf));

        platform::failReadsForTests({});
        klicken(d.Druck_Projektplan);
        EXPECT_EQ(dialoge->texts("error").size(), 1);
    });
    EXPECT_TRUE(pdfLesen(pdf).text.contains("Leitung hat zugestimmt."));
}

TEST_F(DruckenTest, ChapterListPrintsPagesWithTheirFooter)
{
    klicken(fenster.SpeedButton2);
    const PdfInhalt inhalt = pdfLesen(pdf);
    EXPECT_EQ(inhalt.seiten, 1);
    EXPECT_TRUE(inhalt.text.contains("Kapitel-Liste"));
    EXPECT_TRUE(inhalt.text.contains("ISMS.1 Sicherheitsmanagement"));
    EXPECT_TRUE(inhalt.text.contains("Seite: 1 von 1"));
}

TEST_F(DruckenTest, NeitherPrinterNorFileShowsAnErrorAndTheNextPrintWorks)
{
    platform::drucker().setOutputFileName(QString());
    platform::drucker().setOutputFormat(QPrinter::PdfFormat);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(dialoge->texts("error"),
              QStringList({"Es ist kein Drucker gewählt und keine Datei, in die gedruckt werden kann."}));
    platform::drucker().setOutputFileName(pdf);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(pdfLesen(pdf).seiten, 1);
}

} // namespace
