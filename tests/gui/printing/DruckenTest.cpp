#include "gui/printing/Drucken.h"

#include "core/plan/Plandatei.h"
#include "gui/plan/ProjektdatenSeite.h"
#include "gui/plan/Projektplan.h"
#include "gui/workspace/Vorlauf.h"
#include "platform/Clock.h"
#include "platform/ComboBox.h"
#include "platform/DatePicker.h"
#include "platform/Drucker.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Regional.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "platform/StringGridModel.h"
#include "platform/TextFile.h"
#include "support/Benutzer.h"
#include "support/Fixtures.h"
#include "support/Kompendium.h"
#include "support/OffenesProjekt.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPageLayout>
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

// One word of a PDF page and its box in millimetres from the sheet's top left corner.
struct PdfWort
{
    int seite = 0;
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;
    QString text;
};

QList<PdfWort> pdfWoerter(const QString& pfad)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pfad, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression seiteOderWort("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                  "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    const auto mm = [](const QString& punkte) { return punkte.toDouble() * 25.4 / 72.0; };
    QList<PdfWort> woerter;
    int seite = 0;
    for (const QRegularExpressionMatch& m : seiteOderWort.globalMatch(html)) {
        if (m.captured(0) == QLatin1String("<page ")) {
            ++seite;
            continue;
        }
        QString text = m.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        woerter.append(
            {seite, mm(m.captured(1)), mm(m.captured(2)), mm(m.captured(3)), mm(m.captured(4)), text});
    }
    // In reading order of the page: line by line, each from the left.
    std::stable_sort(woerter.begin(), woerter.end(), [](const PdfWort& a, const PdfWort& b) {
        if (a.seite != b.seite)
            return a.seite < b.seite;
        if (std::abs(a.oben - b.oben) > 0.5)
            return a.oben < b.oben;
        return a.links < b.links;
    });
    return woerter;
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

TEST_F(DruckenTest, HeadingShowsTheProjectAsTheMainWindowShowsIt)
{
    // The end date does not read as a date: the page shows today for it, and so does the print.
    fixtures::write(projekt + "/Projektdaten", "[Projektdaten]\r\nBezeichnung=Rathaus Nord\r\n"
                                               "Start Datum=01.02.2024\r\nEnde Datum=2024-11-30\r\n");
    fenster.Projekt_holen_und_alle_Felder_fuellen("Rathaus");
    // A cost typed, then another cell entered: the total shows anew, in words.
    zelleBetreten(4, 3);
    benutzer::tippen(grid(), "30");
    zelleBetreten(2, 2);
    const QString heute = platform::dateToStr(platform::today());
    ASSERT_EQ(fenster.Gesamt_Kosten->text(), "150  Euro");
    ASSERT_EQ(platform::dateToStr(fenster.TabSheet4->Ende_Projekt->date()), heute);

    dialoge->answerPrinter(true);
    imFilterfenster([](TFDrucken& d) { klicken(d.Druck_Projektplan); });

    const QString text = pdfLesen(pdf).text;
    for (const QString& zeile :
         {QStringLiteral("Projektplan:\\s+Rathaus Nord"), QStringLiteral("Projekt Start:\\s+01\\.02\\.2024"),
          "Projekt Ende:\\s+" + QRegularExpression::escape(heute),
          QStringLiteral("Gesamt Kosten:\\s+150\\s+Euro")})
        EXPECT_TRUE(text.contains(QRegularExpression(zeile))) << zeile.toStdString() << "\n"
                                                              << text.toStdString();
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
    // The shared printer prints into a file: the print dialog comes first.
    dialoge->answerPrinter(true);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(dialoge->kinds(), QStringList({"printerSetup"}));
    const PdfInhalt inhalt = pdfLesen(pdf);
    EXPECT_EQ(inhalt.seiten, 1);
    EXPECT_TRUE(inhalt.text.contains("Kapitel-Liste"));
    EXPECT_TRUE(inhalt.text.contains("ISMS.1 Sicherheitsmanagement"));
    EXPECT_TRUE(inhalt.text.contains("Seite: 1 von 1"));
}

TEST_F(DruckenTest, ChapterListAfterAPlanPrintIntoAFileAsksBeforeItWritesThatFile)
{
    dialoge->answerPrinter(true);
    imFilterfenster([](TFDrucken& d) { klicken(d.Druck_Projektplan); });
    const QByteArray plan = fixtures::bytes(pdf);
    ASSERT_TRUE(pdfLesen(pdf).text.contains("Projektplan:"));

    // Cancelled: nothing printed, the plan's file untouched.
    dialoge->answerPrinter(false);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(dialoge->kinds(), QStringList({"modal", "printerSetup", "printerSetup"}));
    EXPECT_EQ(fixtures::bytes(pdf), plan);

    // Confirmed: the list goes where the dialog says.
    const QString liste = tmp.filePath("liste.pdf");
    platform::drucker().setOutputFileName(liste);
    dialoge->answerPrinter(true);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(fixtures::bytes(pdf), plan);
    EXPECT_TRUE(pdfLesen(liste).text.contains("Kapitel-Liste"));
    EXPECT_TRUE(dialoge->texts("error").isEmpty());
}

TEST_F(DruckenTest, NeitherPrinterNorFileAsksFirstAndTheNextPrintWorks)
{
    platform::drucker().setOutputFileName(QString());
    platform::drucker().setOutputFormat(QPrinter::PdfFormat);
    dialoge->answerPrinter(false);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(dialoge->kinds(), QStringList({"printerSetup"}));
    EXPECT_TRUE(dialoge->texts("error").isEmpty()) << "cancelled: no word but the dialog";

    // Confirmed without choosing anything: there is still nowhere to print.
    dialoge->answerPrinter(true);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(dialoge->texts("error"),
              QStringList({"Es ist kein Drucker gewählt und keine Datei, in die gedruckt werden kann."}));

    platform::drucker().setOutputFileName(pdf);
    dialoge->answerPrinter(true);
    klicken(fenster.SpeedButton2);
    EXPECT_EQ(pdfLesen(pdf).seiten, 1);
}

// A plan as the plan writer stores it and the program reads it back, with a blank in every
// empty cell: a chapter and 59 measures, each with a date, a cost of up to seven digits, one of
// the five priorities and one of the five states, printed without notes into a real PDF file.
TEST_F(DruckenTest, APlanReadFromItsFilePrintsEveryDateWholeAndEveryRowOnItsTwoLines)
{
    const QStringList kosten = {"5", "120", "4500", "99000", "1234567"};
    const QStringList status = {"nein", "in Bearbeitung", "teilweise", "erfüllt", "nicht notwendig"};
    const QStringList prioritaet = {"keine", "niedrig", "normal", "hoch", "sehr hoch"};
    platform::StringGridModel plan;
    planSpaltenAnlegen(plan);
    plan.setGridRows(61);
    plan.setRowCells(1, {"", "", "SYS.1.1 Allgemeiner Server"});
    for (int r = 2; r <= 60; ++r)
        plan.setRowCells(r, {"", QStringLiteral("SYS.1.1.A%1").arg(r), QStringLiteral("Zugang %1").arg(r),
                             "Meier", kosten.at(r % 5), "", "23.12.2026", prioritaet.at(r / 5 % 5),
                             status.at(r % 5), "", "20261223"});
    Speicher_Massnahmen(Vorlauf::Allgemeinplan_Pfad, plan);
    klicken(fenster.Allgemein_laden);
    ASSERT_EQ(fenster.Projekt_Grid->cell(Spalte::Stat, 2), " ");

    dialoge->answerPrinter(true);
    imFilterfenster([](TFDrucken& d) { klicken(d.Druck_Projektplan); });
    ASSERT_TRUE(dialoge->texts("error").isEmpty()) << dialoge->texts("error").join('\n').toStdString();

    const QList<PdfWort> woerter = pdfWoerter(pdf);
    const QPageLayout seite = platform::drucker().pageLayout();
    const double links = seite.margins(QPageLayout::Millimeter).left();
    const double druckbreite = seite.paintRect(QPageLayout::Millimeter).width();
    QList<int> zeilenJeSeite;
    QHash<QString, int> gedruckt;
    const PdfWort* vorige = nullptr;
    for (const PdfWort& w : woerter) {
        SCOPED_TRACE(testing::Message() << "page " << w.seite << ": " << w.text.toStdString());
        EXPECT_LE(w.rechts, links + druckbreite);
        ++gedruckt[w.text];
        // The dates stand 129 mm in; every one whole.
        if (std::abs(w.links - (links + 129.0)) < 0.3) {
            EXPECT_EQ(w.text, "23.12.2026");
        }
        // A row's position 5 mm in: the next row on the same page begins 10 mm lower.
        if (std::abs(w.links - (links + 5.0)) < 0.3 && w.text.toInt() > 0) {
            zeilenJeSeite.resize(w.seite);
            ++zeilenJeSeite[w.seite - 1];
            if (vorige && vorige->seite == w.seite) {
                EXPECT_NEAR(w.oben - vorige->oben, 10.0, 0.2);
            }
            vorige = &w;
        }
    }
    EXPECT_EQ(gedruckt.value("23.12.2026"), 59);
    for (const char* wort :
         {"nein", "Bearbeitung", "teilweise", "erfüllt", "notwendig", "1234567", "niedrig", "sehr"})
        EXPECT_GE(gedruckt.value(QString::fromUtf8(wort)), 10) << wort;
    // The first page holds 22 rows below a heading without user information: the 23rd
    // would begin 271 mm down and its second line would reach the footer. The next page holds
    // 26 from 19 mm down.
    EXPECT_EQ(zeilenJeSeite, QList<int>({22, 26, 12}));
}

// The project's general plan made from the 2023 compendium's catalogue as a new project makes
// it, with a few rows set as a user sets them, printed into a PDF file with the notes.
class KompendiumDruckTest : public DruckenTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DruckenTest::SetUp());
        kompendium::planSchreiben(Vorlauf::Allgemeinplan_Pfad, "A", {{"Massn_Allgemein", ""}},
                                  Vorlauf::Alle_Memos_Verz);
        klicken(fenster.Allgemein_laden);
        katalog = kompendium::saetze("Massn_Allgemein");
        ASSERT_EQ(fenster.Projekt_Grid->cell(1, int(katalog.size())), katalog.last().kennung);
    }

    QList<Katalogsatz> katalog;
};

