/*
 * Tests the import step that turns the cross-reference table and module lists into catalogues,
 * profiles and copied module PDFs. Small in-memory tables and lists, or fixture files copied into
 * a temporary folder, go through each function. The tests then compare the returned values, the
 * exact bytes written or the error text the call throws, which fehlerVon captures as a string.
 * Several tests list a folder's entries afterwards, to show that a refused or failed call added,
 * replaced or left behind no file.
 */
#include "core/import/Profilerstellung.h"
#include "core/plan/Plandatei.h"
#include "core/plan/SystemStammDaten.h"
#include "platform/StringGridModel.h"
#include "platform/TextFile.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable texts in the failure messages of comparisons.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Googletest finds these PrintTo overloads by name when it prints a failed comparison, so no
// direct call appears, and the attribute keeps the compiler from warning about this one.
[[maybe_unused]] static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    // The separator is streamed before every element except the first, and the inner PrintTo
    // writes into that same stream, so {"a", "b"} prints as {"a", "b"}.
    for (qsizetype i = 0; i < texts.size(); ++i)
        PrintTo(texts.at(i), &(*out << (i > 0 ? ", " : "")));
    *out << '}';
}

namespace {

// Sorting makes the comparison independent of the order the file system returns. QStringList::sort
// is case sensitive, so "APP.1.1.PDF" comes before "Massn_Allgemein", which comes before
// "sys.1.1.pdf". Hidden entries are included, so a stray dot file would also fail a test.
QStringList inhalt(const QString& ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}

// bausteinAusListenzeile splits at the first blank only and cuts the title to 80 characters. A
// blank at position 0 therefore leaves an empty number and the rest of the line as the title. A
// line with no blank becomes all title, also cut to 80.
TEST(Bausteinzeile, NumberBeforeTheFirstBlankAndTitleCutTo80Characters)
{
    // This is exactly the limit, so a line of achtzig plus "yz" has 82 characters and must come
    // back as these 80.
    const QString achtzig(80, u'x');
    const struct
    {
        const char* fall;
        QString zeile;
        QString nummer;
        QString titel;
    } faelle[] = {
        {"number and title", "SYS.1.1 Allgemeiner Server", "SYS.1.1", "Allgemeiner Server"},
        {"only the first blank separates", "INF.2 Rechenzentrum  sowie Serverraum", "INF.2",
         "Rechenzentrum  sowie Serverraum"},
        {"a long title is cut", "SYS.1.2 " + achtzig + "yz", "SYS.1.2", achtzig},
        {"no blank: no number, the first 80 characters as title", achtzig + "yz", "", achtzig},
        {"a leading blank leaves no number", " SYS.1.1 Server", "", "SYS.1.1 Server"},
    };
    for (const auto& fall : faelle) {
        // SCOPED_TRACE attaches the case's description to every failure raised inside this loop
        // pass.
        SCOPED_TRACE(fall.fall);
        const Baustein b = bausteinAusListenzeile(fall.zeile);
        EXPECT_EQ(b.nummer, fall.nummer);
        EXPECT_EQ(b.titel, fall.titel);
    }
}

// The table is read as pairs of lines. A block starts at the first line that equals a grid number,
// ignoring case, and ends at a line of only blanks and tabs. The title record ";number title;;"
// takes its title from the grid, not the table. Each pair then writes "identifier;text;;". Output
// follows the grid's order. A text holding ENTFALLEN in capitals drops its pair. Semicolons become
// commas. The whole assembled record is trimmed, so "\tSYS.1.1.A2 ;Text (B);;" loses only its tab,
// while blanks inside the text stay.
TEST(KatalogAusKreuztabelle, FollowsTheBlocksOfTheTable)
{
    // The grid's title differs from the table's "Titel", so the expected title records show which
    // source wins.
    const QList<Baustein> sys11 = {{"SYS.1.1", "Allgemeiner Server"}};
    const struct
    {
        const char* fall;
        QStringList tabelle;
        QList<Baustein> bausteine;
        QStringList katalog;
    } faelle[] = {
        {"title record, then one record per pair until the blank line",
         {"SYS.1.1", "Allgemeiner Server", "SYS.1.1.A1", "Zugriffsschutz (B)", "SYS.1.1.A2", "Rechte (B)", "",
          "SYS.1.1.A9", "nach der Leerzeile"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Zugriffsschutz (B);;", "SYS.1.1.A2;Rechte (B);;"}},
        {"a line of blanks and tabs ends the block too",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)", " \t ", "SYS.1.1.A2", "Zwei (B)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Eins (B);;"}},
        {"ENTFALLEN in capitals withdraws the pair, in small letters it does not",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "ENTFALLEN", "SYS.1.1.A2", "Text [ENTFALLEN]", "SYS.1.1.A3",
          "entfallen (B)", "SYS.1.1.A4", "Entfallen (S)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A3;entfallen (B);;", "SYS.1.1.A4;Entfallen (S);;"}},
        {"blanks around the whole record go, blanks inside stay",
         {"SYS.1.1", "Titel", "  SYS.1.1.A1", "  Eingerückt (B)  ", "\tSYS.1.1.A2 ", "Text (B)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;  Eingerückt (B)  ;;", "SYS.1.1.A2 ;Text (B);;"}},
        {"a \";\" in a title, text or identifier becomes \",\"",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Rechte; nur was nötig ist (B)", "SYS;1", "Text (B)"},
         {{"SYS.1.1", "Server; Grundlagen"}},
         {";SYS.1.1 Server, Grundlagen;;", "SYS.1.1.A1;Rechte, nur was nötig ist (B);;", "SYS,1;Text (B);;"}},
        {"without a blank line the block runs on into the next module",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)", "SYS.1.2", "Windows Server", "SYS.1.2.A1",
          "Zwei (B)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Eins (B);;", "SYS.1.2;Windows Server;;",
          "SYS.1.2.A1;Zwei (B);;"}},
        {"an identifier on the last line without its text is not written",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)", "SYS.1.1.A2"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Eins (B);;"}},
        {"a module the table lacks gives nothing, the others are written in grid order",
         {"INF.2", "RZ", "INF.2.A1", "Eins (B)", "", "SYS.1.1", "Titel", "SYS.1.1.A1", "Zwei (B)"},
         {{"SYS.1.1", "Server"}, {"OPS.1.1.2", "Administration"}, {"INF.2", "Rechenzentrum"}},
         {";SYS.1.1 Server;;", "SYS.1.1.A1;Zwei (B);;", ";INF.2 Rechenzentrum;;", "INF.2.A1;Eins (B);;"}},
        {"the number is found without regard to case; the grid's spelling is written",
         {"sys.1.1", "Titel", "SYS.1.1.A1", "Eins (B)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Eins (B);;"}},
        {"the first line that holds the number starts the block",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)", "", "SYS.1.1", "Titel", "SYS.1.1.A9", "Neun (B)"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;", "SYS.1.1.A1;Eins (B);;"}},
        {"a table line with a blank before the number is no match",
         {" SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)"},
         sys11,
         {}},
        {"a row without a number is passed over",
         {"SYS.1.1", "Titel", "SYS.1.1.A1", "Eins (B)"},
         {{"", "Kompendium"}, {"  ", "Leer"}},
         {}},
        {"a module found on the last line writes its title record alone",
         {"SYS.1.1.A1", "Eins (B)", "SYS.1.1"},
         sys11,
         {";SYS.1.1 Allgemeiner Server;;"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // An empty expected list means no module matched, not even a title record.
        EXPECT_EQ(katalogAusKreuztabelle(fall.tabelle, fall.bausteine), fall.katalog);
    }
}

