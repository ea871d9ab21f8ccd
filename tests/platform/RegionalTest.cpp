#include "platform/Regional.h"
#include "platform/Clock.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class RegionalTest : public testing::Test
{
protected:
    void SetUp() override { pinYear(2026); }
    void TearDown() override { setClockForTests(QDateTime()); }

    static void pinYear(int year) { setClockForTests(QDateTime(QDate(year, 3, 15), QTime(12, 0))); }
};

std::string show(const std::optional<QDate>& date)
{
    return date ? date->toString(Qt::ISODate).toStdString() : "none";
}

} // namespace

TEST_F(RegionalTest, StrToDateReadsLeniently)
{
    const struct
    {
        QString text;
        std::optional<QDate> date;
    } cases[] = {
        {"1.2.2024", QDate(2024, 2, 1)},
        {"01.02.2024", QDate(2024, 2, 1)},
        {"  1.2.2024  ", QDate(2024, 2, 1)},
        {"1 . 2 . 2024", QDate(2024, 2, 1)},
        {"29.2.2024", QDate(2024, 2, 29)},
        {"1.2.", QDate(2026, 2, 1)},
        {"1.2", QDate(2026, 2, 1)},
        {"31.12. ", QDate(2026, 12, 31)},
        {"1.2.100", QDate(100, 2, 1)},
        {"1.2.0", QDate(2000, 2, 1)},
        {"0001.0002.2024", QDate(2024, 2, 1)},
        {"29.2.2023", std::nullopt},
        {"31.4.2024", std::nullopt},
        {"1.13.2024", std::nullopt},
        {"0.1.2024", std::nullopt},
        {"1.2.2024x", std::nullopt},
        {"1.2.2024.", std::nullopt},
        {"1.2.02024", std::nullopt},
        {"12345.1.2024", std::nullopt},
        {"1/2/2024", std::nullopt},
        {"2024-02-01", std::nullopt},
        {"x1.2.2024", std::nullopt},
        {"1", std::nullopt},
        {"1.", std::nullopt},
        {"-1.2.2024", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(strToDate(c.text)), show(c.date)) << '"' << c.text.toStdString() << '"';
}

TEST_F(RegionalTest, ATwoDigitYearLandsInTheWindowAroundToday)
{
    const struct
    {
        int currentYear;
        QString text;
        int year;
    } cases[] = {
        {2026, "1.1.30", 2030}, {2026, "1.1.80", 1980}, {2026, "1.1.76", 1976}, {2026, "1.1.75", 2075},
        {2026, "1.1.00", 2000}, {2026, "1.1.5", 2005},  {2030, "1.1.79", 2079}, {2030, "1.1.80", 1980},
        {2090, "1.1.30", 2130}, {2090, "1.1.45", 2045},
    };
    for (const auto& c : cases) {
        pinYear(c.currentYear);
        EXPECT_EQ(show(strToDate(c.text)), show(QDate(c.year, 1, 1)))
            << c.text.toStdString() << " in " << c.currentYear;
    }
}

TEST_F(RegionalTest, DatesAreWrittenTheGermanWayWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(shortDateFormat(), "dd.MM.yyyy");
    EXPECT_EQ(dateToStr(QDate(2024, 2, 1)), "01.02.2024");
    EXPECT_EQ(dateToStr(QDate(987, 12, 31)), "31.12.0987");
    EXPECT_EQ(dateKey(QDate(2024, 2, 1)), "20240201");
    EXPECT_EQ(strToDate(dateToStr(QDate(2024, 11, 30))), QDate(2024, 11, 30));
    QLocale::setDefault(previous);
}

TEST_F(RegionalTest, ADateTypedKeyByKeyIsWholeOnceItsYearIs)
{
    using State = TypedDate::State;
    const struct
    {
        const char* typed;
        State state;
        QDate date;
    } cases[] = {
        {"15.03.2027", State::Complete, QDate(2027, 3, 15)},
        {"15032027", State::Complete, QDate(2027, 3, 15)},
        {"1.3.2027", State::Complete, QDate(2027, 3, 1)},
        {"01,03,2027", State::Complete, QDate(2027, 3, 1)},
        // A dot after a full day or month ends that part, it does not skip the next one.
        {"1503.2027", State::Complete, QDate(2027, 3, 15)},
        {"31122027", State::Complete, QDate(2027, 12, 31)},
        {"29.02.2028", State::Complete, QDate(2028, 2, 29)},
        {"", State::Partial, {}},
        {"0", State::Partial, {}},
        {"15", State::Partial, {}},
        {"15.", State::Partial, {}},
        {"150", State::Partial, {}},
        {"15.3.202", State::Partial, {}},
        {"32", State::Impossible, {}},
        {"00", State::Impossible, {}},
        {"0.", State::Impossible, {}},
        {".", State::Impossible, {}},
        {"1..", State::Impossible, {}},
        {"15.13", State::Impossible, {}},
        {"15.0.", State::Impossible, {}},
        {"31.04.2027", State::Impossible, {}},
        {"29.02.2027", State::Impossible, {}},
        {"15.03.20271", State::Impossible, {}},
        {"15.03.2027.", State::Impossible, {}},
        {"15-03", State::Impossible, {}},
        {"1a", State::Impossible, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedDate read = readTypedDate(QString::fromLatin1(c.typed));
        EXPECT_EQ(int(read.state), int(c.state));
        EXPECT_EQ(read.date, c.date);
    }
}

TEST_F(RegionalTest, StrToIntReadsLikeTheOldConversion)
{
    const struct
    {
        QString text;
        std::optional<qint32> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"$ff", 255},
        {"0x1F", 31},
        {"0X7fffffff", 2147483647},
        {"-$10", -16},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$80000000", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"1F", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\t1", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = strToInt(c.text);
        EXPECT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text.toStdString() << '"';
        if (value && c.value) {
            EXPECT_EQ(*value, *c.value) << '"' << c.text.toStdString() << '"';
        }
    }
}