TEST_F(KompendiumDruckTest, EveryPositionAndIdentifierPrintsWholeWithinThePaperAndAboveTheFooter)
{
    platform::StringGrid& plan = *fenster.Projekt_Grid;
    plan.setCell(7, 3, "sehr hoch");
    plan.setCell(8, 3, "in Bearbeitung");
    plan.setCell(8, 4, "nicht notwendig");
    plan.setCell(3, 5, "Informationssicherheitsbeauftragte Müller-Lüdenscheidt");
    platform::writeTextFile(
        Vorlauf::Alle_Memos_Verz + plan.cell(13, 3),
        {"Die Leitung hat dem Konzept am 3. März zugestimmt; die Umsetzung beginnt im April mit "
         "der Schulung aller Beschäftigten und endet mit der Prüfung durch die Revision."});
    dialoge->answerPrinter(true);
    imFilterfenster([](TFDrucken& d) {
        d.CheckBox_Memo->setChecked(true);
        klicken(d.Druck_Projektplan);
    });
    ASSERT_TRUE(dialoge->texts("error").isEmpty()) << dialoge->texts("error").join('\n').toStdString();

    const QList<PdfWort> woerter = pdfWoerter(pdf);
    ASSERT_FALSE(woerter.isEmpty());
    const QPageLayout seite = platform::drucker().pageLayout();
    const double links = seite.margins(QPageLayout::Millimeter).left();
    const double oben = seite.margins(QPageLayout::Millimeter).top();
    const double druckbreite = seite.paintRect(QPageLayout::Millimeter).width();
    // The footer texts begin 277 mm below the printable area's top.
    const double fuss = oben + 277.0;
    const QStringList fusswoerter = {"-", "weiter", "mit", "Seite", "letzte_Seite"};

    QStringList positionen;
    QStringList nachDerPosition;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const PdfWort& w = woerter.at(i);
        SCOPED_TRACE(testing::Message() << "page " << w.seite << ": " << w.text.toStdString());
        // Nothing leaves the printable width.
        EXPECT_LE(w.rechts, links + druckbreite);
        // Nothing but the footer reaches the footer's line.
        const bool imFuss = w.oben >= fuss - 0.5;
        if (imFuss) {
            EXPECT_TRUE(fusswoerter.contains(w.text) || w.text.toInt() > 0);
        } else {
            EXPECT_LE(w.unten, fuss + 0.3);
        }
        // No word covers the next one on its line.
        if (i + 1 < woerter.size() && woerter.at(i + 1).seite == w.seite &&
            std::abs(woerter.at(i + 1).oben - w.oben) <= 0.5) {
            EXPECT_LT(w.rechts, woerter.at(i + 1).links);
        }
        // The position column: a number 5 mm from the printable area's left edge.
        if (!imFuss && std::abs(w.links - (links + 5.0)) < 0.3 && w.text.toInt() > 0) {
            positionen << w.text;
            nachDerPosition << woerter.value(i + 1).text;
        }
    }
    QStringList erwartetePositionen;
    QStringList erwartetNachDerPosition;
    for (const Katalogsatz& satz : katalog) {
        erwartetePositionen << QString::number(erwartetePositionen.size() + 1);
        // A requirement's identifier follows its position; a module row has none, its title does.
        erwartetNachDerPosition << (satz.kennung.isEmpty() ? satz.text.section(u' ', 0, 0) : satz.kennung);
    }
    EXPECT_EQ(positionen, erwartetePositionen);
    EXPECT_EQ(nachDerPosition, erwartetNachDerPosition);

    // Every word of every title and of the note is printed whole.
    QHash<QString, int> gedruckt;
    for (const PdfWort& w : woerter)
        ++gedruckt[w.text];
    for (const Katalogsatz& satz : katalog) {
        for (const QString& wort : satz.text.split(u' ', Qt::SkipEmptyParts))
            EXPECT_GT(gedruckt.value(wort), 0) << wort.toStdString();
    }
    for (const char* wort : {"Beschäftigten", "Revision.", "Bearbeitung", "notwendig", "Müller-Lüdenscheidt"})
        EXPECT_GT(gedruckt.value(QString::fromUtf8(wort)), 0) << wort;
}

} // namespace
