#include "core/documents/Anhangpool.h"

#include <gtest/gtest.h>

namespace {

TEST(Quellpfade, RelativePathsResolveBelowTheProgramFolderAndAbsoluteOnesStayAsTheyAre)
{
    const QString haupt = "/opt/tarvik/";
    const struct
    {
        const char* gespeichert;
        const char* aufgeloest;
        bool absolut;
    } faelle[] = {
        {"\\Vorlagen\\a.pdf", "/opt/tarvik/Vorlagen/a.pdf", false},
        {"\\Vorlagen\\Unter\\b.pdf", "/opt/tarvik/Vorlagen/Unter/b.pdf", false},
        {"Vorlagen\\c.pdf", "/opt/tarvik/Vorlagen/c.pdf", false},
        {"  \\d.pdf  ", "/opt/tarvik/d.pdf", false},
        {"/home/anna/e.pdf", "/home/anna/e.pdf", true},
        {"C:\\Akten\\f.pdf", "C:\\Akten\\f.pdf", true},
        {"\\\\server\\freigabe\\g.pdf", "\\\\server\\freigabe\\g.pdf", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gespeichert);
        EXPECT_EQ(anhang::istAbsolut(fall.gespeichert), fall.absolut);
        EXPECT_EQ(anhang::quellPfadAufloesen(fall.gespeichert, haupt), fall.aufgeloest);
    }
    // No cut of long relative paths: the whole name is looked for.
    const QString lang = QString(250, u'x');
    EXPECT_EQ(anhang::quellPfadAufloesen("\\" + lang, haupt), haupt + lang);
}

TEST(Quellpfade, ADocumentBelowTheProgramFolderIsStoredInTheWindowsRelativeForm)
{
    const QString haupt = "/opt/tarvik/";
    const struct
    {
        const char* voll;
        const char* gespeichert;
    } faelle[] = {
        {"/opt/tarvik/Vorlagen/a.pdf", "\\Vorlagen\\a.pdf"},
        {"/opt/tarvik/b.pdf", "\\b.pdf"},
        {"/opt/Tarvik/c.pdf", "/opt/Tarvik/c.pdf"},
        {"/srv/akten/d.pdf", "/srv/akten/d.pdf"},
        // A backslash in a Linux name would come back as a folder.
        {"/opt/tarvik/x\\y.pdf", "/opt/tarvik/x\\y.pdf"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.voll);
        const QString gespeichert = anhang::gespeicherterQuellPfad(fall.voll, haupt);
        EXPECT_EQ(gespeichert, fall.gespeichert);
        EXPECT_EQ(anhang::quellPfadAufloesen(gespeichert, haupt), fall.voll);
    }
}

TEST(Ablage, APoolNameFindsItsCopyInAnyLetterCaseTheExactNameFirst)
{
    const std::vector<platform::FolderFile> ordner = {
        {"bericht.pdf", false}, {"a.pdf", false}, {"A.pdf", false}, {"Z.PDF", false}, {".notiz", true}};
    const struct
    {
        const char* name;
        const char* gefunden;
    } faelle[] = {
        {"Bericht.PDF", "bericht.pdf"},
        {"a.pdf", "a.pdf"},
        {"A.pdf", "A.pdf"},
        {"a.PDF", "A.pdf"},
        {"z.pdf", "Z.PDF"},
        {".NOTIZ", ".notiz"},
        {"fehlt.pdf", ""},
        {"bericht.pdf ", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(anhang::nameImOrdner(ordner, fall.name), fall.gefunden);
    }

    // A pool entry is listed under the name it has on disk; its twin in another case is listed too.
    const std::vector<anhang::Zeile> zeilen =
        anhang::Anhang_Listview_Fuellen({{"BERICHT.pdf", "Bericht", " ", ""}, {"a.pdf", "Klein", " ", ""}},
                                        ordner, "/nirgends", "/opt/tarvik/");
    QStringList namen;
    for (const anhang::Zeile& zeile : zeilen)
        namen << zeile.datei + "|" + zeile.bezeichnung + "|" + zeile.status;
    EXPECT_EQ(namen,
              (QStringList{"A.pdf||Unbekannt", "a.pdf|Klein|", "bericht.pdf|Bericht|", "Z.PDF||Unbekannt"}));
}

TEST(Ablage, OnlyNamesThePoolFileGivesBackUnchangedGoIntoIt)
{
    const struct
    {
        const char* name;
        bool tauglich;
    } faelle[] = {
        {"Bericht.pdf", true},    {"Müller & Söhne €.pdf", true}, {"Łódź.txt", false},
        {"Ange\tbot.pdf", false}, {"Zeilen\numbruch.pdf", false}, {"Wagen\rrücklauf.pdf", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(anhang::poolTauglich(QString::fromUtf8(fall.name)), fall.tauglich);
    }
}

TEST(Listendaten, AreReadBackWithTheFormatTheyAreWrittenIn)
{
    EXPECT_EQ(anhang::listenDatum(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(anhang::listenDatum(std::optional<QDateTime>()), " ");
    EXPECT_EQ(anhang::IsDate("05.03.2024"), QDate(2024, 3, 5));
    EXPECT_EQ(anhang::IsDate(" 05.03.2024 "), QDate(2024, 3, 5));
    for (const char* keinDatum : {" ", "", "2024-03-05", "05/03/2024", "31.02.2024", "5.3.24"}) {
        SCOPED_TRACE(keinDatum);
        EXPECT_FALSE(anhang::IsDate(keinDatum).has_value());
    }
}

TEST(Endungen, RefusedExtensionsInAnyCaseAndLaunchersAreNeverHandedOn)
{
    const struct
    {
        const char* name;
        bool abgelehnt;
        bool nieOeffnen;
    } faelle[] = {
        {"/a/tool.EXE", true, true},        {"/a/start.Bat", true, true},   {"/a/x.scr", true, true},
        {"/a/x.pif", true, true},           {"/a/x.hta", true, true},       {"/a/bericht.PDF", false, false},
        {"/a/ohne_punkt", false, false},    {"/a/a.exe.pdf", false, false}, {"/a/app.desktop", false, true},
        {"/a.exe/brief.txt", false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(anhang::ungueltigeEndung(fall.name), fall.abgelehnt);
        EXPECT_EQ(anhang::nieOeffnen(fall.name), fall.nieOeffnen);
    }
}

TEST(Bezeichnungen, TabsAndLineBreaksBecomeBlanks)
{
    EXPECT_EQ(anhang::bezeichnungBereinigen("a\tb\r\nc"), "a b  c");
    EXPECT_EQ(anhang::bezeichnungBereinigen(" Vertrag "), " Vertrag ");
}

TEST(Altersprüfung, MarksExactlyTheOutdatedRows)
{
    std::vector<anhang::Zeile> zeilen = {
        {"alt.pdf", "", "01.02.2024", "02.02.2024", "", "OK ", "", false},
        {"gleich.pdf", "", "02.02.2024", "02.02.2024", "", "OK ", "", true},
        {"neuer.pdf", "", "03.02.2024", "02.02.2024", "", "OK ", "", false},
        {"ohne.pdf", "", "03.02.2024", " ", "", "nein", "", true},
        {"fremd.pdf", "", "03.02.2024", " ", "Unbekannt", "", "", false},
        {"schraeg.pdf", "", "01/02/2024", "02.02.2024", "", "OK ", "", false},
    };
    anhang::Dokumente_auf_Aktualitaet_pruefen(zeilen);
    const struct
    {
        const char* status;
        bool markiert;
        const char* hinweis;
    } erwartet[] = {
        {"veraltet", true, "Originaldatei ist aktueller"},
        {"OK ", false, " "},
        {"OK ", false, " "},
        {"", false, ""},
        {"Unbekannt", false, ""},
        {"", false, ""},
    };
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(zeilen[i].datei.toStdString());
        EXPECT_EQ(zeilen[i].status, erwartet[i].status);
        EXPECT_EQ(zeilen[i].markiert, erwartet[i].markiert);
        EXPECT_EQ(anhang::hinweis(zeilen[i]), erwartet[i].hinweis);
    }
}

} // namespace
