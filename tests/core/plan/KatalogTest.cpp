/*
 * Tests reading catalogue files and inserting them into the plan. katalogzeileLesen splits one
 * line into identifier and text, and katalogLesen returns a file's records in order.
 * MasterDatei_nach_Projektplan appends a heading row and one row per record to the plan grid and
 * sets the global Start_einfuegen_Zeile to the heading row. The fixture files lie under
 * catalogue/. The insertion fixture watches the plan with QAbstractItemModelTester in fatal mode,
 * so any inconsistent model signal aborts the test.
 */
#include "core/plan/Katalog.h"
#include "core/plan/Plandatei.h"
#include "core/plan/SystemStammDaten.h"
#include "platform/StringGridModel.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::StringGridModel;

namespace {

// This is the path of a catalogue fixture file.
QString katalog(const QString& name)
{
    return fixtures::path("catalogue/" + name);
}

// A plan row as it must look after insertion: only the written columns hold text.
QStringList planzeile(int nummer, const QString& bsi, const QString& text, const QString& umsetzung)
{
    // Every column starts empty, so comparing a whole row fails on any stray text.
    QStringList zellen(Spalte::Anzahl, QString());
    zellen[Spalte::Pos] = QString::number(nummer);
    zellen[Spalte::BSI] = bsi;
    zellen[Spalte::Massnahme] = text;
    zellen[Spalte::Umsetzung] = umsetzung;
    return zellen;
}

// This drops the Pos column, since an insertion renumbers it in every row.
QStringList ohnePos(QStringList zellen)
{
    zellen.removeFirst();
    return zellen;
}

QStringList spalte(const StringGridModel& grid, int col)
{
    QStringList werte;
    for (int r = 1; r < grid.gridRows(); ++r)
        werte << grid.cell(col, r);
    return werte;
}

// The numbers 1 to bis as texts, matching a renumbered Pos column.
QStringList nummern(int bis)
{
    QStringList werte;
    for (int n = 1; n <= bis; ++n)
        werte << QString::number(n);
    return werte;
}

struct Zeilenfall
{
    const char* name;
    QString zeile;
    bool satz;
    QString kennung;
    QString text;
};

// A line of only blanks, tabs or control characters, or an empty line, gives no record, while a
// no-break space counts as text. The identifier runs up to the first ";" and the text up to the
// next ";" or the line's end, both untrimmed. A line without ";" still gives a record, with both
// fields empty.
TEST(KatalogzeileTest, SplitsIdentifierAndTextWithoutTrimming)
{
    const Zeilenfall faelle[] = {
        {"empty", "", false, "", ""},
        {"blanks and tabs only", " \t  \t ", false, "", ""},
        {"control characters only", "\x01\x1f\r", false, "", ""},
        {"a no-break blank is text", QStringLiteral("\u00a0"), true, "", ""},
        {"module title", ";SYS.1.1 Allgemeiner Server;;", true, "", "SYS.1.1 Allgemeiner Server"},
        {"requirement", "SYS.1.1.A1;Zugriffsschutz (B);;", true, "SYS.1.1.A1", "Zugriffsschutz (B)"},
        {"one separator", "SYS.1.1.A1;Zugriffsschutz", true, "SYS.1.1.A1", "Zugriffsschutz"},
        {"separator at the end", "SYS.1.1.A1;", true, "SYS.1.1.A1", ""},
        {"no separator", "SYS.1.1.A1 Zugriffsschutz", true, "", ""},
        {"four fields", "A1;Text;drei;vier", true, "A1", "Text"},
        {"blanks before the first separator", "   ;Kapitel;;", true, "   ", "Kapitel"},
        {"blanks around fields", " \tA2 ; Text mit Rand ;;", true, " \tA2 ", " Text mit Rand "},
        {"blank fields are not a blank line", "  ;  ", true, "  ", "  "},
        {"separator ends the text", "A3;Teil eins;Teil zwei;;", true, "A3", "Teil eins"},
        {"code page specials", "A4;5 € für „Schlüssel“ – fest;;", true, "A4", "5 € für „Schlüssel“ – fest"},
    };
    for (const Zeilenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto satz = katalogzeileLesen(fall.zeile);
        ASSERT_EQ(satz.has_value(), fall.satz);
        if (!satz)
            continue;
        EXPECT_EQ(satz->kennung, fall.kennung);
        EXPECT_EQ(satz->text, fall.text);
    }
}

struct Dateifall
{
    const char* datei;
    QList<std::pair<QString, QString>> saetze;
};

// The fixture files cover CR LF, LF only, no final line break, blank lines between records,
// Windows-1252 characters and files without records.
TEST(KatalogLesenTest, ReadsEveryRecordOfTheFileInOrder)
{
    const Dateifall faelle[] = {
        {"catalogue_module_two_requirements_blank_line",
         {{"", "SYS.1.1 Allgemeiner Server"},
          {"SYS.1.1.A1", "Zugriffsschutz und Nutzung (B)"},
          {"SYS.1.1.A2", "Authentisierung an Servern (B)"}}},
        {"catalogue_lf_only",
         {{"", "APP.1.1 Office-Produkte"},
          {"APP.1.1.A2", "Einschränken von Aktiven Inhalten (B)"},
          {"APP.1.1.A3", "Sicheres Öffnen von Dokumenten (B)"}}},
        {"catalogue_last_line_without_break",
         {{"", "INF.2 Rechenzentrum"}, {"INF.2.A1", "Festlegung von Anforderungen (B)"}}},
        {"catalogue_blank_lines_between_records",
         {{"", "NET.1.1 Netzarchitektur"},
          {"NET.1.1.A1", "Sicherheitsrichtlinie für das Netz (B)"},
          {"NET.1.1.A2", "Dokumentation des Netzes (B)"}}},
        {"catalogue_cp1252_characters",
         {{"", "CON.1 Kryptokonzept"}, {"CON.1.A1", "Budget 5.000 € für „Schlüssel“ – Straße"}}},
        {"catalogue_empty", {}},
        {"catalogue_blank_lines_only", {}},
    };
    for (const Dateifall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        QList<std::pair<QString, QString>> gelesen;
        for (const Katalogsatz& satz : katalogLesen(katalog(fall.datei)))
            gelesen.append({satz.kennung, satz.text});
        EXPECT_EQ(gelesen, fall.saetze);
    }
}

// A missing file and a folder in the file's place both throw with the path in the message, while
// an empty path returns an empty list without throwing.
TEST(KatalogLesenTest, UnreadableFileThrowsNamingThePathAndEmptyPathReadsNothing)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ordner = tmp.filePath("Massn_Serverraum");
    ASSERT_TRUE(QDir().mkdir(ordner)) << "a folder where the file should be refuses root too";

