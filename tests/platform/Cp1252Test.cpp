#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252Test, DecodesTheWindowsRangeAndTheUndefinedBytes)
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes.append(char(b));
    const QString expected = QStringLiteral("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    EXPECT_EQ(decodeCp1252(bytes), expected);
    EXPECT_EQ(encodeCp1252(expected), bytes);
}

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = decodeCp1252(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(fitsCp1252(text));
    EXPECT_EQ(encodeCp1252(text), bytes);
}

TEST(Cp1252Test, ConvertsBothWays)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("€ 5"), QByteArray("\x80 5")},
        {QStringLiteral("„Zitat“"), QByteArray("\x84Zitat\x93")},
        {QStringLiteral("von – bis"), QByteArray("von \x96 bis")},
        {QStringLiteral("ÄÖÜäöüß"), QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF")},
        {QStringLiteral("\u00A0©ÿ"), QByteArray("\xA0\xA9\xFF")},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeCp1252(c.bytes), c.text) << c.text.toStdString();
        EXPECT_EQ(encodeCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_TRUE(fitsCp1252(c.text)) << c.text.toStdString();
    }
}

TEST(Cp1252Test, ACharacterOutsideTheCodePageBecomesOneQuestionMark)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("a\u0100b"), QByteArray("a?b")},
        {QStringLiteral("日本"), QByteArray("??")},
        // U+1F600 is a surrogate pair in the text but one character.
        {QStringLiteral("x\U0001F600y"), QByteArray("x?y")},
        {QString(QChar(0xD800)) + u'z', QByteArray("?z")},
        // The real question mark needs no substitution, the euro sign's Latin-1 neighbour does.
        {QStringLiteral("\u0080"), QByteArray("?")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_FALSE(fitsCp1252(c.text)) << c.text.toStdString();
    }
    EXPECT_TRUE(fitsCp1252(QStringLiteral("Wirklich?")));
}