// A missing table must throw before the target is opened. An existing longer target must be
// truncated, not overwritten in place. \xe4 is ä in Windows-1252, and every record ends in CR LF.
TEST(KatalogSchreiben, ReadsTheTableFirstAndWritesWindows1252WithCrLf)
{
    QTemporaryDir tmp;
    const QString tabelle = fixtures::copy("import/cross_reference_table", tmp.path());
    const QString ziel = tmp.filePath("Massn_Allgemein");
    const QList<Baustein> bausteine = {{"APP.1.1", "Office-Produkte"}};

    // The error text is "Datei", then the path, then the system's own message.
    EXPECT_EQ(fehlerVon([&] { katalogSchreiben(tmp.filePath("fehlt.txt"), bausteine, ziel); }),
              "Datei " + tmp.filePath("fehlt.txt") +
                  " kann nicht geöffnet werden. No such file or directory");
    EXPECT_FALSE(QFileInfo::exists(ziel)) << "a missing table leaves no target";

    // The old content is longer than the new one, so any leftover bytes would show if the file
    // were not truncated.
    fixtures::write(ziel, "alter Inhalt, viel länger als der neue\r\n");
    katalogSchreiben(tabelle, bausteine, ziel);
    EXPECT_EQ(fixtures::bytes(ziel), QByteArray(";APP.1.1 Office-Produkte;;\r\n"
                                                "APP.1.1.A2;Einschr\xe4nken von Aktivinhalten (B);;\r\n"));
}

