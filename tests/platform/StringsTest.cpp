/*
 * Checks the platform string helpers. Trimming drops characters up to and including the space from
 * both ends. Lowercasing changes only the ASCII letters A to Z. Case-insensitive equality and
 * ordering fold umlauts, and the ordering stays German even when the default locale is set to
 * Swedish.
 */
#include "platform/Strings.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

// Every character at or below U+0020 counts as blank, NUL and other control characters included.
// So an all-blank input trims to an empty string, while inner spaces and U+00A0 stay.
TEST(StringsTest, WindowsTrimCutsEverythingUpToTheBlank)
{
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral(" \t\r\n abc \x01\x1F "), QStringLiteral("abc")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
        {QStringLiteral(" \t "), QString()},
        {QString(QChar(0)) + QStringLiteral("x") + QChar(0), QStringLiteral("x")},
        // A no-break space is above the blank and stays.
        {QStringLiteral("\u00A0x\u00A0"), QStringLiteral("\u00A0x\u00A0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsTrim(c.text), c.expected) << c.text.toStdString();
}

TEST(StringsTest, AsciiLowerTouchesOnlyAToZ)
{
    // The punctuation tests the edges of the ASCII letter ranges: '@' sits just before 'A', '['
    // just after 'Z', '`' just before 'a' and '{' just after 'z'. Capital umlauts must also pass
    // through unchanged.
    EXPECT_EQ(asciiLower(QStringLiteral("ÄÖÜ-ABC-xyz-@[`{")), QStringLiteral("ÄÖÜ-abc-xyz-@[`{"));
}

TEST(StringsTest, SameTextNoCaseFoldsUmlauts)
{
    const struct
    {
        QString a;
        QString b;
        bool same;
    } cases[] = {
        {QStringLiteral("Ä"), QStringLiteral("ä"), true},
        {QStringLiteral("Müller"), QStringLiteral("MÜLLER"), true},
        {QStringLiteral("SYS.1.1"), QStringLiteral("sys.1.1"), true},
        {QStringLiteral("Muller"), QStringLiteral("Müller"), false},
        {QStringLiteral("a"), QStringLiteral("a "), false},
        {QString(), QString(), true},
    };
    // Case folding reaches umlauts, but 'u' and 'ü' stay different and a trailing space is not
    // trimmed, so equality needs the same letters apart from case.
    for (const auto& c : cases)
        EXPECT_EQ(sameTextNoCase(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
}

TEST(StringsTest, CompareTextNoCaseSortsGermanOnEveryMachine)
{
    // Swedish puts Ä after Z; the order must stay German whatever the machine is set to.
    const QLocale previous;
    // The default locale is process-wide. Restoring it at the end keeps Swedish from leaking into
    // later tests, and since only EXPECT macros are used, the restore still runs after a failure.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));

    const struct
    {
        QString lower;
        QString higher;
    } ordered[] = {
        {QStringLiteral("app.1"), QStringLiteral("ISMS.1")},
        {QStringLiteral("ISMS.1"), QStringLiteral("SYS.1.1")},
        {QStringLiteral("@x"), QStringLiteral("a")},
        {QStringLiteral("@x"), QStringLiteral("1")},
        {QStringLiteral("10"), QStringLiteral("9")},
        {QStringLiteral("Äpfel"), QStringLiteral("Birne")},
        {QStringLiteral("Österreich"), QStringLiteral("Zebra")},
    };
    // Each pair is checked in both directions so that a one-sided comparison is caught. "10"
    // before "9" shows the digits are compared as characters, not as numbers.
    for (const auto& c : ordered) {
        EXPECT_LT(compareTextNoCase(c.lower, c.higher), 0)
            << c.lower.toStdString() << " < " << c.higher.toStdString();
        EXPECT_GT(compareTextNoCase(c.higher, c.lower), 0)
            << c.higher.toStdString() << " > " << c.lower.toStdString();
    }
    EXPECT_EQ(compareTextNoCase(QStringLiteral("Müller"), QStringLiteral("MÜLLER")), 0);
    EXPECT_EQ(compareTextNoCase(QStringLiteral("isms.1"), QStringLiteral("ISMS.1")), 0);

    QLocale::setDefault(previous);
}
