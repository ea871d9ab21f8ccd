#include "core/plan/SystemStammDaten.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every line of the hand-over file splits back into the name and kind it was written from, and no
// name carries a character into it that would cut or split a plan row later.
TEST(Uebergabe, EveryControlCharacterInANameBecomesABlank)
{
    const QChar nul(0);
    const struct
    {
        const char* fall;
        QString name;
        QByteArray zeile;
        QString gelesen;
    } faelle[] = {
        {"plain", "Srv1", "Srv1\tServer Allgemein\r\n", "Srv1"},
        {"TAB", "Rack\t7", "Rack 7\tServer Allgemein\r\n", "Rack 7"},
        {"CR LF", "a\r\nb", "a  b\tServer Allgemein\r\n", "a  b"},
        {"NUL", "S" + QString(nul) + "rv1" + QString(nul), "S rv1 \tServer Allgemein\r\n", "S rv1 "},
        {"unit separator",
         "a\x1F"
         "b",
         "a b\tServer Allgemein\r\n", "a b"},
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pfad = tmp.filePath("Arbeit");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        uebergabeSchreiben(pfad, {{fall.name, "Server Allgemein"}});
        EXPECT_EQ(fixtures::bytes(pfad), fall.zeile);
        const QList<Uebergabe> gelesen = uebergabeLesen(pfad);
        ASSERT_EQ(gelesen.size(), 1);
        EXPECT_EQ(gelesen[0].name, fall.gelesen);
        EXPECT_EQ(gelesen[0].art, "Server Allgemein");
    }
}

} // namespace