// A damaged cross-reference table may hold NULs, here a text another tool wrote into it as UTF-16.
// Copied raw into the catalogue they made up most of its byte pairs, so that the catalogue read
// back as UTF-16: one line of strange characters instead of the module's rows. Each control
// character of the table becomes a blank in the catalogue.
TEST(KatalogSchreiben, ControlCharactersOfTheTableBecomeBlanksSoTheCatalogueReadsBackAsPlanRows)
{
    QTemporaryDir tmp;
    const QString tabelle = fixtures::copy("import/cross_reference_table_with_nuls", tmp.path());
    const QString ziel = tmp.filePath("Massn_Server");
    katalogSchreiben(tabelle, {{"SYS.1.1", "Allgemeiner Server"}}, ziel);
    // The file is read back through the plan insertion, which proves it still splits into
    // catalogue rows.
    EXPECT_FALSE(fixtures::bytes(ziel).contains('\0'));

    // A fresh grid gets its columns before the catalogue is inserted, as in the other insertion
    // tests.
    platform::StringGridModel plan;
    planSpaltenAnlegen(plan);
    MasterDatei_nach_Projektplan(plan, ziel, "SRV.1 Mailserver     [Server Allgemein]");

    // Each character of the UTF-16 text stands beside the blank its zero byte became.
    QString gesperrt;
    // Every character, the last ")" included, is followed by one blank.
    for (const QChar c : QStringLiteral("Zugriffsschutz auf den Server nach dem Stand der Technik (B)"))
        gesperrt += c + QStringLiteral(" ");
    const QList<QStringList> erwartet = {
        {"", "SRV.1 Mailserver     [Server Allgemein]"},
        {"", "SYS.1.1 Allgemeiner Server"},
        {"SYS.1.1.A1", gesperrt},
        {"SYS.1.1.A2", "Rechte und Rollen (B)"},
    };
    QList<QStringList> zeilen;
    // Start_einfuegen_Zeile is the heading row the insertion just wrote, so this collects exactly
    // the inserted rows.
    for (int r = Start_einfuegen_Zeile; r < plan.gridRows(); ++r)
        zeilen << QStringList{plan.cell(Spalte::BSI, r), plan.cell(Spalte::Massnahme, r)};
    EXPECT_EQ(zeilen, erwartet);
}

