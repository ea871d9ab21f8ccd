#include "platform/CommaText.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString show(const QStringList& fields)
{
    return u'[' + fields.join(QStringLiteral("|")) + u']' + QString::number(fields.size());
}

} // namespace

TEST(CommaTextTest, ReadsAndWritesLikeTheOldStringLists)
{
    enum Direction
    {
        Both,
        ReadOnly,
        WriteOnly
    };
    const QString nul(QChar(0));
    const struct
    {
        QString text;
        QStringList fields;
        Direction direction;
    } cases[] = {
        {QString(), {}, Both},
        {QStringLiteral("\"\""), {QString()}, Both},
        {QStringLiteral("a,b"), {"a", "b"}, Both},
        {QStringLiteral(","), {"", ""}, Both},
        {QStringLiteral("a,"), {"a", ""}, Both},
        {QStringLiteral(",a"), {"", "a"}, Both},
        {QStringLiteral("a,,b"), {"a", "", "b"}, Both},
        {QStringLiteral(",,"), {"", "", ""}, Both},
        {QStringLiteral("\"a b\",c"), {"a b", "c"}, Both},
        {QStringLiteral("\" \""), {" "}, Both},
        {QStringLiteral("\"x,y\""), {"x,y"}, Both},
        {QStringLiteral("\"sag \"\"ja\"\"\""), {"sag \"ja\""}, Both},
        {QStringLiteral("\"a\tb\""), {"a\tb"}, Both},
        {QStringLiteral("Müller,Straße,€"), {"Müller", "Straße", "€"}, Both},
        {QStringLiteral("x'y"), {"x'y"}, Both},
        {QStringLiteral("a b"), {"a", "b"}, ReadOnly},
        {QStringLiteral("a\tb"), {"a", "b"}, ReadOnly},
        {QStringLiteral("\"a\"b,c"), {"a", "b", "c"}, ReadOnly},
        {QStringLiteral("  a,   b  "), {"a", "b"}, ReadOnly},
        {QStringLiteral("\"a\" ,b"), {"a", "b"}, ReadOnly},
        {QStringLiteral("a, "), {"a"}, ReadOnly},
        {QStringLiteral("   "), {}, ReadOnly},
        {QStringLiteral("\"offen"), {"offen"}, ReadOnly},
        {QStringLiteral("\"a\"\"b"), {"a\"b"}, ReadOnly},
        {QStringLiteral("a") + nul + QStringLiteral(",b"), {"a"}, ReadOnly},
        {QStringLiteral("\"a") + nul + QStringLiteral("b\",c"), {"a"}, ReadOnly},
    };
    for (const auto& c : cases) {
        if (c.direction != WriteOnly) {
            EXPECT_EQ(show(fromCommaText(c.text)), show(c.fields)) << "reading " << c.text.toStdString();
        }
        if (c.direction != ReadOnly) {
            EXPECT_EQ(toCommaText(c.fields), c.text) << "writing " << show(c.fields).toStdString();
        }
    }
}

TEST(CommaTextTest, EveryListOfTrickyFieldsSurvivesTheRoundTrip)
{
    const QStringList tricky = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("plain"),
        QStringLiteral(" lead"),
        QStringLiteral("trail "),
        QStringLiteral("in side"),
        QStringLiteral("\""),
        QStringLiteral("\"quoted\""),
        QStringLiteral("a,b"),
        QStringLiteral(","),
        QStringLiteral("tab\there"),
        QStringLiteral("line\r\nbreak"),
        QStringLiteral("\x01"),
        QStringLiteral("Größe €"),
        QStringLiteral("'"),
    };
    for (qsizetype length = 1; length <= 3; ++length) {
        QList<qsizetype> pick(length, 0);
        while (true) {
            QStringList fields;
            for (const qsizetype i : pick)
                fields.append(tricky.at(i));
            const QString text = toCommaText(fields);
            EXPECT_EQ(show(fromCommaText(text)), show(fields)) << "via " << text.toStdString();

            qsizetype digit = 0;
            while (digit < length && ++pick[digit] == tricky.size())
                pick[digit++] = 0;
            if (digit == length)
                break;
        }
    }
}

TEST(CommaTextTest, SplittingAtCommasKeepsBlanksAndTextAfterAClosingQuote)
{
    const struct
    {
        QString text;
        QStringList fields;
    } cases[] = {
        {QString(), {""}},
        {QStringLiteral(" "), {" "}},
        {QStringLiteral(",,"), {"", "", ""}},
        {QStringLiteral("a,"), {"a", ""}},
        {QStringLiteral(",a"), {"", "a"}},
        {QStringLiteral("Server neu aufgesetzt,Anna Meier"), {"Server neu aufgesetzt", "Anna Meier"}},
        {QStringLiteral("  a ,\tb "), {"  a ", "\tb "}},
        {QStringLiteral("\"Meier, Anna\",x"), {"Meier, Anna", "x"}},
        {QStringLiteral("\"Router \"\"Kern\"\"\""), {"Router \"Kern\""}},
        {QStringLiteral("\"\""), {""}},
        {QStringLiteral("\"\"\"Zitat\"\"\",x"), {"\"Zitat\"", "x"}},
        // Text right after the closing quote stays in the field instead of starting another.
        {QStringLiteral("\"a\"b,c"), {"ab", "c"}},
        {QStringLiteral("\"a\" b\"c,d"), {"a b\"c", "d"}},
        // A quote inside an unquoted field is an ordinary character.
        {QStringLiteral("Kabel \"Cat 7\",Jens"), {"Kabel \"Cat 7\"", "Jens"}},
        {QStringLiteral(" \"a,b\""), {" \"a", "b\""}},
        // Without its closing quote the field takes the rest of the text, commas included.
        {QStringLiteral("x,\"offen, ohne Ende"), {"x", "offen, ohne Ende"}},
        {QStringLiteral("\"a\"\""), {"a\""}},
        {QStringLiteral("Müller,€"), {"Müller", "€"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(splitAtCommas(c.text)), show(c.fields)) << "splitting " << c.text.toStdString();
}

TEST(CommaTextTest, SplittingReadsWhatTheCommaTextWriterWrote)
{
    const QList<QStringList> rows = {
        {"Schlüssel übergeben", "Jörg Weiß", "03.04.2024"},
        {"\"Zitat\"", "", "\"Ende\""},
        {"  Blanks vorn und hinten  ", "a,b", "x"},
        {"tab\there", "\"", ","},
    };
    for (const QStringList& row : rows) {
        const QString text = toCommaText(row);
        EXPECT_EQ(show(splitAtCommas(text)), show(row)) << "via " << text.toStdString();
    }
}
