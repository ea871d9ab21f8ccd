#include "Regional.h"

#include "Clock.h"

namespace platform {

namespace {

// Reads dates the way the old conversion scanned them: blanks may stand before every number and
// separator, a number is at most four digits.
class DateScanner
{
public:
    explicit DateScanner(const QString& text) : m_text(text) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
            ++m_pos;
    }

    bool number(int& value, int& digits)
    {
        skipBlanks();
        const qsizetype start = m_pos;
        value = 0;
        while (m_pos < m_text.size() && m_pos - start < 4 && m_text.at(m_pos) >= u'0' &&
               m_text.at(m_pos) <= u'9') {
            value = value * 10 + (m_text.at(m_pos).unicode() - u'0');
            ++m_pos;
        }
        digits = int(m_pos - start);
        return digits > 0;
    }

    bool separator(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// A two-digit year lands in the 50 years either side of the current one.
int windowedYear(int year)
{
    const int centuryBase = today().year() - 50;
    year += centuryBase / 100 * 100;
    if (year < centuryBase)
        year += 100;
    return year;
}

} // namespace

QString shortDateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

QString dateToStr(const QDate& date)
{
    return date.toString(shortDateFormat());
}

std::optional<QDate> strToDate(const QString& text)
{
    DateScanner scan(text);
    int day = 0, month = 0, year = 0, digits = 0;
    if (!scan.number(day, digits) || !scan.separator(u'.') || !scan.number(month, digits))
        return std::nullopt;
    // The clock is asked only when the year is missing or short: a load reads thousands of
    // full dates, and the current time costs more than the whole scan.
    bool yearGiven = false;
    if (scan.separator(u'.')) {
        int given = 0;
        if (scan.number(given, digits)) {
            year = digits <= 2 ? windowedYear(given) : given;
            yearGiven = true;
        }
    }
    if (!yearGiven)
        year = today().year();
    if (!scan.atEnd())
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString dateKey(const QDate& date)
{
    // Written digit by digit for the years a date text can give; a load makes one key per row,
    // and the general date formatter costs as much as the rest of the row.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return date.toString(QStringLiteral("yyyyMMdd"));
    QString key(8, Qt::Uninitialized);
    QChar* out = key.data();
    const auto digits = [&out](int value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            out[i] = QChar(u'0' + value % 10);
            value /= 10;
        }
        out += count;
    };
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    digits(year, 4);
    digits(month, 2);
    digits(day, 2);
    return key;
}

namespace {

// Whether the digits typed so far into the day (part 0) or the month (part 1) can still be one:
// any first digit can, "0" as the start of "05"; a part that is full or ended by a dot must be.
bool possiblePart(int part, const QString& digits, bool ended)
{
    if (digits.size() == 1 && !ended)
        return true;
    const int value = digits.toInt();
    return value >= 1 && value <= (part == 0 ? 31 : 12);
}

} // namespace

TypedDate readTypedDate(const QString& typed)
{
    constexpr int longest[] = {2, 2, 4};
    QString parts[3];
    int part = 0;
    for (const QChar c : typed) {
        if (c == u'.' || c == u',') {
            if (part == 2 || parts[part].isEmpty() || !possiblePart(part, parts[part], true))
                return {};
            ++part;
            continue;
        }
        if (c < u'0' || c > u'9')
            return {};
        // A full part passes the next digit on, so that no dot is needed after it; a dot typed
        // after it all the same ends this part, not the next one.
        if (parts[part].size() == longest[part]) {
            if (part == 2)
                return {};
            ++part;
        }
        parts[part] += c;
        if (part < 2 && !possiblePart(part, parts[part], false))
            return {};
    }
    if (part < 2 || parts[2].size() < longest[2])
        return {TypedDate::State::Partial};
    const QDate date(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
    if (!date.isValid())
        return {};
    return {TypedDate::State::Complete, date};
}

std::optional<qint32> strToInt(const QString& text)
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && text.at(pos) == u' ')
        ++pos;
    bool negative = false;
    if (pos < size && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    int base = 10;
    if (pos < size && text.at(pos) == u'$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < size && text.at(pos) == u'0' &&
               (text.at(pos + 1) == u'x' || text.at(pos + 1) == u'X')) {
        base = 16;
        pos += 2;
    }
    if (pos == size)
        return std::nullopt;

    // Collected as a magnitude in 64 bits; the bound allows the one extra negative value.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; pos < size; ++pos) {
        const char16_t c = text.at(pos).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

} // namespace platform