// titelsaetze flags lines that begin with ";". gleicheZeilen flags every catalogue line equal to
// any given line, ignoring case, so both copies of "SYS.1.1.A1;Eins;;" are flagged.
// markierteZeilen keeps the flagged lines in order, an empty one included. profilMarkierungen
// flags each line of liste that some profile line matches, but only the first of equal lines: the
// second "SYS.1.1 Server" stays false.
TEST(Markierungen, TickTheLinesTheyStandFor)
{
    const QStringList katalog = {";SYS.1.1 Server;;", "SYS.1.1.A1;Eins;;", "", ";INF.2 RZ;;",
                                 "SYS.1.1.A1;Eins;;"};
    EXPECT_EQ(titelsaetze(katalog), (QList<bool>{true, false, false, true, false}));
    EXPECT_EQ(gleicheZeilen(katalog, {"sys.1.1.a1;EINS;;", "fehlt"}),
              (QList<bool>{false, true, false, false, true}))
        << "every equal line, without regard to case";
    EXPECT_EQ(markierteZeilen(katalog, {true, false, true, false, true}),
              (QStringList{";SYS.1.1 Server;;", "", "SYS.1.1.A1;Eins;;"}));

    const QStringList liste = {"SYS.1.1 Server", "Ä.1 Übung", "SYS.1.1 Server"};
    EXPECT_EQ(profilMarkierungen(liste, {"sys.1.1 server", "ä.1 übung", "CON.1 Krypto"}),
              (QList<bool>{true, true, false}))
        << "only the first equal line of the list, umlauts without regard to case";
}

// Each test gets its own empty temporary folder, so profile files never carry over between tests.
class ProfilDateien : public testing::Test
{
protected:
    QTemporaryDir tmp;
};

// profilSpeichern writes Windows-1252 with CR LF after every line, the last one included.
// profilLesen finds the file whatever its letter case. Saving under "kommunen" rewrites the
// existing "Kommunen" and keeps that spelling, as the folder listing shows. A missing profile
// throws with its path.
TEST_F(ProfilDateien, AProfileIsSavedAndReadBackUnderItsName)
{
    profilSpeichern(tmp.path(), "Kommunen", {"SYS.1.1 Allgemeiner Server", "INF.2 Rechenzentrum, Räume"});
    EXPECT_EQ(fixtures::bytes(tmp.filePath("Kommunen")),
              QByteArray("SYS.1.1 Allgemeiner Server\r\nINF.2 Rechenzentrum, R\xe4ume\r\n"));
    EXPECT_EQ(profilLesen(tmp.path(), "KOMMUNEN"),
              (QStringList{"SYS.1.1 Allgemeiner Server", "INF.2 Rechenzentrum, Räume"}))
        << "a profile made on Windows opens in any letter case";

    profilSpeichern(tmp.path(), "kommunen", {"APP.1.1 Office"});
    EXPECT_EQ(inhalt(tmp.path()), QStringList{"Kommunen"})
        << "the profile is replaced, not joined by a second";
    EXPECT_EQ(fixtures::bytes(tmp.filePath("Kommunen")), QByteArray("APP.1.1 Office\r\n"));

    EXPECT_EQ(fehlerVon([&] { profilLesen(tmp.path(), "Bund"); }),
              "Datei " + tmp.filePath("Bund") + " kann nicht geöffnet werden. No such file or directory");
}

// The three starts are stored as ordinary characters and must read back as part of the first line,
// not be taken as a byte-order mark and removed.
TEST_F(ProfilDateien, AProfileReadsBackAsWrittenWhateverItsFirstLineBeginsWith)
{
    // In Windows-1252 these are the bytes of a UTF-8 and of the two UTF-16 byte-order marks.
    for (const QString& anfang : {QString("ï»¿"), QString("ÿþ"), QString("þÿ")}) {
        SCOPED_TRACE(anfang.toStdString());
        const QStringList zeilen = {anfang + "SYS.1.1 Allgemeiner Server", "INF.2 Rechenzentrum, Räume"};
        profilSpeichern(tmp.path(), "Kommunen", zeilen);
        // All three characters lie below 256, so toLatin1 gives the same bytes Windows-1252 would
        // write for them.
        EXPECT_TRUE(fixtures::bytes(tmp.filePath("Kommunen")).startsWith(anfang.toLatin1()));
        EXPECT_EQ(profilLesen(tmp.path(), "Kommunen"), zeilen);
    }
}