    for (const QString& pfad : {tmp.filePath("Massn_Technikraum"), ordner}) {
        SCOPED_TRACE(pfad.toStdString());
        const QString fehler = fehlerVon([&] { katalogLesen(pfad); });
        EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
    }
    EXPECT_TRUE(katalogLesen("").isEmpty());
}

class KatalogEinfuegenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        planSpaltenAnlegen(plan);
        kapitelGridAuslegen(kapitel);
    }

    QList<QStringList> zeilen() const
    {
        QList<QStringList> alle;
        for (int r = 0; r < plan.gridRows(); ++r)
            alle << plan.rowCells(r);
        return alle;
    }

    QTemporaryDir tmp;
    StringGridModel plan;
    StringGridModel kapitel;
    // Declared after plan, the tester is constructed after the model and destroyed before it.
    QAbstractItemModelTester planPruefer{&plan, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

const QString serverkopf = QStringLiteral("SRV.1 Mailserver     [Server Allgemein]");

// The loaded plan has rows 0 to 4, the last two empty. The heading goes to row 5, below those
// empty rows, which are kept. Pos of row 2 is set to "x" before the insertion, so renumbering of
// rows above the insertion shows in the Pos check.
TEST_F(KatalogEinfuegenTest, RowsGoBelowTheTwoEmptyRowsOfALoadedPlan)
{
    plandateiLaden(fixtures::copy("catalogue/plan_one_chapter_one_measure", tmp.path(), "Serverplan"), plan,
                   kapitel);
    ASSERT_EQ(plan.gridRows(), 5) << "two plan rows and two empty rows";
    plan.setCell(Spalte::Pos, 2, "x");
    const QList<QStringList> vorher = zeilen();

    MasterDatei_nach_Projektplan(plan, katalog("catalogue_module_two_requirements_blank_line"), serverkopf);

    EXPECT_EQ(Start_einfuegen_Zeile, 5);
    EXPECT_EQ(plan.gridRows(), 9);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(ohnePos(plan.rowCells(r)), ohnePos(vorher[r])) << "row " << r << " keeps its cells";
    EXPECT_EQ(plan.rowCells(5), planzeile(5, "", serverkopf, ""));
    EXPECT_EQ(plan.rowCells(6), planzeile(6, "", "SYS.1.1 Allgemeiner Server", "nein"));
    EXPECT_EQ(plan.rowCells(7), planzeile(7, "SYS.1.1.A1", "Zugriffsschutz und Nutzung (B)", "nein"));
    EXPECT_EQ(plan.rowCells(8), planzeile(8, "SYS.1.1.A2", "Authentisierung an Servern (B)", "nein"));
    EXPECT_EQ(spalte(plan, Spalte::Pos), nummern(8)) << "rows above the insertion are renumbered too";
    EXPECT_EQ(plan.cell(Spalte::Pos, 0), "Pos");
}

// A new grid has the title row and one row, so the first insertion starts at row 2 and adds 4
// rows, giving 6. The second insertion starts at 6 and adds 3, giving 9.
TEST_F(KatalogEinfuegenTest, AppendsBelowTheOneRowOfANewGrid)
{
    MasterDatei_nach_Projektplan(plan, katalog("catalogue_module_two_requirements_blank_line"), serverkopf);

    EXPECT_EQ(Start_einfuegen_Zeile, 2);
    EXPECT_EQ(plan.gridRows(), 6);
    EXPECT_EQ(plan.rowCells(2), planzeile(2, "", serverkopf, ""));
    EXPECT_TRUE(istKapitelzeile(plan, 3));
    EXPECT_EQ(plan.cell(Spalte::Umsetzung, 3), "nein");
    EXPECT_FALSE(istKapitelzeile(plan, 4));
    EXPECT_EQ(plan.rowCells(5), planzeile(5, "SYS.1.1.A2", "Authentisierung an Servern (B)", "nein"));
    EXPECT_EQ(spalte(plan, Spalte::Pos), nummern(5));

    // A second insertion starts below the first, as for a second server.
    MasterDatei_nach_Projektplan(plan, katalog("catalogue_last_line_without_break"),
                                 "SRV.2 Web     [Server]");
    EXPECT_EQ(Start_einfuegen_Zeile, 6);
    EXPECT_EQ(plan.gridRows(), 9);
    EXPECT_EQ(plan.rowCells(8), planzeile(8, "INF.2.A1", "Festlegung von Anforderungen (B)", "nein"));
    EXPECT_EQ(plan.rowCells(5), planzeile(5, "SYS.1.1.A2", "Authentisierung an Servern (B)", "nein"));
}

// With no records, only the heading row is added, at the former row count.
TEST_F(KatalogEinfuegenTest, FileWithoutRecordsAppendsTheHeadingAlone)
{
    for (const char* datei : {"catalogue_empty", "catalogue_blank_lines_only"}) {
        SCOPED_TRACE(datei);
        const int vorher = plan.gridRows();
        MasterDatei_nach_Projektplan(plan, katalog(datei), serverkopf);
        EXPECT_EQ(plan.gridRows(), vorher + 1);
        EXPECT_EQ(Start_einfuegen_Zeile, vorher);
        EXPECT_EQ(plan.rowCells(vorher), planzeile(vorher, "", serverkopf, ""));
    }
}

// The empty heading row 2 is skipped when the plan is saved. The remaining rows keep their grid
// row in the key, such as Gridzeile3, and their Pos value. The measure text is written in quotes.
TEST_F(KatalogEinfuegenTest, EmptyHeadingLeavesAnEmptyRowThatIsNeverStored)
{
    MasterDatei_nach_Projektplan(plan, katalog("catalogue_last_line_without_break"), "");
    EXPECT_TRUE(istLeereZeile(plan, 2));

    const QString pfad = tmp.filePath("Allgemeinplan");
    Speicher_Massnahmen(pfad, plan);
    EXPECT_EQ(fixtures::bytes(pfad), QByteArray("[Projekt_Grid]\r\n"
                                                "Gridzeile3=3,,\"INF.2 Rechenzentrum\",,,,,,nein,,,,,\r\n"
                                                "Gridzeile4=4,INF.2.A1,\"Festlegung von Anforderungen "
                                                "(B)\",,,,,,nein,,,,,\r\n"));
}

// A failed read must leave every cell and Start_einfuegen_Zeile as they were.
TEST_F(KatalogEinfuegenTest, UnreadableFileChangesNothingAndNamesThePath)
{
    MasterDatei_nach_Projektplan(plan, katalog("catalogue_last_line_without_break"), serverkopf);
    ASSERT_EQ(Start_einfuegen_Zeile, 2);
    const QString ordner = tmp.filePath("Massn_Serverraum");
    ASSERT_TRUE(QDir().mkdir(ordner));

    for (const QString& pfad : {tmp.filePath("Massn_Technikraum"), ordner}) {
        SCOPED_TRACE(pfad.toStdString());
        const QList<QStringList> vorher = zeilen();
        const QString fehler = fehlerVon([&] { MasterDatei_nach_Projektplan(plan, pfad, serverkopf); });
        EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
        EXPECT_EQ(zeilen(), vorher);
        EXPECT_EQ(Start_einfuegen_Zeile, 2);
    }
}

TEST_F(KatalogEinfuegenTest, EmptyPathAppendsNothing)
{
    // No insertion would set this value here, so any write to the global shows. Clearing Pos in
    // row 1 shows any renumbering.
    Start_einfuegen_Zeile = 17;
    plan.setCell(Spalte::Pos, 1, "");
    const QList<QStringList> vorher = zeilen();

    MasterDatei_nach_Projektplan(plan, "", "************");

    EXPECT_EQ(zeilen(), vorher) << "not even column 0 is renumbered";
    EXPECT_EQ(Start_einfuegen_Zeile, 17);
}

// The file holds 2000 records: one title record and 1999 requirements. With the heading they add
// 2001 rows to the two-row grid. The whole insertion must arrive as a single model reset, with no
// per-row insert or data-change signals.
TEST_F(KatalogEinfuegenTest, LargeCatalogueIsAppendedInOneBulkChange)
{
    constexpr int anzahl = 2000;
    QByteArray inhalt = ";SYS.1.1 Allgemeiner Server;;\r\n";
    for (int i = 1; i < anzahl; ++i)
        inhalt += "SYS.1.1.A" + QByteArray::number(i) + ";Anforderung " + QByteArray::number(i) + ";;\r\n";
    const QString pfad = tmp.filePath("Massn_Server_Allgemein");
    fixtures::write(pfad, inhalt);

    int resets = 0, layouts = 0, eingefuegt = 0, geaendert = 0;
    QAbstractItemModel* model = &plan;
    // Each counter connects with the model as context, so the connection ends with the model.
    QObject::connect(model, &QAbstractItemModel::modelReset, model, [&resets] { ++resets; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [&layouts] { ++layouts; });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [&eingefuegt] { ++eingefuegt; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, model, [&geaendert] { ++geaendert; });

    MasterDatei_nach_Projektplan(plan, pfad, serverkopf);

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(eingefuegt, 0);
    EXPECT_EQ(geaendert, 0);
    EXPECT_EQ(plan.gridRows(), 2 + 1 + anzahl);
    // The model reports one row fewer than gridRows, and that relation must still hold after the
    // reset.
    EXPECT_EQ(model->rowCount(), plan.gridRows() - 1) << "the view sees every new row";
    EXPECT_EQ(plan.rowCells(plan.gridRows() - 1),
              planzeile(plan.gridRows() - 1, "SYS.1.1.A1999", "Anforderung 1999", "nein"));
}

} // namespace
