#include "core/import/KeldorImportDaten.h"
#include "support/FehlerVon.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

[[maybe_unused]] static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        PrintTo(texts.at(i), &(*out << (i > 0 ? ", " : "")));
    *out << '}';
}

namespace {

QString datei(const QString& name)
{
    return fixtures::path("keldorimport/" + name);
}

TEST(Textdatei, ReadInTheEncodingOfItsMarkElseUtf8WhenValidElseWindows1252)
{
    const QStringList erwartet = {"Küche", "Raum;2,3"};
    // A list without a mark may end in one stray byte, which is no character: without it the list
    // still reads as UTF-16, so no name comes out with a blank between its letters.
    for (const char* name :
         {"names_utf8_bom.txt", "names_utf16_bom.txt", "names_utf16le_without_mark.txt",
          "names_utf16le_without_mark_odd_byte.txt", "names_utf16be_without_mark_odd_byte.txt",
          "names_utf8_plain.txt", "names_cp1252.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keldorImport::textdateiLesen(datei(name)), erwartet);
    }
}

TEST(Textdatei, DecodingEdgeCases)
{
    const struct
    {
        const char* fall;
        QByteArray bytes;
        QString text;
    } faelle[] = {
        {"plain ASCII", "abc", "abc"},
        {"UTF-8 cut off inside a character is not UTF-8", "K\xc3", "K\u00c3"},
        {"Windows-1252 bytes that happen to form UTF-8 read as UTF-8", "\xc3\xa4", "ä"},
        {"a lone Windows-1252 euro sign", "\x80", "€"},
        {"UTF-16 big endian with its mark", QByteArray("\xfe\xff\x00\x41", 4), "A"},
        // Valid UTF-8 too, with a NUL after every letter.
        {"UTF-16 little endian without a mark", QByteArray("S\0r\0v\0", 6), "Srv"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(keldorImport::textDekodieren(fall.bytes), fall.text);
    }
}

// A control character in a name would reach the hand-over file and a plan row, where a TAB splits
// the name from its kind and a NUL cuts the row short: each becomes a blank.
TEST(Textdatei, EveryLineIsOneNameUntrimmedWithBlanksForControlCharactersAndAnEmptyFileHasNone)
{
    EXPECT_EQ(keldorImport::textdateiLesen(datei("name_with_tab.txt")), (QStringList{"Rack 7", "  Lager  "}));
    EXPECT_EQ(keldorImport::textdateiLesen(datei("empty.txt")), QStringList{});
    const QString fehlt = datei("gibt_es_nicht.txt");
    EXPECT_TRUE(fehlerVon([&] { keldorImport::textdateiLesen(fehlt); }).startsWith("Datei " + fehlt));
}

TEST(KeldorListe, TheModeChoosesServersOrRoomsFoundWithoutRegardToCaseWithBlanksForControlCharacters)
{
    const struct
    {
        const char* ordner;
        const char* modus;
        QStringList namen;
    } faelle[] = {
        {"keldor_folder", "IT-Systeme", {"srv1", "srv2", "SRV1", "Datei-Büro"}},
        {"keldor_folder", "IT-Räume", {"Keller", "", "Dach"}},
        {"names_in_other_case", "IT-Systeme", {"srv9"}},
        {"keldor_list_with_nul", "IT-Systeme", {"Rack 12", "srv3"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.ordner) + " " + fall.modus);
        EXPECT_EQ(keldorImport::keldorListeLesen(datei(fall.ordner), fall.modus), fall.namen);
    }
}

TEST(KeldorListe, NoFolderOrNoListIsAnError)
{
    for (const QString& ordner : {QString(), QString("  "), datei("marker_without_list")}) {
        SCOPED_TRACE(ordner.toStdString());
        EXPECT_NE(fehlerVon([&] { keldorImport::keldorListeLesen(ordner, "IT-Systeme"); }), KeinFehler);
    }
}

TEST(Vorhanden, TheFirstLineNamingAPresentNameTrimmedAndIgnoringCase)
{
    const QStringList zeilen = {"srv1", " SRV2 ", "srv1", "", "Alt"};
    const struct
    {
        const char* fall;
        QStringList vorhanden;
        QList<int> grau;
    } faelle[] = {
        {"nothing present", {}, {}},
        {"a name twice in the list is greyed in its first line", {"srv1"}, {0}},
        {"case and blanks around the line do not count", {"srv2"}, {1}},
        {"rows come back in list order", {"Alt", "srv1"}, {0, 4}},
        {"an empty present name marks no empty line", {"", "  "}, {}},
        {"a heading text with its prefix is no bare name", {"SYS.1.1 Alt     "}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        EXPECT_EQ(keldorImport::vorhandeneZeilen(zeilen, fall.vorhanden), fall.grau);
    }
}

} // namespace