// The refused names include empty and blank-only names, path separators, "..", a colon, a trailing
// blank or dot, a tab, device names with or without an extension, and "Łódź", whose Ł has no
// Windows-1252 byte. Saving and reading must both fail with the same error text and must neither
// create, change nor reach past the folder.
TEST_F(ProfilDateien, ANameThatIsNoPlainFileNameIsRefusedBeforeAnyFileIsTouched)
{
    // "../nebenan" would point here, a sibling of the temporary folder, so it must never come into
    // being.
    const QString neben = QFileInfo(tmp.path()).dir().filePath("nebenan");
    fixtures::write(tmp.filePath("Kommunen"), "SYS.1.1 Server\r\n");
    for (const QString& name :
         {QString(), QString("   "), QString("../nebenan"), QString("a/b"), QString("a\\b"), QString(".."),
          QString("Kom:munen"), QString("Kommunen "), QString("Kommunen."), QString("Kom\tmunen"),
          QString("CON"), QString("lpt1.txt"), QString("Łódź")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(fehlerVon([&] { profilSpeichern(tmp.path(), name, {"SYS.1.1 Server"}); }),
                  "E/A-Fehler 123");
        EXPECT_EQ(fehlerVon([&] { profilLesen(tmp.path(), name); }), "E/A-Fehler 123");
        // After every refused name, the folder still holds only the profile written above.
        EXPECT_EQ(inhalt(tmp.path()), QStringList{"Kommunen"});
        EXPECT_FALSE(QFileInfo::exists(neben));
    }
    // The existing profile's bytes survive all the refused saves.
    EXPECT_EQ(fixtures::bytes(tmp.filePath("Kommunen")), QByteArray("SYS.1.1 Server\r\n"));
}

// pdfKennung needs a name ending in .pdf, in any case. It returns the text before the first blank,
// or, if the name has no blank, the text before the extension, as in "APP.1.1.Pdf". A leading
// blank, an empty stem or another extension such as ".pdfx" or ".pdf.txt" gives an empty
// identifier.
TEST(PdfKennung, TheModuleIdentifierOfASourceName)
{
    const struct
    {
        QString name;
        QString kennung;
    } faelle[] = {
        {"SYS.1.1 Allgemeiner Server.pdf", "SYS.1.1"},
        {"INF.2 Rechenzentrum sowie Serverraum.PDF", "INF.2"},
        {"APP.1.1.Pdf", "APP.1.1"},
        {"OPS.1.1.2 Ordnungsgemäße IT-Administration.v2.pdf", "OPS.1.1.2"},
        {"SYS.1.2 Windows Server.docx", ""},
        {"SYS.1.2 Windows Server.pdf.txt", ""},
        {"Hinweise.txt", ""},
        {" Ohne Kennung.pdf", ""},
        {".pdf", ""},
        {"SYS.1.3 Unix.pdfx", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(pdfKennung(fall.name), fall.kennung) << fall.name.toStdString();
}

// Each test gets a source folder and a catalogue folder, both inside its own temporary folder.
class PdfKopieren : public testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT in SetUp stops the test, so no test runs against missing folders.
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(quelle));
        ASSERT_TRUE(QDir().mkpath(katalog));
    }

    void pdf(const QString& name, const QByteArray& bytes) { fixtures::write(quelle + "/" + name, bytes); }

    QTemporaryDir tmp;
    // These initialisers call tmp.filePath, so tmp must stay declared above them: members are
    // initialised in declaration order.
    const QString quelle = tmp.filePath("Einzeln_PDF");
    const QString katalog = tmp.filePath("DatProj/cat");
};

TEST_F(PdfKopieren, OnlyPdfsAreCopiedByteForByteUnderTheirIdentifier)
{
    // The length 21 is given explicitly: 10 bytes for "%PDF-1.4\r\n", the NUL and 0xff, and 9 for
    // " SYS.1.1\n". Without it, the NUL would end the C string after 10 bytes.
    const QByteArray server("%PDF-1.4\r\n\x00\xff SYS.1.1\n", 21);
    pdf("SYS.1.1 Allgemeiner Server.pdf", server);
    pdf("INF.2 Rechenzentrum.PDF", "%PDF INF.2");
    pdf("APP.1.1.pdf", "%PDF APP.1.1");
    pdf("Hinweise.txt", "kein PDF");
    pdf("SYS.1.2 Windows Server.docx", "kein PDF");
    pdf(" Ohne Kennung.pdf", "%PDF ohne Kennung");
    // The CON layer's identifiers read like a device of Windows; they are the BSI's own.
    pdf("CON.1 Kryptokonzept.pdf", "%PDF CON.1");
    pdf("CON.11.1 Geheimschutz VS-NUR FÜR DEN DIENSTGEBRAUCH (VS-NfD).pdf", "%PDF CON.11.1");
    // A folder whose name ends in .pdf must not be copied or counted.
    ASSERT_TRUE(QDir().mkpath(quelle + "/Archiv.pdf"));
    // An earlier copy in another letter case is the module's document: it is replaced.
    fixtures::write(katalog + "/sys.1.1.pdf", "alte Fassung");
    fixtures::write(katalog + "/Massn_Allgemein", "Katalog");

    const Kopierbericht bericht = bausteinPdfsKopieren(quelle, katalog);

    EXPECT_EQ(bericht.kopiert, 5);
    EXPECT_TRUE(bericht.fehler.isEmpty());
    EXPECT_EQ(inhalt(katalog), (QStringList{"APP.1.1.PDF", "CON.1.PDF", "CON.11.1.PDF", "INF.2.PDF",
                                            "Massn_Allgemein", "sys.1.1.pdf"}));
    EXPECT_EQ(fixtures::bytes(katalog + "/CON.1.PDF"), QByteArray("%PDF CON.1"));
    EXPECT_EQ(fixtures::bytes(katalog + "/sys.1.1.pdf"), server);
    EXPECT_EQ(fixtures::bytes(katalog + "/INF.2.PDF"), QByteArray("%PDF INF.2"));
    EXPECT_EQ(fixtures::bytes(katalog + "/APP.1.1.PDF"), QByteArray("%PDF APP.1.1"));

    // A second run replaces the copies.
    pdf("APP.1.1.pdf", "%PDF APP.1.1 neu");
    // A second run copies all five again and overwrites the earlier copies.
    EXPECT_EQ(bausteinPdfsKopieren(quelle, katalog).kopiert, 5);
    EXPECT_EQ(fixtures::bytes(katalog + "/APP.1.1.PDF"), QByteArray("%PDF APP.1.1 neu"));
}

// Three copies fail for three reasons: the target is a folder, the source cannot be read, and the
// identifier "SYS:1" is no valid file name. Only APP.1.1 gets through. The failures are reported
// by source name in the order listed.
TEST_F(PdfKopieren, ACopyThatFailsIsNotedAndTheOthersGoOn)
{
    pdf("APP.1.1 Office.pdf", "%PDF APP.1.1");
    pdf("INF.2 Rechenzentrum.pdf", "%PDF INF.2");
    pdf("SYS.1.1 Server.pdf", "%PDF SYS.1.1");
    pdf("SYS:1 Server.pdf", "%PDF SYS:1");
    // The target of INF.2 is a folder in the way; the source of SYS.1.1 cannot be read.
    ASSERT_TRUE(QDir().mkpath(katalog + "/INF.2.PDF"));
    const fixtures::UnreadableFiles gesperrt({quelle + "/SYS.1.1 Server.pdf"});

    const Kopierbericht bericht = bausteinPdfsKopieren(quelle, katalog);

    EXPECT_EQ(bericht.kopiert, 1);
    EXPECT_EQ(fixtures::bytes(katalog + "/APP.1.1.PDF"), QByteArray("%PDF APP.1.1"));
    QStringList namen;
    for (const Kopierfehler& f : bericht.fehler)
        namen << f.name;
    EXPECT_EQ(namen, (QStringList{"INF.2 Rechenzentrum.pdf", "SYS.1.1 Server.pdf", "SYS:1 Server.pdf"}));
    EXPECT_EQ(inhalt(katalog), (QStringList{"APP.1.1.PDF", "INF.2.PDF"}));

    // The message is a header line with the count, then one "name: reason" line per failure,
    // joined by CR LF. Three failures therefore split into 4 parts.
    const QString meldung = kopierfehlerMeldung(bericht.fehler);
    EXPECT_TRUE(meldung.startsWith("Nicht kopierte PDF-Dateien: 3\r\nINF.2 Rechenzentrum.pdf: "))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith("\r\nSYS:1 Server.pdf: kein gültiger Dateiname: SYS:1"))
        << meldung.toStdString();
    EXPECT_EQ(meldung.split("\r\n").size(), 4) << meldung.toStdString();
}

// A missing source folder copies nothing, reports nothing and does not create the catalogue
// folder. A missing catalogue folder makes each PDF a reported failure, and the folder is still
// not created.
TEST_F(PdfKopieren, AMissingFolderCopiesNothingAndCreatesNothing)
{
    EXPECT_EQ(bausteinPdfsKopieren(tmp.filePath("fehlt"), katalog).kopiert, 0);
    EXPECT_TRUE(bausteinPdfsKopieren(tmp.filePath("fehlt"), katalog).fehler.isEmpty());
    EXPECT_TRUE(inhalt(katalog).isEmpty());

    pdf("SYS.1.1 Server.pdf", "%PDF");
    pdf("INF.2 RZ.pdf", "%PDF");
    const QString ohneKatalog = tmp.filePath("DatProj/fehlt");
    const Kopierbericht bericht = bausteinPdfsKopieren(quelle, ohneKatalog);
    EXPECT_EQ(bericht.kopiert, 0);
    EXPECT_EQ(bericht.fehler.size(), 2) << "each file counts as not copied";
    EXPECT_FALSE(QFileInfo::exists(ohneKatalog));
}

TEST(Profilpfade, TheToolsFoldersBelowTheProgramFolderInTheLetterCaseFound)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(
        QDir().mkpath(tmp.filePath("BSI Profile_Daten_Programmierung/bsi_bausteine_pdf/EINZELN_PDF")));
    fixtures::write(tmp.filePath("BSI Profile_Daten_Programmierung/bsi_bausteine_pdf/KRT2022_Excel_Word.TXT"),
                    "");

    // The program folder is passed with a trailing "/", yet the expected paths contain no doubled
    // separator.
    const Profilpfade p = profilpfadeVon(tmp.path() + "/");
    const QString daten = tmp.filePath("BSI Profile_Daten_Programmierung");
    EXPECT_EQ(p.datenVerz, daten);
    EXPECT_EQ(p.kreuztabelle, daten + "/bsi_bausteine_pdf/KRT2022_Excel_Word.TXT");
    EXPECT_EQ(p.bausteinliste, daten + "/bsi_bausteine_pdf/Alle Bausteine Kompendium") << "missing: as named";
    EXPECT_EQ(p.pdfQuelle, daten + "/bsi_bausteine_pdf/EINZELN_PDF");
    EXPECT_EQ(p.katalogVerz, tmp.filePath("DatProj/cat"));
}

} // namespace
